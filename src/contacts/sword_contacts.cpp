// The heroine's sword against the enemies, the lava blobs and the boss.
#include "bosses/bosses.h"
#include "contacts/contacts.h"
#include "contacts/contacts_internal.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "world/box.h"

namespace {

constexpr int kSpinHitEvery = 10;  // the spinning slash bites at its frames 10, 20 and 30
constexpr int kPauseEvery = 20;    // strikes on the boss between two one-frame pauses
constexpr int kChargeDamage = 3;   // a strike into the boss's charge pose takes this whatever its power
constexpr double kBlobKnockSpeed = 20;

// The swing is spent: its box shrinks to a point so it lands at most once.
void SpendStrike() {
    attack_box.box = Box{};
}

bool StrikeOverlapsBoss() {
    return attack_box.active > 0 && attack_box.box.Overlaps(boss.box);
}

}  // namespace

void SwordHitsEnemy(int slot) {
    Enemy& e = enemies[slot];
    if (attack_box.active <= 0) return;
    if (!attack_box.box.Overlaps(e.box)) return;
    e.last_hit_type = attack_box.kind;
    switch (attack_box.kind) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            // A combo strike spends itself on its first enemy.
            EnemyTakesHit(slot, attack_box.damage, SOURCE_SWORD_ON_ENEMY);
            SpendStrike();
            break;
        case ATTACK_RISING_SLASH:
        case ATTACK_PLUNGING_SLASH:
        case ATTACK_DASH_SLASH:
            EnemyTakesHit(slot, attack_box.damage, SOURCE_SWORD_ON_ENEMY);
            break;
        case ATTACK_SPINNING_SLASH:
            if (attack_box.frame % kSpinHitEvery == 0)
                EnemyTakesHit(slot, attack_box.damage, SOURCE_SWORD_ON_ENEMY);
            break;
        default:
            break;
    }
}

// The sword box stays as it is: one swing strikes every blob it overlaps, struck or not.
void LavaStrike() {
    if (attack_box.active <= 0) return;
    const ContactCost& cost = kContactCosts[SOURCE_SWORD_ON_LAVA];
    for (int i = 0; i < kHazardObjectCount; ++i) {
        HazardObject& blob = hazard_objects[i];
        if (blob.state <= 0) continue;
        if (!attack_box.box.Overlaps(blob.box)) continue;
        blob.state = HAZARD_STRUCK;
        blob.vx = player.x - blob.x < 0 ? kBlobKnockSpeed : -kBlobKnockSpeed;  // away from her
        blob.vy = -5 - RandInt(5);
        RequestSound(cost.sound);
        ShowContactEffect(cost.effect, {blob.x, blob.y, 0});
    }
}

void BossTakeHits() {
    if (boss.state == BOSS_FIGHTING) {
        if (!StrikeOverlapsBoss()) return;
        const ContactCost& cost = kContactCosts[SOURCE_SWORD_ON_BOSS];
        ShowContactEffect(cost.effect, {boss.x, boss.y, boss.facing});
        boss.hp -= boss.pose == POSE_CHARGE ? kChargeDamage : attack_box.damage;
        boss.hit_count += 1;
        RequestSound(cost.sound);
        SpendStrike();
        if (boss.hit_count >= kPauseEvery) {
            boss.state = BOSS_PAUSE;
            boss.timer = 0;
            boss.hit_count = 0;
        }
    } else if (boss.state == BOSS_GUARD) {
        if (!StrikeOverlapsBoss()) return;
        const ContactCost& cost = kContactCosts[SOURCE_SWORD_ON_GUARD];
        boss.state = BOSS_GUARD_RECOIL;
        boss.timer = 0;
        RequestSound(cost.sound);
        SpendStrike();
        ShowContactEffect(cost.effect, {boss.x, boss.y, boss.facing});
    }
}
