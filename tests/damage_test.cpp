// Her damage and healing: every contact source with its price and hurt kind, the immunity of
// a sword attack, the three hurt reactions, healing items and the dying boss's early stop.
#include <random>

#include "bosses/bosses.h"
#include "contacts/contacts.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "heroine_support.h"

namespace {

// Boxes of the sources, all overlapping her body box unless moved.
void Box(double& l, double& t, double& r, double& b, double cx = 400, double cy = 460) {
    l = cx - 10;
    t = cy - 10;
    r = cx + 10;
    b = cy + 10;
}
Enemy& AddEnemy(int slot, int state = ENEMY_NORMAL) {
    Enemy& e = enemies[slot];
    e.state = state;
    Box(e.box.left, e.box.top, e.box.right, e.box.bottom);
    return e;
}
// A shot is a point: its box is its centre.
EnemyShot& AddShot(int group, int index, double x = 400, double y = 460) {
    shot_groups[group].state = 1;
    EnemyShot& s = shot_groups[group].shots[index];
    s.alive = 1;
    s.x = x;
    s.y = y;
    s.box.left = s.box.right = x;
    s.box.top = s.box.bottom = y;
    return s;
}
BossObject& AddBossObject(int slot, int style, int age) {
    BossObject& o = boss_objects[slot];
    o.alive = 1;
    o.style = style;
    o.age = age;
    Box(o.box.left, o.box.top, o.box.right, o.box.bottom);
    return o;
}
Item& AddItem(int slot) {
    Item& item = items[slot];
    item.alive = 1;
    Box(item.box.left, item.box.top, item.box.right, item.box.bottom);
    return item;
}

// Standing on the floor at x 400: her body box is (380, 425)-(420, 495).
class DamageTest : public HeroineTest {
   protected:
    void SetUp() override {
        HeroineTest::SetUp();
        StandOnFloor(400);
        player.state = PLAYER_NORMAL;
        std::memset(sound_requests, 0, sizeof sound_requests);
    }
};

// One source of each kind placed on her, with what it should cost and which reaction it gives.
struct SourceCase {
    const char* name;
    void (*place)();
    int hp_change;
    int kind;
    bool stopped_by_attack;
};

const SourceCase kSources[] = {
    {"hazard",
     [] {
         HazardObject& h = hazard_objects[3];
         h.state = 1;
         Box(h.box.left, h.box.top, h.box.right, h.box.bottom);
     },
     -5, HURT_FLINCH, true},
    {"enemy", [] { AddEnemy(7); }, -10, HURT_FLINCH, true},
    {"shot", [] { AddShot(20, 100); }, -2, HURT_FLINCH, true},
    {"boss",
     [] {
         boss.state = BOSS_FIGHTING;
         Box(boss.box.left, boss.box.top, boss.box.right, boss.box.bottom);
     },
     -20, HURT_FLINCH, true},
    {"special object",
     [] {
         SpecialObject& o = special_objects[200];
         o.state = 1;
         Box(o.box.left, o.box.top, o.box.right, o.box.bottom);
     },
     -10, HURT_SPIN, false},
    {"boss object", [] { AddBossObject(5, 0, 0); }, -20, HURT_SPIN, false},
    {"old style-1 boss object", [] { AddBossObject(5, 1, 121); }, -1, HURT_SLOW, false},
};

TEST_F(DamageTest, EachSourceCostsItsPriceAndSetsItsReaction) {
    for (const SourceCase& c : kSources) {
        for (int attacking = 0; attacking < 2; ++attacking) {
            SCOPED_TRACE(std::string(c.name) + (attacking ? " during an attack" : ""));
            WorldReset();
            PlayerNewGame();
            StandOnFloor(400);
            player.hurt_kind = 99;
            attack_box.active = attacking;
            c.place();
            PlayerTakeHits();
            if (attacking && c.stopped_by_attack) {
                EXPECT_EQ(player.state, PLAYER_NORMAL);
                EXPECT_EQ(player.hp, 120);
                EXPECT_EQ(sound_requests[10], 0);
            } else {
                EXPECT_EQ(player.state, PLAYER_HURT);
                EXPECT_EQ(player.state_timer, 0);
                EXPECT_EQ(player.hp, 120 + c.hp_change);
                EXPECT_EQ(player.hurt_kind, c.kind);
                EXPECT_EQ(sound_requests[10], 1);
            }
        }
    }
}

TEST_F(DamageTest, HarmlessEntriesAreIgnored) {
    HazardObject& struck = hazard_objects[0];
    struck.state = 2;  // struck lava harms only enemies
    Box(struck.box.left, struck.box.top, struck.box.right, struck.box.bottom);
    AddEnemy(0, ENEMY_HURT);
    AddEnemy(1, ENEMY_DYING);
    AddShot(3, 0).alive = 0;
    AddBossObject(0, 1, 120);  // a style-1 object of age 120 is still harmless
    AddBossObject(1, 0, 0).alive = 0;
    boss.state = BOSS_NONE;
    Box(boss.box.left, boss.box.top, boss.box.right, boss.box.bottom);
    PlayerTakeHits();
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(player.hp, 120);
}

TEST_F(DamageTest, TouchingEdgesDoNotCount) {
    Enemy& e = AddEnemy(0);
    e.box.left = 420;  // her right edge
    e.box.right = 440;
    EnemyShot& on_edge = AddShot(0, 0, 380, 460);  // on her left edge
    (void)on_edge;
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 120);
    e.box.left = 419.999;
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 110);
}

TEST_F(DamageTest, TwoEnemiesAtOnceCostTwentyAndOneReaction) {
    AddEnemy(10);
    AddEnemy(11);
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.state, PLAYER_HURT);
    PlayerUpdate(kHeroineContacts);  // the flinch: straight to recovering, the enemies no longer hurt
    EXPECT_EQ(player.state, PLAYER_RECOVERING);
    EXPECT_EQ(player.hp, 100);
}

TEST_F(DamageTest, TheLastContactInTestOrderChoosesTheReaction) {
    AddBossObject(0, 1, 500);  // kind 2
    SpecialObject& o = special_objects[0];
    o.state = 1;
    Box(o.box.left, o.box.top, o.box.right, o.box.bottom);  // kind 1, tested before the boss objects
    AddEnemy(0);                                            // kind 0, tested first
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 120 - 10 - 10 - 1);
    EXPECT_EQ(player.hurt_kind, HURT_SLOW);
}

TEST_F(DamageTest, ZeroHpIsAliveAndTheNextContactKills) {
    player.hp = 10;
    AddEnemy(0);
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(player.hp, 0);
    EXPECT_EQ(player.state, PLAYER_HURT);
    enemies[0].state = ENEMY_FREE;
    player.state = PLAYER_NORMAL;
    AddShot(0, 0);
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(player.hp, -2);
    EXPECT_EQ(player.state, PLAYER_DEAD);
    EXPECT_EQ(player.state_timer, 1);  // the death began at t = 0 within this update
    EXPECT_EQ(sound_requests[6], 1);
}

TEST_F(DamageTest, AShotStillInsideHurtsAgainAfterTheRecoveringTime) {
    AddShot(0, 5);
    PlayerUpdate(kHeroineContacts);  // update 1: hit
    EXPECT_EQ(player.hp, 118);
    // Update 2 flinches into recovering; recovering ends in the update that starts with the
    // timer at 121, update 123, and she is hit again in that same update.
    for (int update = 2; update <= 122; ++update) {
        PlayerUpdate(kHeroineContacts);
        ASSERT_EQ(player.hp, 118) << update;
        ASSERT_EQ(player.state, PLAYER_RECOVERING) << update;
    }
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(player.hp, 116);
    EXPECT_EQ(player.state, PLAYER_HURT);
}

TEST_F(DamageTest, SlowHurtGivesNoRecoveringTime) {
    AddBossObject(0, 1, 500);
    PlayerUpdate(kHeroineContacts);  // update 1: hit, hurt kind 2
    EXPECT_EQ(player.hp, 119);
    EXPECT_EQ(player.hurt_kind, HURT_SLOW);
    // Updates 2..5 run the reaction with t 1..4 and she cannot be hurt.
    for (int update = 2; update <= 5; ++update) {
        PlayerUpdate(kHeroineContacts);
        EXPECT_EQ(player.state, PLAYER_HURT) << update;
        EXPECT_EQ(player.hp, 119) << update;
    }
    // t = 5: straight back to normal, and the object still touching her hurts at once.
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(player.hp, 118);
    EXPECT_EQ(player.state, PLAYER_HURT);
    EXPECT_EQ(player.state_timer, 1);
}

TEST_F(DamageTest, SlowHurtHalvesHerSpeedForFourUpdates) {
    player.state = PLAYER_HURT;
    player.hurt_kind = HURT_SLOW;
    player.vx = 8;
    for (int t = 1; t <= 4; ++t) {
        player.state_timer = t;
        HurtSlow();
        EXPECT_EQ(player.state, PLAYER_HURT);
    }
    EXPECT_EQ(player.vx, 0.5);
    player.state_timer = 5;
    player.draw_angle = 1;
    HurtSlow();
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(player.state_timer, 0);
    EXPECT_EQ(player.draw_angle, 0);
    EXPECT_EQ(player.vx, 0.5);
}

TEST_F(DamageTest, FlinchKeepsHerSpeed) {
    player.state = PLAYER_HURT;
    player.vx = -6;
    player.state_timer = 1;
    HurtFlinch();
    EXPECT_EQ(player.state, PLAYER_RECOVERING);
    EXPECT_EQ(player.state_timer, 0);
    EXPECT_EQ(player.vx, -6);
}

TEST_F(DamageTest, SpinTimeline) {
    struct Row {
        int t;
        bool pushed;   // vx, vy and on_ground set
        double angle;  // -1: left as it was
        bool stopped;  // vx 0
        bool ends;
    };
    const Row rows[] = {
        {1, true, 0.6283185259999999, false, false},  // pushed and turning
        {29, true, 9 * 0.6283185259999999, false, false},
        {30, false, 0, false, false},  // 30 mod 10 = 0
        {59, false, 9 * 0.6283185259999999, false, false},
        {60, false, -1, true, false},  // no more turning, stopped
        {89, false, -1, true, false},
        {90, false, -1, false, false},
        {120, false, -1, false, false},
        {121, false, 0, false, true},  // over: recovering
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        player.state = PLAYER_HURT;
        player.facing = 1;
        player.vx = 3;
        player.vy = 2;
        player.on_ground = 1;
        player.draw_angle = -1;
        player.state_timer = r.t;
        HurtSpin();
        EXPECT_EQ(player.vx, r.pushed ? -1 : r.stopped ? 0 : 3);
        EXPECT_EQ(player.vy, r.pushed ? -20 : 2);
        EXPECT_EQ(player.on_ground, r.pushed ? 0 : 1);
        EXPECT_DOUBLE_EQ(player.draw_angle, r.angle);
        EXPECT_EQ(player.state, r.ends ? PLAYER_RECOVERING : PLAYER_HURT);
        EXPECT_EQ(player.state_timer, r.ends ? 0 : r.t);
    }
    player.state = PLAYER_HURT;
    player.facing = 0;
    player.state_timer = 3;
    HurtSpin();
    EXPECT_EQ(player.vx, 1);  // facing left she is pushed to the right
}

// Without jump held, the jump rule cancels the spin's upward speed every update: she drifts
// back a pixel a frame and does not rise. Holding jump keeps the rise.
TEST_F(DamageTest, SpinRisesOnlyWhileJumpIsHeld) {
    for (int hold = 0; hold < 2; ++hold) {
        SCOPED_TRACE(hold ? "jump held" : "jump not held");
        WorldReset();
        SetDefaultButtons();
        PlayerNewGame();
        StandOnFloor(400);
        SpecialObject& o = special_objects[0];
        o.state = 1;
        Box(o.box.left, o.box.top, o.box.right, o.box.bottom);
        Keys({});
        PlayerUpdate(kHeroineContacts);
        ASSERT_EQ(player.hurt_kind, HURT_SPIN);
        o.state = 0;
        double lowest_y = player.y;
        for (int t = 1; t < 30; ++t) {
            const double x = player.x;
            if (hold) {
                Keys({KEY_C});
            } else {
                Keys({});
            }
            PlayerUpdate(kHeroineContacts);
            EXPECT_EQ(player.x, x - 1) << t;
            if (player.y < lowest_y) lowest_y = player.y;
        }
        if (hold) {
            EXPECT_LT(lowest_y, 460 - 100);
        } else {
            EXPECT_GE(lowest_y, 460);
        }
    }
}

TEST_F(DamageTest, ItemsHealUpToTheMaximumInEveryLivingState) {
    struct Case {
        int state;
        int hp;
        int expected;
    };
    const Case cases[] = {
        {PLAYER_NORMAL, 100, 110}, {PLAYER_NORMAL, 115, 120},
        {PLAYER_NORMAL, 120, 120},  // taken even at full hp
        {PLAYER_HURT, 50, 60},     {PLAYER_RECOVERING, -3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        player.state = c.state;
        player.hp = c.hp;
        std::memset(sound_requests, 0, sizeof sound_requests);
        Item& item = AddItem(4);
        PlayerTakeHits();
        EXPECT_EQ(player.hp, c.expected);
        EXPECT_EQ(item.alive, 0);
        EXPECT_EQ(sound_requests[37], 1);
        EXPECT_EQ(player.state, c.state);
    }
    // Two items at once heal twice; a dead heroine takes none (her update skips the test).
    player.state = PLAYER_NORMAL;
    player.hp = 50;
    AddItem(0);
    AddItem(127);
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 70);
    player.state = PLAYER_DEAD;
    Item& left = AddItem(1);
    PlayerUpdate(kHeroineContacts);
    EXPECT_EQ(left.alive, 1);
    EXPECT_EQ(player.hp, 70);
}

TEST_F(DamageTest, HurtAndHealedInOneUpdate) {
    AddEnemy(0);
    AddItem(0);
    player.hp = 115;
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 115);  // -10, then +10 capped at 120 would be 115
    EXPECT_EQ(player.state, PLAYER_HURT);
}

TEST_F(DamageTest, ADyingBossStopsTheWholeTestUnlessSheAttacks) {
    boss.state = BOSS_DYING;
    Box(boss.box.left, boss.box.top, boss.box.right, boss.box.bottom);
    AddBossObject(0, 0, 0);
    Item& item = AddItem(0);
    player.hp = 100;
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(item.alive, 1);

    // Sources before the boss still count.
    AddEnemy(0);
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 90);
    EXPECT_EQ(item.alive, 1);

    // While she is recovering the boss is not tested, so she can pick the item up.
    player.state = PLAYER_RECOVERING;
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(item.alive, 0);

    // During an attack the boss is not tested either: its objects hurt her and items heal.
    enemies[0].state = ENEMY_FREE;
    player.state = PLAYER_NORMAL;
    attack_box.active = 1;
    AddItem(1);
    PlayerTakeHits();
    EXPECT_EQ(player.hp, 100 - 20 + 10);
}

TEST_F(DamageTest, RecoveringAndHurtAreImmuneToEverySourceButItems) {
    for (int state : {PLAYER_HURT, PLAYER_RECOVERING}) {
        player.state = state;
        for (const SourceCase& c : kSources) c.place();
        PlayerTakeHits();
        EXPECT_EQ(player.hp, 120);
        EXPECT_EQ(player.state, state);
    }
}

// Groups that have not started never fired, so skipping them must find exactly what a scan of
// every shot of every group finds. Random started groups with random shots in and around her.
TEST_F(DamageTest, ShotScanMatchesAFullScan) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> group(0, 511), shot(0, 247), coord(360, 520), coin(0, 1);
    for (int round = 0; round < 50; ++round) {
        WorldReset();
        PlayerNewGame();
        StandOnFloor(400);
        const int fired = round % 25;
        for (int k = 0; k < fired * 3; ++k) {
            const int g = group(rng);
            if (coin(rng))
                AddShot(g, shot(rng), coord(rng), coord(rng) - 20);
            else
                shot_groups[g].state = 1;  // started, nothing fired yet
        }
        int inside = 0;
        for (const EnemyShotGroup& gr : shot_groups) {
            for (const EnemyShot& s : gr.shots) {
                if (s.alive > 0 && s.x > 380 && s.x < 420 && s.y > 425 && s.y < 495) ++inside;
            }
        }
        PlayerTakeHits();
        EXPECT_EQ(player.hp, 120 - 2 * inside) << round;
    }
}

}  // namespace
