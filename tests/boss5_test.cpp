// The fifth boss: its flights, the corner shots and the aimed shot, the pillar and the shake.
#include "bosses/boss5.h"

#include <cmath>

#include "boss_fixture.h"
#include "effects/effects.h"
#include "platform/kit.h"

namespace {

// The boss starts at the right, above the heroine, with ignore_terrain set so that the flights
// move it by its speed alone. The helpers below pick a seed that gives a wanted random draw, so
// each random branch is reached by the action's own draw.
class Boss5Test : public BossActionTest {
   protected:
    void SetUp() override {
        BossActionTest::SetUp();
        Place(700, 204, 200, 420);
        boss.ignore_terrain = 1;
    }
    // What the kit's generator gives as draw number n (from 0) of RandInt(max) after the seed.
    static int NthDraw(uint64_t seed, int n, int max) {
        KitSeedRandom(seed);
        // The skipped draws use the same max as the one wanted, just as the action draws them.
        for (int i = 0; i < n; ++i) RandInt(max);
        const int r = RandInt(max);
        // Seeded again so that the caller finds the generator at the start of the seed, not n + 1
        // draws into it.
        KitSeedRandom(seed);
        return r;
    }
    // A fresh world with the flying boss at (x, y) and the first seed whose draw number n of
    // RandInt(max) is `want`.
    static void FlyingBossWithDraw(int n, int max, int want, double x, double y) {
        // RandInt(max) includes max, so `want` must lie in 0..max; with any other value this
        // search would not end.
        uint64_t seed = 1;
        while (NthDraw(seed, n, max) != want) ++seed;
        WorldReset();
        boss.ignore_terrain = 1;
        boss.state = BOSS_FIGHTING;
        boss.x = x;
        boss.y = y;
        // Seeded last, after the reset, so that draw number 0 is the first one the action itself
        // makes.
        KitSeedRandom(seed);
    }
};

// Radians of bob per frame. 65 of them make 6.28318526, just short of a full turn, so the phase
// has to restart at frame 65 to match: frame 70 equals frame 5 within 1e-12, which an ever-growing
// phase would miss by some 1e-8.
constexpr double kBob = 0.09666438861538461;

TEST_F(Boss5Test, HoverDashBobsTowardTheHeroineAndSlowsDown) {
    Frame(Boss5HoverDash);
    EXPECT_EQ(action_length, 130);
    EXPECT_EQ(boss.vy, 2) << "frame 0 bobs at cos 0";
    EXPECT_EQ(boss.vx, 0);
    // RunTo stops with the named frame still to be played, and the next Frame plays it. Checks
    // between the two see the state that the frame before left.
    RunTo(Boss5HoverDash, 20);
    Frame(Boss5HoverDash);
    EXPECT_EQ(boss.pose, POSE_FLY_LEVEL);
    EXPECT_EQ(boss.facing, 0);
    EXPECT_EQ(boss.vx, -9);
    EXPECT_NEAR(boss.vy, 2 * std::cos(20 * kBob), 1e-12);
    RunTo(Boss5HoverDash, 70);
    Frame(Boss5HoverDash);
    EXPECT_NEAR(boss.vy, 2 * std::cos(5 * kBob), 1e-12) << "the bob repeats every 65 frames";
    RunTo(Boss5HoverDash, 110);
    EXPECT_NEAR(boss.vx, -9 * std::pow(0.8, 20), 1e-9) << "twenty slowing frames 90 to 109";
    // Twenty cuts to 0.8 still leave about -0.10 of the -9, so the boss rests only because frame
    // 110 sets the speed to exactly 0.
    Frame(Boss5HoverDash);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);

    WorldReset();
    boss.ignore_terrain = 1;
    boss.state = BOSS_FIGHTING;
    boss.x = 100;
    player.x = 600;
    RunTo(Boss5HoverDash, 20);
    Frame(Boss5HoverDash);
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.vx, 9);
}

TEST_F(Boss5Test, SweepLeavesThroughTheTopAndReentersFromTheDrawnSide) {
    // Seeds whose frame-90 draw (the 91st RandInt(1) of the action) is 0 and 1.
    for (int want = 0; want <= 1; ++want) {
        // Draws are numbered from 0 and the sweep makes one on every frame, used or not, so the
        // draw of frame 90 is number 90. Drawing only where the side is needed would change which
        // seeds fit.
        FlyingBossWithDraw(90, 1, want, 700, 204);
        player.x = 200;
        Frame(Boss5Sweep);
        EXPECT_EQ(action_length, 240);
        RunTo(Boss5Sweep, 20);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.pose, POSE_FLY_RISE);
        EXPECT_EQ(boss.vy, -15);
        RunTo(Boss5Sweep, 80);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.vy, 0);
        // Frame moves the boss after the action has set its speed: frames 20 to 79 each move it,
        // and frame 80 stops it before a 61st step. 204 - 900 puts it at -696, far above the
        // screen.
        EXPECT_EQ(boss.y, 204 - 60 * 15) << "60 frames up at 15";
        RunTo(Boss5Sweep, 90);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.pose, POSE_FLY_LEVEL);
        EXPECT_EQ(boss.facing, want);
        EXPECT_EQ(boss.vx, want == 1 ? 15 : -15);
        // Drawn 1, it is placed at -100 and seen at -85; drawn 0, it is placed at 900 and seen at
        // 885.
        EXPECT_EQ(boss.x, (want == 1 ? -100 : 900) + boss.vx) << "placed, then moved once";
        EXPECT_EQ(boss.y, 400);
        RunTo(Boss5Sweep, 150);
        // Twenty cuts to 0.9 leave about 1.8 of the 15 while the climb builds up to -16. Frame 150
        // then drops vx at once and adds a last -0.4 to vy.
        EXPECT_NEAR(boss.vx, (want == 1 ? 15 : -15) * std::pow(0.9, 20), 1e-9);
        EXPECT_NEAR(boss.vy, -0.8 * 20, 1e-9);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.pose, POSE_FLY_RISE);
        EXPECT_EQ(boss.vx, 0);
        EXPECT_NEAR(boss.vy, -16.4, 1e-9);
        RunTo(Boss5Sweep, 160);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.pose, POSE_STAND);
        EXPECT_EQ(boss.vy, 0);
        RunTo(Boss5Sweep, 180);
        // Read before the frame is played, because that frame works out the speed from this
        // position and then moves the boss. The speed then stays, so 30 equal steps end on the
        // target.
        const double x180 = boss.x, y180 = boss.y;
        const double target = player.x > x180 ? 60 : 740;
        Frame(Boss5Sweep);
        EXPECT_NEAR(boss.vx, (target - x180) / 30, 1e-9);
        EXPECT_NEAR(boss.vy, (300 - y180) / 30, 1e-9);
        RunTo(Boss5Sweep, 210);
        EXPECT_NEAR(boss.x, target, 1e-6) << "30 frames to the side away from the heroine";
        EXPECT_NEAR(boss.y, 300, 1e-6);
        Frame(Boss5Sweep);
        EXPECT_EQ(boss.vx, 0);
        EXPECT_EQ(boss.vy, 0);
        RunTo(Boss5Sweep, 239);
        Frame(Boss5Sweep);
        EXPECT_EQ(action_active, 0);
    }
}

TEST_F(Boss5Test, CornerShotsFlyToTheDrawnCornerAndFireFiveTimes) {
    // Indexed by the draw, so the order matters: 0 is upper left, then clockwise. The two upper
    // corners use the high shooting pose and the two lower ones the low pose.
    struct Corner {
        double x, y;
        int pose;
    } corners[4] = {
        {100, 100, POSE_SHOOT_HIGH},
        {700, 100, POSE_SHOOT_HIGH},
        {700, 400, POSE_SHOOT_LOW},
        {100, 400, POSE_SHOOT_LOW},
    };
    for (int want = 0; want < 4; ++want) {
        // The corner is the action's very first draw, made on frame 0, hence draw number 0 of
        // RandInt(3).
        FlyingBossWithDraw(0, 3, want, 430, 250);
        player.x = 400;
        player.y = 420;
        Frame(Boss5CornerShots);
        EXPECT_EQ(action_length, 420);
        EXPECT_EQ(boss.pose, POSE_FLY_LEVEL);
        RunTo(Boss5CornerShots, 60);
        EXPECT_NEAR(boss.x, corners[want].x, 1e-9) << want;
        EXPECT_NEAR(boss.y, corners[want].y, 1e-9) << want;
        Frame(Boss5CornerShots);
        EXPECT_EQ(boss.vx, 0);
        EXPECT_EQ(boss.pose, POSE_STAND);
        int shots = 0;
        for (int f = 61; f < 420; ++f) {
            Frame(Boss5CornerShots);
            if (sound_requests[23] == 1) {
                ++shots;
                // `shots` already counts this one, so the five fall on frames 90, 150, 210, 270
                // and 330.
                EXPECT_EQ(f, 90 + 60 * (shots - 1));
                EXPECT_EQ(boss.pose, corners[want].pose);
                EXPECT_EQ(special_kind, 3);
                // A special begun on frame 90 has counted to 30 after frame 119, well before the
                // next shot on frame 150.
                EXPECT_EQ(special_duration, 30);
                // The counter has to start at 0, since Boss5AimedShot fires on that count and not
                // on 1.
                EXPECT_EQ(special_counter, 0);
                EXPECT_EQ(special_active, 1);
            }
            if (f >= 90 && f < 390) {
                // He turns to her on every frame of the volley, not just when firing: with her at
                // x 400, he faces right in the left corners and left in the right ones.
                EXPECT_EQ(boss.facing, player.x > boss.x ? 1 : 0);
            }
            // The special counts its 30 frames after each step, as the fight runs it.
            if (special_active > 0 && ++special_counter >= special_duration) special_active = 0;
        }
        EXPECT_EQ(shots, 5);
        EXPECT_EQ(boss.pose, POSE_STAND);
        EXPECT_EQ(action_active, 0);
    }
}

TEST_F(Boss5Test, AimedShotLeavesOnceAtTheStartOfItsSpecial) {
    boss.x = 700;
    boss.y = 100;
    boss.facing = 0;
    player.x = 400;
    player.y = 500;
    // With slot 0 taken, the shot must go into slot 1, the first free one.
    special_objects[0].state = 1;  // a shot already flying
    special_counter = 0;
    Boss5AimedShot();
    const SpecialObject& s = special_objects[1];
    EXPECT_EQ(s.state, 1);
    // From (700, 100) to (400, 500) is 300 left and 400 down; y grows downward, so the angle is
    // about 2.21 radians.
    EXPECT_DOUBLE_EQ(s.heading, std::atan2(400.0, -300.0));
    EXPECT_EQ(s.angle, s.heading);
    EXPECT_EQ(s.x, 700);
    EXPECT_EQ(s.y, 100);
    EXPECT_EQ(s.box.left, 684);
    EXPECT_EQ(s.box.top, 84);
    EXPECT_EQ(s.box.right, 716);
    EXPECT_EQ(s.box.bottom, 116);
    EXPECT_EQ(s.w, 32);
    EXPECT_EQ(s.h, 32);
    EXPECT_EQ(s.sprite, 0);
    EXPECT_EQ(s.lifetime, 2000);
    EXPECT_EQ(s.alpha, 200);
    EXPECT_EQ(s.blend, 1);
    EXPECT_EQ(s.scale, 1);
    EXPECT_EQ(s.speed, 9);
    // The shot's motion is stored as heading and speed; firing leaves vx at 0.
    EXPECT_EQ(s.vx, 0);
    special_counter = 1;
    Boss5AimedShot();
    EXPECT_EQ(special_objects[2].state, 0) << "one shot per special";
    for (SpecialObject& o : special_objects) o.state = 1;
    special_counter = 0;
    Boss5AimedShot();  // a full pool: nothing is overwritten
    // A fired shot gets speed 9, so a speed still 0 in this slot shows that it was not written.
    EXPECT_EQ(special_objects[5].speed, 0);
}

TEST_F(Boss5Test, PillarFlightLeavesTheScreenAndDropsThePillarOnTheHeroine) {
    boss.x = 400;
    boss.y = 100;
    Frame(Boss5Pillar);
    EXPECT_EQ(action_length, 1150);
    EXPECT_EQ(boss.pose, POSE_FLY_LEVEL);
    // A thirtieth of the way to (700, 400) from (400, 100): 300 / 30 on both axes.
    EXPECT_EQ(boss.vx, 10);
    EXPECT_EQ(boss.vy, 10);
    Frame(Boss5Pillar);
    EXPECT_DOUBLE_EQ(boss.vx, (700 - 410) / 30.0) << "a thirtieth of what is left, every frame";
    RunTo(Boss5Pillar, 30);
    Frame(Boss5Pillar);
    // Steps that shrink with the distance never arrive: after 30 of them about 108 of the 300
    // pixels are left, and frame 30 simply stops the boss there.
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    RunTo(Boss5Pillar, 90);
    Frame(Boss5Pillar);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[18], 1);
    RunTo(Boss5Pillar, 270);
    Frame(Boss5Pillar);
    EXPECT_EQ(sound_requests[36], 1);
    EXPECT_EQ(boss.vy, -20);
    EXPECT_EQ(boss.pose, POSE_FLY_RISE);
    RunTo(Boss5Pillar, 330);
    Frame(Boss5Pillar);
    EXPECT_EQ(boss.y, -100);
    EXPECT_EQ(boss.vy, 0);
    RunTo(Boss5Pillar, 350);
    player.x = 321;
    Frame(Boss5Pillar);
    EXPECT_EQ(sound_requests[35], 1);
    EXPECT_EQ(boss.x, 321);
    // A reference into the pool, so the checks below follow the live pillar. It is made on frame
    // 350, so its age is the action frame less 350.
    const BossObject& p = boss_objects[0];
    EXPECT_EQ(p.alive, 1);
    EXPECT_EQ(p.x, 321);
    EXPECT_EQ(p.y, 300);
    EXPECT_EQ(p.h, 700);
    EXPECT_EQ(p.w, 0);
    EXPECT_EQ(p.lifetime, 620);
    EXPECT_EQ(p.hidden, 1);
    EXPECT_EQ(p.sprite, 1);
    EXPECT_EQ(p.style, 1);
    // Created with width 0, the box is a line at her x, while its height is already full: 300 -
    // 350 to 300 + 350.
    EXPECT_EQ(p.box.left, 321);
    EXPECT_EQ(p.box.right, 321);
    EXPECT_EQ(p.box.top, -50);
    EXPECT_EQ(p.box.bottom, 650);
    EXPECT_GE(p.alpha, 100) << "the pillar step already flickered it";
    EXPECT_LE(p.alpha, 250);

    RunTo(Boss5Pillar, 470);
    Frame(Boss5Pillar);  // age 120
    EXPECT_EQ(sound_requests[34], 1);
    EXPECT_EQ(p.w, 5);
    // The box grows evenly to both sides of x: 321 - 5 / 2.
    EXPECT_EQ(p.box.left, 318.5);
    RunTo(Boss5Pillar, 590);
    EXPECT_EQ(p.w, 600) << "120 frames of 5";
    Frame(Boss5Pillar);  // age 240: the hold
    EXPECT_EQ(shake_on, 1);
    EXPECT_EQ(shake_amplitude, 5);
    EXPECT_EQ(shake_duration, 360);
    // Ages 241 to 499: the width sways around 600, and the box has to keep up with it on each
    // frame.
    for (int f = 591; f < 850; ++f) {
        EXPECT_GE(p.w, 590);
        EXPECT_LT(p.w, 610.0001);
        EXPECT_DOUBLE_EQ(p.box.right - p.box.left, p.w);
        Frame(Boss5Pillar);
    }
    const double held = p.w;  // the last width of the hold, at age 499
    RunTo(Boss5Pillar, 969);
    Frame(Boss5Pillar);  // age 619: the last of 120 narrowing frames
    // 120 frames of 5 take off 600 whatever width the hold ended with, so the last width can fall
    // a little to either side of 0.
    EXPECT_NEAR(p.w, held - 600, 1e-9);
    EXPECT_EQ(p.alive, 1);
    Frame(Boss5Pillar);  // age 620: gone
    EXPECT_EQ(p.alive, 0);
    RunTo(Boss5Pillar, 980);
    Frame(Boss5Pillar);
    EXPECT_EQ(boss.pose, POSE_STAND);
    // Speed for 100 equal steps, frames 980 to 1079, from (321, -100) to (100, 300).
    EXPECT_DOUBLE_EQ(boss.vx, (100 - 321) / 100.0);
    EXPECT_DOUBLE_EQ(boss.vy, (300 + 100) / 100.0);
    RunTo(Boss5Pillar, 1080);
    EXPECT_NEAR(boss.x, 100, 1e-9);
    EXPECT_NEAR(boss.y, 300, 1e-9);
    Frame(Boss5Pillar);
    EXPECT_EQ(boss.vx, 0);
    RunTo(Boss5Pillar, 1149);
    Frame(Boss5Pillar);
    EXPECT_EQ(action_active, 0);
}

TEST_F(Boss5Test, PillarStartsTheShakeOnlyWhileNoneRuns) {
    struct Case {
        int on, timer, amplitude, duration;  // the shake before age 240
        int want_timer, want_amplitude, want_duration;
    } cases[] = {
        {0, 361, 5, 360, 0, 5, 360},    // an ended shake: a fresh one
        {1, 100, 3, 200, 100, 3, 200},  // one running: left alone
    };
    for (const Case& c : cases) {
        WorldReset();
        boss.ignore_terrain = 1;
        boss_objects[0].alive = 1;
        boss_objects[0].lifetime = 620;
        // Placed straight at the age that starts the shake, so a single step decides the case.
        boss_objects[0].age = 240;
        boss_objects[0].h = 700;
        shake_on = c.on;
        shake_timer = c.timer;
        shake_amplitude = c.amplitude;
        shake_duration = c.duration;
        Boss5PillarStep();
        EXPECT_EQ(shake_on, 1);
        EXPECT_EQ(shake_timer, c.want_timer);
        EXPECT_EQ(shake_amplitude, c.want_amplitude);
        EXPECT_EQ(shake_duration, c.want_duration);
    }
    // Only age 240 starts it.
    WorldReset();
    boss.ignore_terrain = 1;
    boss_objects[0].alive = 1;
    // The pillar lives 380 frames from age 240, longer than the 360 of its shake. If later ages
    // could start one too, a second shake would follow the first.
    boss_objects[0].age = 241;
    Boss5PillarStep();
    EXPECT_EQ(shake_on, 0);
}

TEST_F(Boss5Test, ShrunkPastZeroThePillarBoxTouchesNothing) {
    boss_objects[0].alive = 1;
    boss_objects[0].x = 300;
    boss_objects[0].y = 300;
    boss_objects[0].h = 700;
    boss_objects[0].w = 3;  // the hold ended at 598
    boss_objects[0].age = 619;
    Boss5PillarStep();
    // A width of -2 puts the left edge at 300 + 1 and the right edge at 300 - 1, so the box is
    // inside out and no x lies within it.
    EXPECT_EQ(boss_objects[0].w, -2);
    EXPECT_GT(boss_objects[0].box.left, boss_objects[0].box.right);
    EXPECT_EQ(boss_objects[0].box.top, -50);
    EXPECT_EQ(boss_objects[0].box.bottom, 650);
}

TEST_F(Boss5Test, ChooserSendsSevenDrawsInTenToThePillar) {
    // Forced draws entered at frame 20, where each action shows itself.
    struct Case {
        int type;
        int pose;
    } cases[] = {
        {0, POSE_FLY_LEVEL},  // the dash
        {1, POSE_FLY_RISE},   // the sweep
        {2, -1},              // the corner shots: still flying to the corner
        {3, POSE_FLY_LEVEL},
        {4, POSE_FLY_LEVEL},
        {5, POSE_FLY_LEVEL},
        {6, POSE_FLY_LEVEL},
        {7, POSE_FLY_LEVEL},
        {8, POSE_FLY_LEVEL},
        {9, POSE_FLY_LEVEL},  // the pillar
    };
    for (const Case& c : cases) {
        WorldReset();
        Place(400, 100, 100, 420);
        // A value no action sets, so that an action which leaves the pose alone on this frame can
        // be told apart.
        boss.pose = -1;
        // Entered past frame 0, where an action sets its own length, so the 5000 stays and the
        // action cannot end here.
        Force(c.type, 5000, 20);
        Boss5Choose();
        EXPECT_EQ(boss.pose, c.pose) << c.type;
        // The dash and the pillar share a pose on this frame, so their speeds have to tell them
        // apart.
        if (c.type == 0) {
            EXPECT_EQ(boss.vx, -9);
        }
        if (c.type == 1) {
            EXPECT_EQ(boss.vy, -15);
        }
        if (c.type >= 3) {
            // The pillar flight works out its speed anew from the present position, so even when
            // entered at frame 20 it gives 10 on both axes.
            EXPECT_EQ(boss.vx, (700 - 400) / 30.0) << "the pillar flight to (700, 400)";
            EXPECT_EQ(boss.vy, (400 - 100) / 30.0);
        }
    }
}

}  // namespace
