// Enemies struck by the sword and by knocked-away hazards, and their knock-back.
#include "bosses/bosses.h"
#include "combat_support.h"
#include "contacts/contacts.h"
#include "hazards/hazards.h"

namespace {

using EnemyHitTest = CombatTest;

// Three enemies stacked on one spot, in slots 2, 5 and 9, all inside a sword box.
void StackThree() {
    for (int slot : {2, 5, 9}) CombatTest::PlaceEnemy(slot, 400, 300, 100);
}

TEST_F(EnemyHitTest, ComboStrikeHitsOnlyTheLowestSlotWhileADashSlashHitsAll) {
    StackThree();
    SetAttack(ATTACK_STRIKE1, 10, 380, 250, 444, 340);
    EnemyHitResolution();
    EXPECT_EQ(enemies[2].state, ENEMY_HURT);
    EXPECT_EQ(enemies[2].hp, 90);
    EXPECT_EQ(enemies[2].last_hit_type, 0);
    for (int slot : {5, 9}) {
        EXPECT_EQ(enemies[slot].state, ENEMY_NORMAL) << slot;
        EXPECT_EQ(enemies[slot].hp, 100) << slot;
    }
    // The strike's box has shrunk to the point (0, 0).
    EXPECT_EQ(attack_box.box.left, 0);
    EXPECT_EQ(attack_box.box.top, 0);
    EXPECT_EQ(attack_box.box.right, 0);
    EXPECT_EQ(attack_box.box.bottom, 0);
    EXPECT_EQ(sound_requests[14], 1);

    WorldReset();
    StackThree();
    SetAttack(ATTACK_DASH_SLASH, 30, 380, 250, 460, 340);
    EnemyHitResolution();
    for (int slot : {2, 5, 9}) {
        EXPECT_EQ(enemies[slot].state, ENEMY_HURT) << slot;
        EXPECT_EQ(enemies[slot].hp, 70) << slot;
        EXPECT_EQ(enemies[slot].last_hit_type, ATTACK_DASH_SLASH) << slot;
        EXPECT_EQ(enemies[slot].state_timer, 0) << slot;
    }
    EXPECT_EQ(attack_box.box.right, 460);
}

// After a combo strike's first hit its point box can still hit an enemy that strictly holds it.
TEST_F(EnemyHitTest, SpentComboStrikeHitsOnlyAnEnemyAroundThePoint) {
    PlaceEnemy(0, 100, 100);
    PlaceEnemy(1, 0, 0);    // holds (0, 0) strictly inside
    PlaceEnemy(2, 32, 32);  // (0, 0) lies on its corner: no overlap
    SetAttack(2, 10, 80, 80, 120, 120);
    EnemyHitResolution();
    EXPECT_EQ(enemies[0].hp, 90);
    EXPECT_EQ(enemies[1].hp, 90);
    EXPECT_EQ(enemies[2].hp, 100);
    EXPECT_EQ(enemies[2].state, ENEMY_NORMAL);
}

TEST_F(EnemyHitTest, EachAttackKindHitsAsItsRuleSays) {
    struct Case {
        int kind;
        int frame;
        bool hits;
        bool box_spent;
    };
    const Case cases[] = {
        {ATTACK_STRIKE1, 1, true, true},
        {1, 5, true, true},
        {2, 9, true, true},
        {3, 20, true, true},
        {ATTACK_STRIKE5, 3, true, true},
        {5, 1, true, true},  // never set up, but treated as a strike
        {ATTACK_RISING_SLASH, 4, true, false},
        {ATTACK_PLUNGING_SLASH, 4, true, false},
        {ATTACK_DASH_SLASH, 4, true, false},
        {ATTACK_SPINNING_SLASH, 10, true, false},
        {ATTACK_SPINNING_SLASH, 20, true, false},
        {ATTACK_SPINNING_SLASH, 30, true, false},
        {ATTACK_SPINNING_SLASH, 11, false, false},
        {ATTACK_SPINNING_SLASH, 29, false, false},
        {10, 1, false, false},  // an unknown kind only marks the enemy
    };
    for (const Case& c : cases) {
        WorldReset();
        PlaceEnemy(0, 400, 300, 50);
        SetAttack(c.kind, 20, 350, 250, 450, 350, c.frame);
        EnemyHitResolution();
        EXPECT_EQ(enemies[0].last_hit_type, c.kind) << c.kind << "@" << c.frame;
        EXPECT_EQ(enemies[0].state, c.hits ? ENEMY_HURT : ENEMY_NORMAL) << c.kind << "@" << c.frame;
        EXPECT_EQ(enemies[0].hp, c.hits ? 30 : 50) << c.kind << "@" << c.frame;
        EXPECT_EQ(sound_requests[14], c.hits ? 1 : 0) << c.kind << "@" << c.frame;
        EXPECT_EQ(attack_box.box.left, c.box_spent ? 0 : 350) << c.kind << "@" << c.frame;
    }
}

TEST_F(EnemyHitTest, OnlyNormalEnemiesOverlappingStrictlyAreStruck) {
    PlaceEnemy(0, 400, 300).state = ENEMY_DYING;
    PlaceEnemy(1, 400, 300).state = ENEMY_HURT;
    PlaceEnemy(2, 400, 300).state = ENEMY_RECOVERING;
    PlaceEnemy(3, 482, 300);  // its left edge 450 touches the box's right edge
    PlaceEnemy(4, 400, 382);  // its top edge 350 touches the box's bottom edge
    SetAttack(ATTACK_DASH_SLASH, 30, 350, 250, 450, 350);
    EnemyHitResolution();
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(enemies[slot].hp, 100) << slot;
        EXPECT_EQ(enemies[slot].last_hit_type, 0) << slot;
    }
    // No attack running: nothing is struck even where the old box lies.
    PlaceEnemy(5, 400, 300);
    attack_box.active = 0;
    EnemyHitResolution();
    EXPECT_EQ(enemies[5].state, ENEMY_NORMAL);
}

TEST_F(EnemyHitTest, StruckHazardKillsATenHitPointEnemyAndIsUsedUp) {
    PlaceEnemy(3, 400, 300, 10);
    HazardObject& h = hazard_objects[6];
    h.state = 2;
    h.box.left = 420;
    h.box.top = 280;
    h.box.right = 452;
    h.box.bottom = 312;
    HazardObject& harmless = hazard_objects[2];  // still harmful to the heroine only
    harmless = h;
    harmless.state = 1;
    EnemyHitResolution();
    EXPECT_EQ(enemies[3].hp, -10);
    EXPECT_EQ(enemies[3].state, ENEMY_HURT);
    EXPECT_EQ(enemies[3].last_hit_type, 0);
    EXPECT_EQ(h.state, 0);
    EXPECT_EQ(harmless.state, 1);
    EXPECT_EQ(sound_requests[14], 1);

    // Used up, it spares an enemy further on that it overlaps just as well.
    PlaceEnemy(8, 400, 300, 10);
    h.state = 2;
    PlaceEnemy(3, 400, 300, 10);
    EnemyHitResolution();
    EXPECT_EQ(enemies[3].hp, -10);
    EXPECT_EQ(enemies[8].hp, 10);
    EXPECT_EQ(enemies[8].state, ENEMY_NORMAL);
}

// Several struck hazards hit one enemy 20 each, and the sword still lands in the same frame.
TEST_F(EnemyHitTest, HazardsAndTheSwordAllLandInOneFrame) {
    PlaceEnemy(0, 400, 300, 100);
    for (int i : {1, 40, 127}) {
        HazardObject& h = hazard_objects[i];
        h.state = 2;
        h.box.left = 390;
        h.box.top = 290;
        h.box.right = 410;
        h.box.bottom = 310;
    }
    SetAttack(ATTACK_RISING_SLASH, 20, 350, 250, 450, 350);
    EnemyHitResolution();
    EXPECT_EQ(enemies[0].hp, 100 - 3 * 20 - 20);
    EXPECT_EQ(enemies[0].last_hit_type, ATTACK_RISING_SLASH);
    for (int i : {1, 40, 127}) EXPECT_EQ(hazard_objects[i].state, 0) << i;
}

// The enemy side of a frame: hurt and dying enemies move, every state's timer advances, and a
// recovering one is normal again in its next update.
void EnemyStateStep(int slot) {
    Enemy& e = enemies[slot];
    if (e.state == ENEMY_HURT) {
        EnemyHurtUpdate(slot);
    } else if (e.state == ENEMY_RECOVERING && e.state_timer > 0) {
        e.state = ENEMY_NORMAL;
    }
    e.state_timer += 1;
}

// Hit at its frame 10, the enemy is still hurt at frame 20 and normal again by frame 30.
TEST_F(EnemyHitTest, SpinningSlashHitsOneEnemyAtItsFramesTenAndThirtyOnly) {
    PlaceEnemy(0, 400, 300, 100);
    SetAttack(ATTACK_SPINNING_SLASH, 20, 336, 280, 464, 320, 0);
    std::vector<int> hit_frames;
    for (int frame = 1; frame <= 36; ++frame) {
        ClearSounds();
        attack_box.frame = frame;
        EnemyHitResolution();
        if (sound_requests[14]) hit_frames.push_back(frame);
        EnemyStateStep(0);
    }
    EXPECT_EQ(hit_frames, (std::vector<int>{10, 30}));
    EXPECT_EQ(enemies[0].hp, 60);
}

TEST_F(EnemyHitTest, KnockBackPushesAwayAndLiftsForTenFramesThenRecovers) {
    player.x = 100;  // left of the enemy: pushed to the right
    Enemy& e = PlaceEnemy(0, 400, 300);
    e.state = ENEMY_HURT;
    e.gravity_off = 1;
    for (int t = 0; t <= 11; ++t) {
        e.vx = 7;
        e.vy = 7;
        e.state_timer = t;
        e.state = ENEMY_HURT;
        EnemyHurtUpdate(0);
        EXPECT_EQ(e.gravity_off, 0) << t;
        EXPECT_EQ(e.vx, t <= 9 ? 1 : 7) << t;
        EXPECT_EQ(e.vy, t <= 9 ? -1 : 7) << t;
        EXPECT_EQ(e.state, t == 11 ? ENEMY_RECOVERING : ENEMY_HURT) << t;
        EXPECT_EQ(e.state_timer, t == 11 ? 0 : t) << t;
    }
    player.x = 401;  // right of it now: pushed to the left
    e.state = ENEMY_HURT;
    e.state_timer = 3;
    EnemyHurtUpdate(0);
    EXPECT_EQ(e.vx, -1);
}

}  // namespace
