// The kinds' special cases: the armour's endless patrol and its lost jump, the glide's arrival,
// the kinds that never turn, and a script that loses its shot to the hurt time.
#include <cmath>

#include "enemy_test_support.h"

namespace {

class EnemyEdgeTest : public EnemyWorldTest {};

// The armour (100 x 140) stands on a floor at 500 with its centre at 430. Its body circle of
// radius 80 touches the floor while its centre is below 420.
TEST_F(EnemyEdgeTest, Kind19HopsForEverStopsOnceAndLosesAJumpAskedForWhileFalling) {
    FloorAt(500);
    Enemy& e = SpawnOne(19, 400, 430, 100, 140);
    int still_frames = 0, late_jumps = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        const double vy_before = e.vy;
        Frame();
        ASSERT_EQ(e.state, ENEMY_NORMAL) << frame;
        if (e.vx == 0) {
            ++still_frames;
            EXPECT_GE(frame, 90);
            EXPECT_LE(frame, 99);
        }
        if (frame > 1000 && e.vy == -9.5 && vy_before >= 0) ++late_jumps;
        if (frame >= 500) {
            EXPECT_GE(e.age, 91);
            EXPECT_LE(e.age, 501);
        }
        switch (frame) {
            case 100:  // jumps off the floor ...
                EXPECT_EQ(e.vy, -9.5);
                EXPECT_EQ(e.y, 420.5);
                break;
            case 101:  // ... and its body circle still touches it, so the jump is pushed again
                EXPECT_EQ(e.vy, -9.5);
                EXPECT_EQ(e.y, 411);
                break;
            case 139:  // 37 frames of gravity later it is still coming down
                EXPECT_EQ(e.vy, 9.5);
                EXPECT_EQ(e.y, 420.5);
                break;
            case 140:  // lands in the frame of the next jump: the landing clears the request
                EXPECT_EQ(e.vy, 0);
                EXPECT_EQ(e.jump_request, 0);
                EXPECT_EQ(e.y, 430);
                EXPECT_EQ(e.vx, -5);
                break;
            case 180:  // on the floor this time: it hops
                EXPECT_EQ(e.vy, -9.5);
                EXPECT_EQ(e.vx, 5);
                break;
            default:
                break;
        }
    }
    EXPECT_EQ(still_frames, 10);
    EXPECT_GT(late_jumps, 10);
}

TEST_F(EnemyEdgeTest, Kind20RewindsToAge91CarryingItsSpeedAndNeverLeavesTheFloor) {
    FloorAt(500);
    Enemy& e = SpawnOne(20, 400, 430, 100, 140);
    for (int frame = 0; frame <= 500; ++frame) Frame();
    EXPECT_EQ(e.age, 91);  // the frame of age 500 set 90, then the update added 1
    EXPECT_EQ(e.vx, -9);
    EXPECT_EQ(e.x, 400 + 270 - 9);
    for (int age = 91; age <= 99; ++age) Frame();  // no stop this time: -9 carries on
    EXPECT_EQ(e.vx, -9);
    EXPECT_EQ(e.x, 400 + 270 - 90);
    Frame();  // a100 again
    EXPECT_EQ(e.vx, 5);
    for (int frame = 0; frame < 2000; ++frame) {
        Frame();
        ASSERT_EQ(e.y, 430);
        ASSERT_EQ(e.vy, 0);
    }
}

// From (130, 40) the centre is 450 away along (0.6, 0.8). The braking sums leave the glider d / T
// beyond the centre when it stops: 5 pixels along the line for T = 90, 10 for T = 45.
TEST_F(EnemyEdgeTest, TheGlideStopsAtTheCentreWithSpeedZeroAfterTFrames) {
    struct Case {
        int kind, t;
        double x, y;
    };
    for (const Case c : {Case{41, 90, 403, 404}, Case{87, 45, 406, 408}, Case{88, 45, 406, 408}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        Enemy& e = SpawnOne(c.kind, 130, 40);
        Frame();
        EXPECT_NEAR(e.vx, 900.0 / c.t * 0.6, 1e-12);
        EXPECT_NEAR(e.vy, 900.0 / c.t * 0.8, 1e-12);
        for (int age = 1; age < c.t; ++age) Frame();
        EXPECT_NEAR(e.vx, 900.0 / (c.t * c.t) * 0.6, 1e-9);  // one braking step left
        EXPECT_NEAR(e.x, c.x, 1e-9);
        EXPECT_NEAR(e.y, c.y, 1e-9);
        Frame();  // aT: both speeds 0
        EXPECT_EQ(e.vx, 0);
        EXPECT_EQ(e.vy, 0);
        EXPECT_NEAR(e.x, c.x, 1e-9);
        EXPECT_NEAR(e.y, c.y, 1e-9);
    }
}

TEST_F(EnemyEdgeTest, Kinds4_60_89_90_91NeverTurnToTheHeroineAnd92Does) {
    player.x = 700;  // right of every spawn point
    FloorAt(500);
    const int kinds[] = {4, 60, 89, 90, 91, 92, 3};
    const bool walks[] = {true, true, false, false, false, false, true};
    for (int i = 0; i < 7; ++i) Schedule(i, kinds[i], 300, walks[i] ? 468 : 100);
    EnemySpawnDue();
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        for (int i = 0; i < 5; ++i) ASSERT_EQ(enemies[i].facing, 0) << "kind " << kinds[i];
        ASSERT_EQ(enemies[5].facing, 1) << "kind 92, frame " << frame;
        ASSERT_EQ(enemies[6].facing, 1) << "kind 3, frame " << frame;
    }
}

TEST_F(EnemyEdgeTest, Kind63DriftsOnAtA30WhereKind62Stops) {
    Schedule(0, 62, 400, 300);
    Schedule(1, 63, 400, 300);
    EnemySpawnDue();
    const Enemy& e62 = enemies[0];
    const Enemy& e63 = enemies[1];
    for (int age = 0; age <= 30; ++age) Frame();
    EXPECT_EQ(e62.vx, 0);
    EXPECT_NEAR(e63.vx, -1.3333333333333333, 1e-12);
    for (int age = 31; age <= 89; ++age) Frame();
    EXPECT_NEAR(e63.vx, -1.3333333333333333, 1e-12);
    EXPECT_NEAR(e63.x, 400 - (30 * 40 - 1.3333333333333333 * 435) - 60 * 1.3333333333333333, 1e-9);
}

TEST_F(EnemyEdgeTest, AWanderStillGoesOnAlongItsHeadingAfterAHurtAcrossAChoosingFrame) {
    Enemy& e = SpawnOne(23, 400, 300);
    for (int age = 0; age < 170; ++age) Frame();
    const double heading = e.heading;
    e.state = ENEMY_HURT;  // hurt over a180: no new choice
    e.state_timer = 0;
    for (int age = 170; age < 185; ++age) Frame();
    e.state = ENEMY_NORMAL;
    e.vx = 2;
    e.vy = -1;
    Frame();  // a185: only the braking along the old heading
    EXPECT_EQ(e.heading, heading);
    EXPECT_NEAR(e.vx, 2 - 0.05555555555555555 * std::cos(heading), 1e-12);
    EXPECT_NEAR(e.vy, -1 - 0.05555555555555555 * std::sin(heading), 1e-12);
    for (int age = 186; age <= 240; ++age) Frame();  // a240 chooses again
    EXPECT_NEAR(std::hypot(e.vx, e.vy), 3.3333333333333335 - 0.05555555555555555, 1e-12);
}

}  // namespace
