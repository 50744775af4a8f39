// Her states over a frame, the motion she shows and the frame of its sheet.
#include "heroine_support.h"

namespace {

// Checks the player's state rules, and how her motion and sheet frame are picked from that state.
// The tests write straight into the globals player and attack_box, then either run a whole Frame
// or call PlayerChooseMotion or PlayerBodyFrame alone. The two choices are chained by
// player.motion: the first writes it, the second reads it together with a timer to find the frame.
// Both are checked by tables whose rows sit on the edges where the answer changes.
TEST_F(HeroineTest, NewGameAndSectionReset) {
    // Spoilt values, so that the checks below can tell a real reset from values that were already
    // right.
    score_total = 77;
    player.lives = 1;
    player.vx = 5;
    PlayerNewGame();
    EXPECT_EQ(player.x, 30);
    EXPECT_EQ(player.y, 400);
    EXPECT_EQ(player.vx, 0);
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(player.facing, 1);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.hp, 120);
    EXPECT_EQ(player.hp_max, 120);
    EXPECT_EQ(score_total, 0);
    // The shapes are already placed around the start point (30, 400): the box reaches 20 to each
    // side and 35 up and down, giving 10, 365, 50 and 435.
    EXPECT_EQ(player.box.left, 10);
    EXPECT_EQ(player.box.top, 365);
    EXPECT_EQ(player.box.right, 50);
    EXPECT_EQ(player.box.bottom, 435);
    EXPECT_EQ(player.foot_circles[1].x, 50);
    EXPECT_EQ(player.foot_circles[1].y, 440);
    EXPECT_EQ(player.foot_circles[1].r, 15);
    EXPECT_EQ(player.head_circle.y, 380);
    EXPECT_EQ(player.body_circle.r, 30);

    // Spoils both what a section reset must restore and what it must leave alone.
    player.hp = 7;
    player.lives = 2;
    player.jump_count = 2;
    player.dash_left = 1;
    player.state = PLAYER_DEAD;
    player.section_score = 12;
    player.combo_step = 3;
    attack_box.active = 1;
    PlayerSectionReset();
    EXPECT_EQ(player.x, 100);
    EXPECT_EQ(player.hp, 120);
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(player.section_score, 0);
    EXPECT_EQ(player.combo_step, 0);
    EXPECT_EQ(attack_box.active, 0);
    // Left as they were: lives, jumps, dash flags and the shapes of the last update.
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.jump_count, 2);
    EXPECT_EQ(player.dash_left, 1);
    // Still the box around x = 30. One rebuilt around the new x of 100 would start at 80.
    EXPECT_EQ(player.box.left, 10);
}

// The limit is strict and tested before the timer counts on: at 120 she is still recovering and
// the frame ends at 121. The next frame finds 121, returns her to normal and ends at 1, as a timer
// restarted from 0 and counted once.
TEST_F(HeroineTest, RecoveringEndsOnceTheTimerPasses120) {
    player.state = PLAYER_RECOVERING;
    player.state_timer = 120;
    Frame();
    EXPECT_EQ(player.state, PLAYER_RECOVERING);
    EXPECT_EQ(player.state_timer, 121);
    Frame();
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    EXPECT_EQ(player.state_timer, 1);
}

// Zero hp is still alive; only a negative value kills.
TEST_F(HeroineTest, HpBelowZeroAfterMovementKills) {
    player.hp = 0;
    Frame();
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    player.hp = -1;
    player.state_timer = 9;
    Frame();
    EXPECT_EQ(player.state, PLAYER_DEAD);
    // Dead: no movement, but the timer keeps counting.
    const double x = player.x;
    // Position is read after the frame that killed her, so any movement in that frame does not
    // count against the check.
    const double y = player.y;
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.x, x);
    EXPECT_EQ(player.y, y);
    // Dying does not restart the timer: 9 becomes 10 in the frame that kills her and 11 in the
    // next.
    EXPECT_EQ(player.state_timer, 11);
}

// Unlike the dead state, this one also holds the timer at 4. The downward speed of 3 would show in
// y if movement still ran.
TEST_F(HeroineTest, FrozenStandsStill) {
    player.state = PLAYER_FROZEN;
    player.state_timer = 4;
    player.vy = 3;
    const double y = player.y;
    Frame({KEY_RIGHT});
    EXPECT_EQ(player.y, y);
    EXPECT_EQ(player.state_timer, 4);
}

// The rows show the order of precedence: hurt beats a running attack, an attack beats being in the
// air, and speed counts only on the ground with no attack.
TEST_F(HeroineTest, MotionChoice) {
    struct Case {
        int state;
        // Any non-zero value counts as attacking; the rows use both 1 and 2.
        int active;
        int kind;
        bool on_ground;
        double vx;
        // The motion shown before the call; it decides the result only at low, non-zero speeds,
        // where the old motion is kept.
        int before;
        int expected;
    };
    // Kinds 0 and 4 give kind + 5 on the ground and kind + 10 in the air (4 gives 9 or 14), while
    // 6 to 9 give kind + 9. Without an attack, speeds 3 and 8.5 walk (1) and 9 dashes (2),
    // whatever the sign.
    const Case cases[] = {
        {PLAYER_HURT, 1, 0, true, 0, 0, 19},       {PLAYER_NORMAL, 1, 0, true, 0, 0, 5},
        {PLAYER_NORMAL, 2, 4, true, 0, 0, 9},      {PLAYER_NORMAL, 1, 0, false, 0, 0, 10},
        {PLAYER_NORMAL, 1, 4, false, 0, 0, 14},    {PLAYER_NORMAL, 1, 6, true, 0, 0, 15},
        {PLAYER_NORMAL, 1, 7, false, 0, 0, 16},    {PLAYER_NORMAL, 1, 8, false, 0, 0, 17},
        {PLAYER_RECOVERING, 1, 9, true, 0, 0, 18}, {PLAYER_NORMAL, 0, 0, false, 0, 0, 3},
        {PLAYER_NORMAL, 0, 0, true, 0, 1, 0},      {PLAYER_NORMAL, 0, 0, true, -3, 0, 1},
        {PLAYER_NORMAL, 0, 0, true, 8.5, 0, 1},    {PLAYER_NORMAL, 0, 0, true, -9, 0, 2},
        {PLAYER_NORMAL, 0, 0, true, 2.5, 2, 2},  // slowing below 3: unchanged
        {PLAYER_NORMAL, 0, 0, true, 0.5, 1, 1},
    };
    // The rows share one fixture, so each input is set again for every row and nothing leaks from
    // the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        player.state = c.state;
        attack_box.active = c.active;
        attack_box.kind = c.kind;
        player.on_ground = c.on_ground;
        player.vx = c.vx;
        player.motion = c.before;
        PlayerChooseMotion();
        EXPECT_EQ(player.motion, c.expected);
    }
}

// Frames count down from the last one. Standing (motion 0) holds each for 10 ticks: timer 10 gives
// 3 - 1 = 2, 39 gives 0, and 40 wraps to 3.
TEST_F(HeroineTest, FrameChoiceRunsEachSheetRightToLeft) {
    struct Case {
        int motion;
        // Drives motions 0 to 3 and 19; the attack motions follow the attack frame instead, as the
        // row for motion 5 with both at 15 shows.
        int t;  // state_timer
        int a;  // attack frame
        int facing;
        int frame;
        // Ten pixels towards her facing for motions 5 to 9, and 0 for the others in the table.
        int x_offset;
    };
    // Rows come in pairs around a change: motion 18 has six frames of 3 ticks, so attack frame 17
    // gives 0 and 18 starts again at 5.
    const Case cases[] = {
        {0, 0, 0, 1, 3, 0},   {0, 10, 0, 1, 2, 0},  {0, 39, 0, 1, 0, 0},  {0, 40, 0, 1, 3, 0},
        {1, 0, 0, 1, 5, 0},   {1, 29, 0, 1, 0, 0},  {1, 35, 0, 1, 4, 0},  {2, 19, 0, 1, 0, 0},
        {3, 5, 0, 0, 2, 0},   {19, 15, 0, 0, 0, 0}, {5, 0, 0, 1, 3, 10},  {5, 15, 15, 0, 0, -10},
        {6, 0, 4, 0, 2, -10}, {6, 0, 16, 1, 0, 10}, {7, 0, 19, 1, 0, 10}, {8, 0, 5, 1, 2, 10},
        {8, 0, 20, 1, 0, 10}, {9, 0, 19, 1, 0, 10}, {9, 0, 20, 1, 3, 10}, {9, 0, 23, 0, 3, -10},
        {9, 0, 24, 1, 0, 10}, {10, 0, 12, 1, 0, 0}, {11, 0, 16, 1, 0, 0}, {12, 0, 14, 0, 1, 0},
        {14, 0, 21, 1, 0, 0}, {15, 0, 4, 1, 3, 0},  {15, 0, 5, 1, 2, 0},  {15, 0, 29, 1, 1, 0},
        {15, 0, 30, 1, 0, 0}, {16, 0, 19, 1, 0, 0}, {17, 0, 0, 1, 3, 0},  {17, 0, 11, 1, 0, 0},
        {17, 0, 12, 1, 3, 0}, {18, 0, 0, 1, 5, 0},  {18, 0, 17, 1, 0, 0}, {18, 0, 18, 0, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "motion " << c.motion << " t " << c.t << " a " << c.a);
        player.motion = c.motion;
        player.state_timer = c.t;
        attack_box.frame = c.a;
        player.facing = static_cast<unsigned char>(c.facing);
        const BodyFrame body = PlayerBodyFrame();
        EXPECT_EQ(body.frame, c.frame);
        EXPECT_EQ(body.x_offset, c.x_offset);
    }
    // Motion 4 has no sheet, so the frame is -1 and not a valid index.
    player.motion = 4;
    EXPECT_EQ(PlayerBodyFrame().frame, -1);
}

}  // namespace
