// Enemy shot groups: starting, the single shot and the fan, flight, removal and the skip of
// groups that have not started.
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "combat_support.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

using ShotTest = CombatTest;

int LiveShots(int g) {
    int n = 0;
    for (const EnemyShot& s : shot_groups[g].shots) n += s.alive > 0;
    return n;
}

TEST_F(ShotTest, SingleShotFiresOnceInItsStartFrameAimedAtTheHeroine) {
    PlaceEnemy(3, 100, 300);
    player.x = 100 + 30;  // below and to the right: a 3-4-5 triangle
    player.y = 300 + 40;
    ShotGroupStart(3, 0);
    EXPECT_EQ(shot_groups[3].state, 1);
    EXPECT_EQ(shot_groups[3].owner, 3);
    EXPECT_EQ(shot_groups[3].counter, 0);

    ShotGroupsUpdate();
    const EnemyShot& s = shot_groups[3].shots[0];
    ASSERT_EQ(s.alive, 1);
    EXPECT_DOUBLE_EQ(s.angle, std::atan2(40.0, 30.0));
    EXPECT_NEAR(s.x, 100 + 3, 1e-12);  // fired and moved 5 pixels in the same frame
    EXPECT_NEAR(s.y, 300 + 4, 1e-12);
    EXPECT_EQ(s.age, 2);
    EXPECT_EQ(s.max_age, 300);
    EXPECT_EQ(s.speed, 5);
    EXPECT_EQ(s.box.left, s.x);  // a point box
    EXPECT_EQ(s.box.bottom, s.y);
    EXPECT_EQ(shot_groups[3].counter, 1);

    for (int f = 0; f < 20; ++f) ShotGroupsUpdate();
    EXPECT_EQ(LiveShots(3), 1);
}

// The fan fires at counters 0, 2, ..., 18, each shot 9 degrees further round, from wherever
// its enemy is in that frame.
TEST_F(ShotTest, FanFiresTenShotsOverNineteenFramesSweepingAcrossTheHeroine) {
    Enemy& e = PlaceEnemy(0, 300, 200);
    ShotGroupStart(0, 1);
    for (int f = 0; f < 40; ++f) {
        e.y = 200 + 3 * f;  // the enemy sinks; the heroine stays level with it (aim angle 0)
        player.x = 600;
        player.y = e.y;
        ShotGroupsUpdate();
        EXPECT_EQ(LiveShots(0), std::min(f / 2 + 1, 10)) << f;
        if (f % 2 == 0 && f <= 18) {
            const int c = f / 2;
            const EnemyShot& s = shot_groups[0].shots[c];
            const double angle = -0.7853981575 + c * 0.15707963149999998;
            EXPECT_DOUBLE_EQ(s.angle, angle) << c;
            EXPECT_NEAR(s.x, 300 + std::cos(angle) * 5, 1e-9) << c;
            EXPECT_NEAR(s.y, 200 + 3 * f + std::sin(angle) * 5, 1e-9) << c;
        }
    }
    // The first shot climbs 45 degrees above her, the last passes 36 degrees below.
    EXPECT_LT(shot_groups[0].shots[0].angle, 0);
    EXPECT_GT(shot_groups[0].shots[9].angle, 0);
}

// A shot that stays in the area moves in 150 frames and is removed in its 151st update.
TEST_F(ShotTest, ShotGrowsOldAfterOneHundredFiftyFrames) {
    PlaceEnemy(1, -90, 300);
    player.x = 700;
    player.y = 300;
    ShotGroupStart(1, 0);
    for (int f = 0; f < 150; ++f) ShotGroupsUpdate();
    ASSERT_EQ(shot_groups[1].shots[0].alive, 1);
    EXPECT_NEAR(shot_groups[1].shots[0].x, -90 + 150 * 5, 1e-9);
    EXPECT_EQ(shot_groups[1].shots[0].age, 300);
    ShotGroupsUpdate();
    EXPECT_EQ(shot_groups[1].shots[0].alive, 0);
}

TEST_F(ShotTest, ShotLeavesTheAreaStrictlyBeyondItsBounds) {
    struct Case {
        double x, y;
        bool stays;
    };
    const Case cases[] = {
        {740, 300, true},  {740.5, 300, false},  {400, 580, true},  {400, 580.5, false},
        {-100, 300, true}, {-100.5, 300, false}, {400, -100, true}, {400, -100.5, false},
        {760, 300, false},  // right of 740 though still on the screen
    };
    for (const Case& c : cases) {
        WorldReset();
        shot_groups[5].state = 1;
        shot_groups[5].group_kind = 0;
        shot_groups[5].counter = 7;  // long past its firing frame
        EnemyShot& s = shot_groups[5].shots[4];
        s.alive = 1;
        s.max_age = 300;
        s.speed = 0;
        s.x = c.x;
        s.y = c.y;
        ShotGroupsUpdate();
        EXPECT_EQ(s.alive, c.stays ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(ShotTest, ShotFiredFromBeyondTheRightBoundIsGoneInItsFirstUpdate) {
    PlaceEnemy(2, 745, 300);
    player.x = 900;
    player.y = 300;
    ShotGroupStart(2, 0);
    ShotGroupsUpdate();
    EXPECT_EQ(LiveShots(2), 0);
    EXPECT_EQ(shot_groups[2].counter, 1);
}

// A slot's group starts once per section: the next enemy in that slot fires nothing, and the
// first enemy's shot flies on without it.
TEST_F(ShotTest, GroupStartsOncePerSlotPerSection) {
    PlaceEnemy(7, 200, 300);
    player.x = 600;
    player.y = 300;
    ShotGroupStart(7, 0);
    ShotGroupsUpdate();
    enemies[7] = Enemy{};
    ShotGroupsUpdate();
    PlaceEnemy(7, 400, 100);
    ShotGroupStart(7, 1);
    EXPECT_EQ(shot_groups[7].group_kind, 0);
    EXPECT_EQ(shot_groups[7].counter, 2);
    for (int f = 0; f < 30; ++f) ShotGroupsUpdate();
    EXPECT_EQ(LiveShots(7), 1);
    EXPECT_NEAR(shot_groups[7].shots[0].x, 200 + 32 * 5, 1e-9);

    // A new section clears the table: the slot may fire again.
    ShotGroupsClear();
    ShotGroupStart(7, 1);
    ShotGroupsUpdate();
    EXPECT_EQ(LiveShots(7), 1);
    EXPECT_EQ(shot_groups[7].group_kind, 1);
}

TEST_F(ShotTest, SlotsFromFiveHundredTwelveNeverFire) {
    for (int slot : {512, 600, 999}) {
        PlaceEnemy(slot, 300, 300);
        ShotGroupStart(slot, 0);
        ShotGroupStart(slot, 1);
    }
    player.x = 600;
    const uint64_t before = WorldHash();
    for (int f = 0; f < 5; ++f) ShotGroupsUpdate();
    EXPECT_EQ(WorldHash(), before);
    for (const EnemyShotGroup& g : shot_groups) EXPECT_EQ(g.state, 0);
}

TEST_F(ShotTest, FullGroupSkipsTheShot) {
    PlaceEnemy(4, 300, 300);
    shot_groups[4].state = 1;
    shot_groups[4].owner = 4;
    shot_groups[4].group_kind = 1;
    for (EnemyShot& s : shot_groups[4].shots) {
        s.alive = 1;
        s.max_age = 100000;
        s.x = 300;
        s.y = 300;
    }
    EXPECT_EQ(ShotFreeSlot(4), -1);
    shot_groups[4].shots[200].alive = 0;
    shot_groups[4].shots[100].alive = 0;
    EXPECT_EQ(ShotFreeSlot(4), 100);
}

// The skip of groups that have not started gives exactly the visits of a full scan of all
// 512 x 248 shots, frame after frame of a busy random fight with section clears.
TEST_F(ShotTest, SkippingUnstartedGroupsMatchesTheFullScan) {
    KitSeedRandom(20240613);
    player.x = 400;
    player.y = 300;
    long long visits = 0;
    std::vector<std::pair<int, int>> full, skipping;  // the same shots in the same order
    for (int frame = 0; frame < 1500; ++frame) {
        if (frame % 500 == 499) ShotGroupsClear();  // a section ends
        for (int n = 0; n < 3; ++n) {
            const int slot = RandInt(999);
            PlaceEnemy(slot, RandInt(840) - 20, RandInt(640) - 20);
            ShotGroupStart(slot, RandInt(1));
        }
        player.x = RandInt(800);
        player.y = RandInt(600);
        ShotGroupsUpdate();

        full.clear();
        for (int g = 0; g < 512; ++g) {
            for (int i = 0; i < 248; ++i) {
                if (shot_groups[g].shots[i].alive > 0) full.push_back({g, i});
            }
        }
        skipping.clear();
        ForEachLiveShot([&](int g, int i, const EnemyShot& s) {
            EXPECT_EQ(&s, &shot_groups[g].shots[i]);
            skipping.push_back({g, i});
        });
        ASSERT_EQ(skipping, full) << frame;
        visits += static_cast<long long>(full.size());
    }
    EXPECT_GT(visits, 50000);  // the fight really had many shots in the air
}

}  // namespace
