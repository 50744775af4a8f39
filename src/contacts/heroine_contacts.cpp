// What hurts and heals the heroine: her body box against every source, once per update.
#include "contacts/contact_sources.h"
#include "contacts/contacts.h"
#include "world/box.h"

namespace {

// She reads the records of the enemies, the hazards and the boss in the world (and takes the
// items she touches).
const Enemy (&enemies)[kEnemyCount] = world.enemies.enemies;
const EnemyShotGroup (&shot_groups)[kShotGroupCount] = world.enemies.shot_groups;
Item (&items)[kItemCount] = world.enemies.items;
const HazardObject (&hazard_objects)[kHazardObjectCount] = world.hazards.hazard_objects;
const Boss& boss = world.bosses.boss;
const BossObject (&boss_objects)[kBossObjectCount] = world.bosses.boss_objects;
const SpecialObject (&special_objects)[kSpecialObjectCount] = world.bosses.special_objects;

constexpr int kPillarChipsAfter = 120;  // frames of age before a pillar of light chips at her

bool Touches(const Box& box) {
    return box.Overlaps(player.box);
}

// Set while the contacts are only looked at: a contact then only notes that it touches her.
bool looking_only = false;
bool harm_touches = false;

// Every contact applies its change; the kind of the last one in test order stays.
void Hurt(ContactSource source) {
    if (looking_only) {
        harm_touches = true;
        return;
    }
    const ContactCost& cost = kContactCosts[source];
    player.state = PLAYER_HURT;
    player.state_timer = 0;
    player.hp += cost.hp_change;
    player.hurt_kind = cost.hurt_kind;
    RequestSound(cost.sound);
}

void HazardContacts() {
    for (const HazardObject& h : hazard_objects) {
        if (h.state == HAZARD_LIVE && Touches(h.box)) Hurt(SOURCE_HAZARD);
    }
}

void EnemyContacts() {
    for (const Enemy& e : enemies) {
        if (e.state == ENEMY_NORMAL && Touches(e.box)) Hurt(SOURCE_ENEMY);
    }
}

// A group that has not started has never fired, so its shots are all free: skipping it
// gives the same result as looking at every shot.
void ShotContacts() {
    for (const EnemyShotGroup& group : shot_groups) {
        if (group.state == 0) continue;
        for (const EnemyShot& s : group.shots) {
            if (s.alive > 0 && Touches(s.box)) Hurt(SOURCE_ENEMY_SHOT);
        }
    }
}

void SpecialObjectContacts() {
    for (const SpecialObject& o : special_objects) {
        if (o.state > 0 && Touches(o.box)) Hurt(SOURCE_SPECIAL_OBJECT);
    }
}

void BossObjectContacts() {
    for (const BossObject& o : boss_objects) {
        if (o.alive <= 0 || !Touches(o.box)) continue;
        if (o.style == BOSS_OBJECT_PILLAR) {
            if (o.age > kPillarChipsAfter) Hurt(SOURCE_PILLAR);
        } else {
            Hurt(SOURCE_BOSS_OBJECT);
        }
    }
}

void ItemPickups() {
    const ContactCost& cost = kContactCosts[SOURCE_ITEM];
    for (Item& item : items) {
        if (item.alive <= 0 || !Touches(item.box)) continue;
        player.hp += cost.hp_change;
        if (player.hp > player.hp_max) player.hp = player.hp_max;
        item.alive = 0;  // taken even at full hp
        RequestSound(cost.sound);
        ShowContactEffect(cost.effect, {player.x, player.y, player.facing});
    }
}

// Sources 1 to 6 in their order. Returns false when a dying boss ends the test for this frame.
bool HarmContacts() {
    // A sword attack carries her unharmed through hazards, enemies, shots and the boss.
    if (attack_box.active == 0) {
        HazardContacts();
        EnemyContacts();
        ShotContacts();
        // A dying boss stops the whole test for this frame, healing included.
        if (boss.state == BOSS_DYING) return false;
        if (boss.state != BOSS_NONE && Touches(boss.box)) Hurt(SOURCE_BOSS_BODY);
    }
    SpecialObjectContacts();
    BossObjectContacts();
    return true;
}

}  // namespace

const HeroineContacts kHeroineContacts = {PlayerTakeHits, PlayerTouchesHarm};

void PlayerTakeHits() {
    if (player.state == PLAYER_NORMAL && !HarmContacts()) return;
    // Healing works also while she is hurt or recovering. Whether she dies is decided after movement.
    if (player.state > 0) ItemPickups();
}

bool PlayerTouchesHarm() {
    looking_only = true;
    harm_touches = false;
    HarmContacts();
    looking_only = false;
    return harm_touches;
}
