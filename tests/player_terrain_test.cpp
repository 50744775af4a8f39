// How she meets the terrain, and whole frames of movement and attacks on a floor.
#include "heroine_support.h"

namespace {

class TerrainTest : public HeroineTest {
   protected:
    void SetUp() override {
        HeroineTest::SetUp();
        player.dash_right_timer = player.dash_left_timer = 100;  // no accidental double taps
        player.gravity = 0.5;
    }
    // Drops her from her place onto whatever lies below and lets her settle.
    void Settle() {
        for (int i = 0; i < 120 && !player.on_ground; ++i) Frame();
        Frame();
    }
};

TEST_F(TerrainTest, FallsOntoAFlatFloorAndStands) {
    AddSegment(0, 500, 800, 500);
    PlaceAt(300, 400);
    Settle();
    EXPECT_EQ(player.on_ground, 1);
    EXPECT_EQ(player.y, 460);
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.jump_count, 0);
    EXPECT_EQ(player.motion, MOTION_STAND);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(player.y, 460);
}

TEST_F(TerrainTest, LandsOnASlopeAtTheLineUnderHerCentre) {
    AddSegment(0, 500, 800, 400);  // rising to the right, about 7 degrees
    PlaceAt(400, 300);
    Settle();
    EXPECT_EQ(player.on_ground, 1);
    EXPECT_DOUBLE_EQ(player.y, LineYAt(terrain_segments[0], 400) - 40);
    EXPECT_NEAR(player.y, 410, 1e-6);
}

TEST_F(TerrainTest, CeilingBeforeFloorInOneFrame) {
    AddSegment(0, 350, 800, 350);  // floor under her feet
    AddSegment(800, 275, 0, 275);  // ceiling just over her head, written right to left
    player.vy = 2;
    player.jump_count = 1;
    PlaceAt(300, 300);
    PlayerTerrainResponse();
    EXPECT_EQ(player.vy, 0);
    EXPECT_NEAR(player.y, 300, 1e-9);  // 25 below the ceiling line
    EXPECT_EQ(player.on_ground, 0);
    EXPECT_EQ(player.jump_count, 1);

    // Without the ceiling the same frame lands her.
    terrain_segment_count = 1;
    player.vy = 2;
    PlayerTerrainResponse();
    EXPECT_EQ(player.y, 310);
    EXPECT_EQ(player.on_ground, 1);
    EXPECT_EQ(player.jump_count, 0);
}

TEST_F(TerrainTest, FloorWhileRisingDoesNotSnap) {
    AddSegment(0, 340, 800, 340);
    player.vy = -5;
    player.on_ground = 0;
    PlaceAt(300, 300);
    PlayerTerrainResponse();
    EXPECT_EQ(player.y, 300);
    EXPECT_EQ(player.vy, -5);
    EXPECT_EQ(player.on_ground, 0);  // found something: the flag is left as it was
}

TEST_F(TerrainTest, WallStopsSpeedTowardsItsNegativeSide) {
    StandOnFloor(300);
    AddSegment(400, 300, 400, 500);  // written top to bottom: its left is the negative side
    for (int i = 0; i < 60; ++i) Frame({KEY_RIGHT});
    EXPECT_LT(player.x, 400 - 30 + 3);
    EXPECT_GT(player.x, 400 - 30 - 3);
    EXPECT_EQ(player.vx, 0);
    Frame({KEY_LEFT});
    EXPECT_EQ(player.vx, -3);

    // The same wall written bottom to top stops her only when she moves left.
    terrain_segments[1] = TerrainSegment{400, 500, 400, 300, std::atan2(-200.0, 0.0)};
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.vx, 3);
}

TEST_F(TerrainTest, JumpAndDoubleJumpFromTheFloor) {
    StandOnFloor(300);
    Frame({KEY_C});
    EXPECT_EQ(player.vy, -10);
    EXPECT_EQ(player.y, 450);
    EXPECT_EQ(sound_requests[3], 1);
    // Holding jump: she rises until |vy| drops below 8, where a fresh press jumps again.
    for (int i = 0; i < 5; ++i) Frame({KEY_C});
    EXPECT_EQ(player.vy, -7.5);
    Frame();
    EXPECT_EQ(player.vy, 0);  // released: the rise ends
    Frame({KEY_C});
    EXPECT_EQ(player.jump_count, 2);
    EXPECT_EQ(player.vy, -10);
    for (int i = 0; i < 3; ++i) Frame();
    Frame({KEY_C});
    EXPECT_EQ(player.jump_count, 2);
    Settle();
    EXPECT_EQ(player.y, 460);
    EXPECT_EQ(player.jump_count, 0);
}

TEST_F(TerrainTest, WalkingOffALedgeLeavesTwoJumps) {
    AddSegment(0, 500, 300, 500);
    player.on_ground = 1;
    PlaceAt(250, 460);
    int frames = 0;
    while (player.on_ground && frames < 100) {
        Frame({KEY_RIGHT});
        ++frames;
    }
    ASSERT_EQ(player.on_ground, 0);
    EXPECT_EQ(player.jump_count, 0);
    Frame();
    Frame({KEY_C});
    EXPECT_EQ(player.jump_count, 1);
    EXPECT_EQ(player.vy, -10);
    for (int i = 0; i < 4; ++i) Frame({KEY_C});
    Frame();
    Frame({KEY_C});
    EXPECT_EQ(player.jump_count, 2);
}

TEST_F(TerrainTest, ComboStrikesCreepOnTheGroundAndSinkInTheAir) {
    StandOnFloor(300);
    Frame({KEY_RIGHT});
    Frame({KEY_RIGHT, KEY_Z});
    ASSERT_EQ(attack_box.active, 1);
    for (int i = 0; i < 10; ++i) {
        const double x = player.x;
        Frame({KEY_RIGHT});
        EXPECT_EQ(player.x - x, 1) << i;
        EXPECT_EQ(player.motion, MOTION_GROUND_STRIKE);
        EXPECT_EQ(player.y, 460);
    }

    // In the air the strike holds her nearly still: gravity 0.02 per frame. Gravity is added
    // before the attack step sets it, so the strike's first frame still falls by 0.5.
    SetUp();
    AddSegment(0, 500, 800, 500);
    player.vy = 0;
    player.jump_count = 1;
    PlaceAt(300, 200);
    Frame({KEY_Z});
    for (int i = 1; i <= 10; ++i) {
        Frame();
        EXPECT_NEAR(player.vy, 1.0 + 0.02 * (i - 1), 1e-9) << i;
        EXPECT_EQ(player.motion, MOTION_AIR_STRIKE);
    }
}

TEST_F(TerrainTest, RisingSlashLiftsHerTenPixelsAFrame) {
    StandOnFloor(300);
    Frame({KEY_UP, KEY_X});
    ASSERT_EQ(attack_box.kind, ATTACK_RISING_SLASH);
    EXPECT_EQ(sound_requests[3], 1);
    EXPECT_EQ(sound_requests[6], 1);
    int lifted = 0;
    double highest = player.y;
    for (int i = 0; i < 39; ++i) {
        const double y = player.y;
        Frame();
        if (y - player.y == 10) ++lifted;
        if (player.y < highest) highest = player.y;
        EXPECT_EQ(player.motion, MOTION_RISING_SLASH);
    }
    // The section runs her update before the attack's, so the lift is first seen at frame 1:
    // frames 1..30 of the slash.
    EXPECT_EQ(lifted, 30);
    EXPECT_EQ(highest, 160);
}

TEST_F(TerrainTest, DashOnTheFloorRunsAtNine) {
    StandOnFloor(100);
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.x, 103);
    EXPECT_EQ(player.motion, MOTION_WALK);
    Frame();
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.vx, 9);
    EXPECT_EQ(player.motion, MOTION_DASH);
    Frame({KEY_RIGHT, KEY_X});
    EXPECT_EQ(attack_box.kind, ATTACK_DASH_SLASH);
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.vx, 30);
}

}  // namespace
