// The enemy pool: spawning from the schedule and in boss fights, the update's terrain step, the
// box shift, the death marking, the shared helpers, and spawn entries outside the tables.
#include <cmath>
#include <cstring>

#include "enemy_test_support.h"
#include "world/random_spread.h"

namespace {

bool AllZero(const Enemy& e) {
    static const Enemy zero{};
    return std::memcmp(&e, &zero, sizeof e) == 0;
}

class EnemyPoolTest : public EnemyWorldTest {};

TEST_F(EnemyPoolTest, ASpawnCopiesTheEntryAndPlacesBoxAndCircles) {
    Schedule(0, 29, 200, 150, 40, 70, 2, 25);
    spawn_table[1] = SpawnEntry{10, 10, 64, 64, 0, 29, 10, 2};  // due next frame, not now
    EnemySpawnDue();
    const Enemy& e = enemies[0];
    EXPECT_EQ(e.state, ENEMY_NORMAL);
    EXPECT_EQ(e.kind, 29);
    EXPECT_EQ(e.sprite_group, 2);
    EXPECT_EQ(e.hp, 25);
    EXPECT_EQ(e.home_x, 200);
    EXPECT_EQ(e.home_y, 150);
    EXPECT_EQ(e.box.left, 180);
    EXPECT_EQ(e.box.right, 220);
    EXPECT_EQ(e.box.top, 115);
    EXPECT_EQ(e.box.bottom, 185);
    EXPECT_EQ(e.foot_circles[0].x, 180);
    EXPECT_EQ(e.foot_circles[1].x, 220);
    EXPECT_EQ(e.foot_circles[0].y, 170);  // 15 above the bottom edge
    EXPECT_EQ(e.foot_circles[1].r, 15);
    EXPECT_EQ(e.body_circle.x, 200);
    EXPECT_EQ(e.body_circle.y, 150);
    EXPECT_EQ(e.body_circle.r, 40);
    EXPECT_EQ(e.head_circle.r, 0);
    EXPECT_EQ(e.age, 0);
    EXPECT_EQ(enemies[1].state, ENEMY_FREE);
    EXPECT_EQ(section_spawn_count, 1);
}

TEST_F(EnemyPoolTest, TwoEntriesDueWithOneFreeSlotSpawnTheEarlierAndLoseTheOther) {
    for (Enemy& e : enemies) e.state = ENEMY_DYING;
    enemies[500] = Enemy{};
    Schedule(3, 29, 100, 100);
    Schedule(7, 30, 300, 100);
    EXPECT_EQ(EnemyFindFree(), 500);
    EnemySpawnDue();
    EXPECT_EQ(enemies[500].kind, 29);
    EXPECT_EQ(EnemyFindFree(), -1);
    EXPECT_EQ(section_spawn_count, 1);
    // The lost entry is due only in its own frame: a slot freed later does not bring it back.
    enemies[600] = Enemy{};
    scene_timer = 2;
    EnemySpawnDue();
    EXPECT_EQ(enemies[600].state, ENEMY_FREE);
    EXPECT_EQ(section_spawn_count, 1);
}

TEST_F(EnemyPoolTest, EntriesDueTogetherTakeTheNextFreeSlotsInTableOrder) {
    enemies[0].state = ENEMY_NORMAL;
    enemies[0].kind = 1000;  // runs nothing
    Schedule(5, 3, 100, 100);
    Schedule(2, 4, 200, 100);
    EnemySpawnDue();
    EXPECT_EQ(enemies[1].kind, 4);
    EXPECT_EQ(enemies[2].kind, 3);
    EXPECT_EQ(section_spawn_count, 2);
}

TEST_F(EnemyPoolTest, AWalkerLandingOnASlopeIsSnappedButItsBoxStays) {
    // A slope rising to the right: y = 500 - x / 8.
    terrain_segments[0] = {0, 500, 800, 400, std::atan2(-100.0, 800.0)};
    terrain_segment_count = 1;
    Enemy& e = SpawnOne(3, 400, 300);
    for (int frame = 0; frame < 60; ++frame) {
        const double y_before = e.y, vy_before = e.vy, x_before = e.x;
        const double box_centre_before = (e.box.top + e.box.bottom) / 2;
        Frame();
        if (vy_before > 0 && e.vy == 0) {
            // Bottom edge on the line at the x it had when it landed; the box did not follow.
            EXPECT_DOUBLE_EQ(e.y + 32, 500 - x_before / 8);
            EXPECT_NE(e.y, y_before);
            EXPECT_EQ((e.box.top + e.box.bottom) / 2, box_centre_before);
            EXPECT_EQ(e.box.bottom - e.box.top, 64);
            EXPECT_NE(e.box.bottom, e.y + 32);
            return;
        }
    }
    FAIL() << "the walker never landed";
}

TEST_F(EnemyPoolTest, AFlierDescendingOntoAFloorStopsThereUntilItsScriptMovesIt) {
    FloorAt(500);
    Enemy& e = SpawnOne(0, 400, 400);  // kind 0: down at 5, still at a60, up at a90
    for (int age = 0; age < 30; ++age) Frame();
    EXPECT_EQ(e.vy, 0);
    EXPECT_EQ(e.y, 468);  // bottom edge on the floor
    for (int age = 30; age < 91; ++age) Frame();
    EXPECT_EQ(e.vy, -5);
    EXPECT_EQ(e.y, 463);
}

TEST_F(EnemyPoolTest, AWalkerWithNothingBelowFallsAtHalfAPixelMoreEachFrameUpToTwelve) {
    Enemy& e = SpawnOne(3, 400, 100);
    Frame();
    EXPECT_EQ(e.vy, 0.5);
    EXPECT_EQ(e.y, 100.5);
    for (int age = 1; age < 30; ++age) Frame();
    EXPECT_EQ(e.vy, 12);
    // 0.5 + 1 + ... + 12 over the first 24 frames, then 12 for 6 more.
    EXPECT_EQ(e.y, 100 + 0.5 * 24 * 25 / 2 + 12 * 6);
}

TEST_F(EnemyPoolTest, TheBoxAndCirclesShiftByTheSpeedThatMovedTheCentre) {
    Enemy& e = SpawnOne(31, 400, 300);  // flat right at 6
    Frame();
    Frame();
    EXPECT_EQ(e.x, 412);
    EXPECT_EQ(e.box.left, 412 - 32);
    EXPECT_EQ(e.box.right, 412 + 32);
    EXPECT_EQ(e.foot_circles[0].x, 412 - 32);
    EXPECT_EQ(e.foot_circles[1].x, 412 + 32);
    EXPECT_EQ(e.body_circle.x, 412);
    EXPECT_EQ(e.head_circle.x, 0);
}

TEST_F(EnemyPoolTest, TheArmourGetsBigFeetBeforeTheTerrainAndSmallOnesAfterTheShift) {
    FloorAt(500);
    Enemy& e = SpawnOne(36, 400, 430, 100, 140);
    EnemyUpdateAll();
    EXPECT_EQ(e.foot_circles[0].r, 30);
    EXPECT_EQ(e.foot_circles[0].y, 430 + 70 - 30);
    EXPECT_EQ(e.body_circle.r, 80);
    EnemyMoveBoxes();
    EXPECT_EQ(e.foot_circles[0].r, 15);
    EXPECT_EQ(e.body_circle.r, 80);
    EXPECT_EQ(e.y, 430);  // standing on the floor
}

TEST_F(EnemyPoolTest, ARecoveringEnemyRunsItsScriptInTheSameFrame) {
    Enemy& e = SpawnOne(31, 400, 300);
    e.state = ENEMY_RECOVERING;
    e.state_timer = 1;
    e.age = 12;
    Frame();
    EXPECT_EQ(e.state, ENEMY_NORMAL);
    EXPECT_EQ(e.vx, 6);
    EXPECT_EQ(e.anim_frame, 2);
    EXPECT_EQ(e.age, 13);
    EXPECT_EQ(e.state_timer, 2);
}

TEST_F(EnemyPoolTest, AHurtEnemyKeepsAgeingWithoutItsScript) {
    Enemy& e = SpawnOne(0, 400, 300);  // a0 would set vy 5 and make it fly
    e.state = ENEMY_HURT;
    Frame();
    EXPECT_NE(e.vy, 5);
    EXPECT_EQ(e.gravity_off, 0);
    EXPECT_EQ(e.age, 1);
    EXPECT_EQ(e.state_timer, 1);
}

TEST_F(EnemyPoolTest, DeathMarkingRepeatsEveryFrameAndSetsTheFadeLevel) {
    Enemy& e = SpawnOne(31, 400, 300);
    Frame();
    EXPECT_EQ(e.state, ENEMY_NORMAL);
    e.hp = 0;
    e.state = ENEMY_HURT;
    fade_level = 3;
    EnemyMarkDying();
    EXPECT_EQ(e.state, ENEMY_DYING);
    EXPECT_EQ(fade_level, 255);
    fade_level = 7;
    EnemyMarkDying();
    EXPECT_EQ(fade_level, 255);
    EXPECT_EQ(enemies[1].state, ENEMY_FREE);
}

TEST_F(EnemyPoolTest, RemovalByAgeClearsTheWholeRecordAndFreesTheSlot) {
    Enemy& e = SpawnOne(11, 400, 300);  // ends at age 300
    for (int age = 0; age < 300; ++age) Frame();
    EXPECT_EQ(e.state, ENEMY_NORMAL);
    Frame();
    EXPECT_TRUE(AllZero(e));
    EXPECT_EQ(EnemyFindFree(), 0);
}

TEST_F(EnemyPoolTest, ReinforcementsComeEveryHundredFramesAsAnyFairyOfAnyKind) {
    section_spawn_count = 4;
    for (scene_timer = 1; scene_timer < 100; ++scene_timer) EnemySpawnRandom();
    EXPECT_EQ(EnemyFindFree(), 0);
    bool kinds_above_63 = false;
    for (int n = 1; n <= 300; ++n) {
        scene_timer = 100 * n;
        EnemySpawnRandom();
        const Enemy& e = enemies[n - 1];
        ASSERT_EQ(e.state, ENEMY_NORMAL);
        EXPECT_GE(e.sprite_group, 0);
        EXPECT_LE(e.sprite_group, 2);
        EXPECT_GE(e.kind, 0);
        EXPECT_LE(e.kind, 92);
        EXPECT_LE(e.x, 800);
        EXPECT_LE(e.y, 600);
        EXPECT_EQ(e.x, e.home_x);
        EXPECT_EQ(e.x, std::floor(e.x));
        EXPECT_EQ(e.hp, 10);
        EXPECT_EQ(e.box.right - e.box.left, 64);
        EXPECT_EQ(e.foot_circles[0].y, e.y + 17);
        kinds_above_63 |= e.kind > 63;
    }
    EXPECT_TRUE(kinds_above_63);
    EXPECT_EQ(section_spawn_count, 4);
}

TEST_F(EnemyPoolTest, HeroineRightOfIsStrictAndTheAngleFollowsTheScreenAxes) {
    Enemy& e = SpawnOne(31, kHeroineX, 300);
    EXPECT_EQ(HeroineRightOf(0), 0);
    e.x = kHeroineX - 0.001;
    EXPECT_EQ(HeroineRightOf(0), 1);
    e.x = kHeroineX;
    e.y = kHeroineY - 50;
    EXPECT_DOUBLE_EQ(AngleToHeroine(0), std::atan2(50.0, 0.0));  // straight down
    e.x = kHeroineX + 50;
    e.y = kHeroineY;
    EXPECT_DOUBLE_EQ(AngleToHeroine(0), std::atan2(0.0, -50.0));  // to the left
}

TEST_F(EnemyPoolTest, RandSpreadStaysWithinItsBoundsInSteps) {
    bool low = false, high = false;
    for (int i = 0; i < 20000; ++i) {
        const double v = RandSpread(5);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 5);
        const double steps = (v + 5) * 1000;  // m / 5000 = 0.001
        ASSERT_NEAR(steps, std::round(steps), 1e-6);
        low |= v < -4.9;
        high |= v > 4.9;
    }
    EXPECT_TRUE(low && high);
}

// A hand-edited spawn file may name a kind or sprite group outside the tables: the enemy is made
// with those values, runs no script (keeps its speed, falls, never ends by age), draws nothing
// when its group is unknown, and can still die.
TEST_F(EnemyPoolTest, KindsAndSpriteGroupsOutsideTheTablesLiveWithoutAScript) {
    const int kinds[] = {-1, 93, 127, 128, 2147483647, -2147483647 - 1};
    const int groups[] = {-1, 4, 99, 3, 0, -2147483647 - 1};
    for (int i = 0; i < 6; ++i) Schedule(i, kinds[i], 100.0 * (i + 1), 100, 64, 64, groups[i]);
    EnemySpawnDue();
    for (int age = 0; age < 2000; ++age) Frame();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Enemy& e = enemies[i];
        EXPECT_EQ(e.state, ENEMY_NORMAL);
        EXPECT_EQ(e.kind, kinds[i]);
        EXPECT_EQ(e.sprite_group, groups[i]);
        EXPECT_EQ(e.age, 2000);
        EXPECT_EQ(e.vx, 0);
        EXPECT_EQ(e.vy, 12);  // falling with nothing below
        EXPECT_EQ(e.anim_frame, 0);
        EXPECT_EQ(e.facing, 0);
        EXPECT_EQ(e.gravity_off, 0);
    }
    EnemyDrawAll();  // the unknown groups are skipped, nothing is read outside the sprite table
    enemies[1].hp = 0;
    EnemyMarkDying();
    EXPECT_EQ(enemies[1].state, ENEMY_DYING);
}

}  // namespace
