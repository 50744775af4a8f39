// Enemies struck by knocked-away hazards and by the sword, and the short knock-back after a hit.
#include "effects/effects.h"
#include "enemies/combat_internal.h"
#include "enemies/enemies.h"
#include "player/player.h"

namespace {

// The hazards sit above the enemies: the enemies read and use up their records in the world.
HazardObject (&hazard_objects)[128] = world.hazards.hazard_objects;

constexpr int kHazardStruck = 2;  // a hazard the sword knocked away: it harms enemies only
constexpr int kHazardDamage = 20;
constexpr int kSpinHitEvery = 10;  // the spinning slash bites at its frames 10, 20 and 30
constexpr int kKnockBackLast = 9;
constexpr int kHurtLast = 10;

void Hurt(int slot, int damage) {
    Enemy& e = enemies[slot];
    e.state = ENEMY_HURT;
    SpawnHit(e.x, e.y);
    e.hp -= damage;
    e.state_timer = 0;
    RequestSound(SOUND_HIT);
}

// The struck hazards of this frame, in index order. Hits only ever use them up, never strike
// new ones, so each enemy need look only at these (re-reading their state) instead of all 128.
struct StruckHazards {
    int index[kHazardObjectCount];
    int count;
};

StruckHazards FindStruckHazards() {
    StruckHazards struck{};
    for (int i = 0; i < kHazardObjectCount; ++i) {
        if (hazard_objects[i].state == kHazardStruck) struck.index[struck.count++] = i;
    }
    return struck;
}

// Every struck hazard overlapping the enemy hits it and is used up.
void HazardsHit(int slot, const StruckHazards& struck) {
    Enemy& e = enemies[slot];
    for (int n = 0; n < struck.count; ++n) {
        HazardObject& h = hazard_objects[struck.index[n]];
        if (h.state != kHazardStruck) continue;
        if (!BoxOf(h).Overlaps(BoxOf(e))) continue;
        e.last_hit_type = 0;
        Hurt(slot, kHazardDamage);
        h.state = 0;
    }
}

void SwordHit(int slot) {
    Enemy& e = enemies[slot];
    if (attack_box.active <= 0) return;
    if (!BoxOf(attack_box).Overlaps(BoxOf(e))) return;
    e.last_hit_type = attack_box.kind;
    switch (attack_box.kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // A combo strike spends itself on its first enemy: its box shrinks to a point.
            Hurt(slot, attack_box.damage);
            attack_box.left = attack_box.top = attack_box.right = attack_box.bottom = 0;
            break;
        case ATTACK_RISING_SLASH:
        case ATTACK_PLUNGING_SLASH:
        case ATTACK_DASH_SLASH:
            Hurt(slot, attack_box.damage);
            break;
        case ATTACK_SPINNING_SLASH:
            if (attack_box.frame % kSpinHitEvery == 0) Hurt(slot, attack_box.damage);
            break;
        default:
            break;
    }
}

}  // namespace

// Only enemies in their normal state can be struck; a hurt one waits until it recovers.
void EnemyHitResolution() {
    const StruckHazards struck = FindStruckHazards();
    for (int slot = 0; slot < kEnemyCount; ++slot) {
        if (enemies[slot].state != ENEMY_NORMAL) continue;
        HazardsHit(slot, struck);
        SwordHit(slot);  // even when a hazard has just hit it
    }
}

// Pushed a pixel per frame away from the heroine and lifted for ten frames, then recovering.
void EnemyHurtUpdate(int slot) {
    Enemy& e = enemies[slot];
    e.gravity_off = 0;
    if (e.state_timer >= 0 && e.state_timer <= kKnockBackLast) {
        e.vx = HeroineRightOf(slot) ? -1 : 1;
        e.vy = -1;
    }
    if (e.state_timer > kHurtLast) {
        e.state = ENEMY_RECOVERING;
        e.state_timer = 0;
    }
}
