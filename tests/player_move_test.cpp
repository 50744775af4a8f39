// Her walk, the double-tap dash, friction, the jump rules and the screen limits.
#include "heroine_support.h"

namespace {

class MoveTest : public HeroineTest {
   protected:
    // One frame of the horizontal step alone (no terrain, no gravity).
    void Move(std::initializer_list<int> down = {}) {
        Keys(down);
        PlayerMoveHorizontal();
    }
    // A tap of `key`, then `gap` - 1 frames with nothing down, then the second press.
    void DoubleTap(int key, int gap) {
        Move({key});
        for (int i = 1; i < gap; ++i) Move();
        Move({key});
    }
};

TEST_F(MoveTest, WalkingSetsSpeedThreeAndFacing) {
    for (int i = 0; i < 20; ++i) Move();  // the timers start at 0: a first press this early dashes
    Move({KEY_LEFT});
    EXPECT_EQ(player.vx, -3);
    EXPECT_EQ(player.facing, 0);
    Move({KEY_RIGHT});
    EXPECT_EQ(player.vx, 3);
    EXPECT_EQ(player.facing, 1);
    EXPECT_EQ(sound_requests[4], 0);
}

TEST_F(MoveTest, SecondPressWithin19GroundFramesDashes) {
    struct Case {
        int key;
        int gap;
        bool dashes;
    };
    const Case cases[] = {
        {KEY_RIGHT, 2, true}, {KEY_RIGHT, 19, true}, {KEY_RIGHT, 20, false},
        {KEY_LEFT, 19, true}, {KEY_LEFT, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " gap " << c.gap);
        SetUp();
        // Start from a fresh timer: the first press resets it.
        for (int i = 0; i < 30; ++i) Move();
        DoubleTap(c.key, c.gap);
        const double sign = c.key == KEY_RIGHT ? 1 : -1;
        EXPECT_EQ(player.vx, sign * (c.dashes ? 9 : 3));
        EXPECT_EQ(c.key == KEY_RIGHT ? player.dash_right : player.dash_left, c.dashes ? 1 : 0);
        EXPECT_EQ(sound_requests[4], c.dashes ? 1 : 0);
    }
}

TEST_F(MoveTest, FramesInTheAirDoNotCountTowardsTheDoubleTap) {
    Move({KEY_RIGHT});
    Move();
    player.jump_count = 1;
    for (int i = 0; i < 40; ++i) Move();
    player.jump_count = 0;
    for (int i = 0; i < 10; ++i) Move();
    EXPECT_EQ(player.dash_right_timer, 12);
    Move({KEY_RIGHT});
    EXPECT_EQ(player.dash_right, 1);
    EXPECT_EQ(player.vx, 9);
}

TEST_F(MoveTest, NoDashInTheAirOrDuringAnAttack) {
    player.jump_count = 1;
    DoubleTap(KEY_RIGHT, 2);
    EXPECT_EQ(player.dash_right, 0);
    EXPECT_EQ(player.vx, 3);

    SetUp();
    attack_box.active = 1;
    DoubleTap(KEY_RIGHT, 2);
    EXPECT_EQ(player.dash_right, 0);
}

TEST_F(MoveTest, DashHoldsFor41GroundFramesThenSlows) {
    for (int i = 0; i < 30; ++i) Move();
    Move({KEY_RIGHT});
    Move();
    // dash_right_timer is 2 at the second press, which sets it to 0.
    int frames_at_nine = 0;
    Move({KEY_RIGHT});
    while (player.vx == 9 && frames_at_nine < 100) {
        ++frames_at_nine;
        Move({KEY_RIGHT});
    }
    EXPECT_EQ(frames_at_nine, 41);
    EXPECT_EQ(player.vx, 8.5);  // still held: 0.5 per frame
    Move();                     // released: the friction step adds another 0.5
    EXPECT_EQ(player.vx, 7.5);
    EXPECT_EQ(player.dash_right, 1);
}

TEST_F(MoveTest, DashEndsWhenItsSpeedRunsOut) {
    DoubleTap(KEY_RIGHT, 2);
    ASSERT_EQ(player.vx, 9);
    int frames = 0;
    while (player.dash_right && frames < 100) {
        Move();
        ++frames;
    }
    // 9 -> 8 -> ... -> 0 at one pixel per frame; the flag drops in the frame after the speed.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.right_prev, 0);
}

TEST_F(MoveTest, TurningLeftMidDashStopsHerUntilTheLeftTimerRunsOut) {
    DoubleTap(KEY_RIGHT, 2);
    Move({KEY_RIGHT});
    Move({KEY_LEFT});
    // The reversal gives -9, but she still faces right with right up, so friction cancels it.
    EXPECT_EQ(player.dash_left, 1);
    EXPECT_EQ(player.dash_right, 0);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.facing, 1);
    int stopped = 1;
    while (player.dash_left_timer <= 40 && stopped < 100) {
        Move({KEY_LEFT});
        EXPECT_EQ(player.vx, 0);
        ++stopped;
    }
    Move({KEY_LEFT});
    EXPECT_EQ(player.dash_left, 0);
    EXPECT_EQ(player.vx, -3);
    EXPECT_EQ(player.facing, 0);
}

TEST_F(MoveTest, TurningRightMidDashWalksOrDashesRightAtOnce) {
    for (int i = 0; i < 20; ++i) Move();
    DoubleTap(KEY_LEFT, 2);
    ASSERT_EQ(player.vx, -9);
    Move({KEY_RIGHT});
    EXPECT_EQ(player.dash_left, 0);
    EXPECT_EQ(player.dash_right, 0);
    EXPECT_EQ(player.vx, 3);
    EXPECT_EQ(player.facing, 1);

    // With a right tap just before the left dash, the turn itself is the second tap.
    SetUp();
    Move({KEY_RIGHT});
    Move();
    DoubleTap(KEY_LEFT, 2);
    ASSERT_EQ(player.dash_left, 1);
    Move({KEY_RIGHT});
    EXPECT_EQ(player.dash_right, 1);
    EXPECT_EQ(player.vx, 9);
    EXPECT_EQ(sound_requests[4], 1);
}

TEST_F(MoveTest, FrictionWorksAgainstFacing) {
    struct Case {
        int facing;
        double vx, vy;
        std::initializer_list<int> keys;
        double expected_vx;
    };
    const Case cases[] = {
        {1, 6, 0, {}, 5.5},                            // with the facing: slows by 0.5
        {1, -6, 0, {}, 0},                             // against the facing: cancelled at once
        {0, 6, 0, {}, 0},                              // the mirror image
        {0, -6, 0, {}, -5.5},       {1, 0, 0, {}, 0},  // standing still stays still
        {1, 0.25, 0, {}, 0},                           // never overshoots
        {0, 0, 4, {}, 0},                              // falling straight keeps vx 0
        {1, -6, 0, {KEY_LEFT}, -3},                    // walking left turns her: no friction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "facing " << c.facing << " vx " << c.vx);
        SetUp();
        player.facing = static_cast<unsigned char>(c.facing);
        player.vx = c.vx;
        player.vy = c.vy;
        player.dash_right_timer = player.dash_left_timer = 100;
        Keys(c.keys);
        PlayerMoveHorizontal();
        EXPECT_EQ(player.vx, c.expected_vx);
    }
}

class JumpTest : public HeroineTest {
   protected:
    void SetUp() override {
        HeroineTest::SetUp();
        player.gravity = 0.5;
    }
};

TEST_F(JumpTest, PressOnTheGroundJumps) {
    player.on_ground = 1;
    Keys({KEY_C});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, -10);
    EXPECT_EQ(player.jump_count, 1);
    EXPECT_EQ(player.on_ground, 0);
    EXPECT_EQ(sound_requests[3], 1);
}

TEST_F(JumpTest, StandingWithoutPressHasNoGravity) {
    player.on_ground = 1;
    Keys({});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, 0);
    // A held jump is not a press.
    Keys({KEY_C});
    Keys({KEY_C});
    PlayerJumpAndFall();
    EXPECT_EQ(player.jump_count, 0);
}

TEST_F(JumpTest, AttackOnTheGroundBlocksTheJumpButNotTheSecondJump) {
    player.on_ground = 1;
    attack_box.active = 1;
    Keys({KEY_C});
    PlayerJumpAndFall();
    EXPECT_EQ(player.jump_count, 0);
    EXPECT_EQ(player.vy, 0);

    player.on_ground = 0;
    player.jump_count = 1;
    player.vy = 2;
    PlayerJumpAndFall();
    EXPECT_EQ(player.jump_count, 2);
    EXPECT_EQ(player.vy, -10);
}

TEST_F(JumpTest, ReleasingJumpEndsTheRise) {
    player.jump_count = 1;
    player.vy = -9;
    Keys({KEY_C});
    Keys({KEY_C});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, -8.5);
    Keys({});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, 0);
}

TEST_F(JumpTest, SecondJumpOnlyWhileSpeedIsBelowEight) {
    struct Case {
        double vy_before;  // gravity 0.5 is added first
        bool jumps;
    };
    const Case cases[] = {{-9, false}, {-8.5, false}, {-8, true}, {7, true}, {7.5, false}, {7.49, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy_before);
        SetUp();
        player.jump_count = 1;
        player.vy = c.vy_before;
        Keys({KEY_C});
        PlayerJumpAndFall();
        EXPECT_EQ(player.jump_count, c.jumps ? 2 : 1);
        if (c.jumps) {
            EXPECT_EQ(player.vy, -10);
        }
    }
}

TEST_F(JumpTest, WalkingOffALedgeKeepsBothJumps) {
    player.on_ground = 0;
    player.jump_count = 0;
    const int expected_counts[] = {1, 2, 2};
    for (int expected : expected_counts) {
        player.vy = 1;
        Keys({});
        Keys({KEY_C});
        PlayerJumpAndFall();
        EXPECT_EQ(player.jump_count, expected);
    }
}

TEST_F(JumpTest, FallSpeedIsCappedAtTwelve) {
    player.jump_count = 1;
    player.vy = 11.8;
    Keys({});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, 12);
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, 12);
}

TEST_F(JumpTest, OnTheGroundAfterTwoJumpsNothingHappens) {
    player.on_ground = 1;
    player.jump_count = 2;
    player.vy = 0;
    Keys({KEY_C});
    PlayerJumpAndFall();
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.jump_count, 2);
}

// With no terrain she falls until the bottom of the screen holds her.
TEST_F(HeroineTest, ScreenEdgesHoldHerCentre) {
    for (int i = 0; i < 200; ++i) Frame({KEY_LEFT});
    EXPECT_GE(player.x, 20);
    EXPECT_LT(player.x, 23);
    EXPECT_LE(player.y, 565);
    EXPECT_GT(player.y, 565 - 12);
    EXPECT_EQ(player.vy, 0);
    for (int i = 0; i < 400; ++i) Frame({KEY_RIGHT});
    EXPECT_LE(player.x, 780);
    EXPECT_GT(player.x, 777);
    EXPECT_EQ(player.vx, 0);
}

TEST_F(HeroineTest, ScreenLimitComparisonsAreStrict) {
    player.dash_right_timer = 100;
    player.x = 777;  // a step of 3 lands exactly on 780: allowed
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.x, 780);
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.x, 780);

    player.y = 44.5;  // a rise of 9.5 lands exactly on 35: allowed
    player.vy = -10;
    player.jump_count = 1;
    Frame({KEY_C});
    EXPECT_EQ(player.vy, -9.5);
    EXPECT_EQ(player.y, 35);
    Frame({KEY_C});
    EXPECT_EQ(player.vy, 0);
    EXPECT_EQ(player.y, 35);
}

}  // namespace
