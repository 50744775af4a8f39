// The fourth boss: its runs and hops, the ball and chain, the throw, the swing and the catch.
#include "bosses/boss4.h"

#include <cmath>

#include "boss_fixture.h"

namespace {

class Boss4Test : public BossActionTest {
   protected:
    void SetUp() override {
        BossActionTest::SetUp();
        Place(700, 404, 200, 420);
    }
};

TEST_F(Boss4Test, RunCrossesTowardTheFarSideThenFacesTheHeroine) {
    struct Case {
        double x;
        int facing;
        double vx;
    } cases[] = {
        {700, 0, -3},  // right half: runs left
        {400, 1, 3},   // exactly the middle counts as the left half
        {100, 1, 3},
    };
    for (const Case& c : cases) {
        WorldReset();
        boss.state = BOSS_FIGHTING;
        boss.x = c.x;
        boss.y = 404;
        boss.vx = 5;
        player.x = 200;
        Frame(Boss4Run);
        EXPECT_EQ(action_length, 250);
        EXPECT_EQ(boss.vx, 0);
        EXPECT_EQ(boss.pose, POSE_STAND);
        RunTo(Boss4Run, 30);
        Frame(Boss4Run);
        EXPECT_EQ(boss.facing, c.facing) << c.x;
        EXPECT_EQ(boss.vx, c.vx) << c.x;
        EXPECT_EQ(boss.pose, POSE_RUN);
        RunTo(Boss4Run, 229);
        Frame(Boss4Run);
        EXPECT_EQ(boss.vx, c.vx) << "still running at frame 229";
        Frame(Boss4Run);  // frame 230
        EXPECT_EQ(boss.vx, 0);
        EXPECT_EQ(boss.pose, POSE_STAND);
        EXPECT_EQ(boss.facing, c.x < 200 ? 1 : 0) << "turned to the heroine at x 200";
        RunTo(Boss4Run, 249);
        Frame(Boss4Run);
        EXPECT_EQ(action_active, 0) << "250 frames in all";
    }
}

TEST_F(Boss4Test, HopLeapsAtTheHeroineAndStandsOnceLanded) {
    player.x = 900;  // right of the boss
    Frame(Boss4Hop);
    EXPECT_EQ(action_length, 140);
    EXPECT_EQ(boss.facing, 1);
    RunTo(Boss4Hop, 30);
    Frame(Boss4Hop);
    EXPECT_EQ(boss.hopping, 1);
    EXPECT_EQ(boss.vy, -20);
    EXPECT_EQ(boss.vx, 3.75);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    EXPECT_EQ(sound_requests[28], 1);
    Frame(Boss4Hop);  // frame 31, still in the air
    EXPECT_EQ(boss.vx, 3.75);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    boss.hopping = 0;  // the landing
    Frame(Boss4Hop);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    RunTo(Boss4Hop, 110);
    player.x = 100;
    boss.vx = 2;
    Frame(Boss4Hop);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.facing, 0) << "turns to the heroine again at frame 110";

    WorldReset();  // the other way
    boss.state = BOSS_FIGHTING;
    boss.x = 700;
    player.x = 700;  // equal x counts as left
    RunTo(Boss4Hop, 30);
    Frame(Boss4Hop);
    EXPECT_EQ(boss.vx, -3.75);
}

TEST_F(Boss4Test, ThrowCreatesBallAndChainSpinsHurlsHoldsAndPullsBack) {
    Frame(Boss4BallThrow);
    EXPECT_EQ(action_length, 380);
    RunTo(Boss4BallThrow, 30);
    Frame(Boss4BallThrow);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[31], 1);
    const BossObject& ball = boss_objects[0];
    const BossObject& chain = boss_objects[1];
    EXPECT_EQ(ball.alive, 1);
    EXPECT_EQ(ball.sprite, 1);
    EXPECT_EQ(ball.lifetime, 3000);
    EXPECT_EQ(ball.x, 700);
    EXPECT_EQ(ball.y, 324);
    EXPECT_EQ(ball.box.left, 668);
    EXPECT_EQ(ball.box.top, 292);
    EXPECT_EQ(ball.box.right, 732);
    EXPECT_EQ(ball.box.bottom, 356);
    EXPECT_EQ(ball.w, 64);
    EXPECT_EQ(ball.style, 0);
    EXPECT_EQ(ball.vx, 20) << "spin at age 0: cos 0";
    EXPECT_EQ(ball.vy, 0.5);
    EXPECT_EQ(chain.alive, 1);
    EXPECT_EQ(chain.sprite, 2);
    EXPECT_EQ(chain.lifetime, 1000);
    EXPECT_EQ(chain.x, 670) << "30 pixels on the left of a boss facing left";
    EXPECT_EQ(chain.y, 389) << "15 above the centre";
    EXPECT_EQ(chain.box.left, 0);
    EXPECT_EQ(chain.box.right, 0) << "the chain never hurts";
    EXPECT_NEAR(chain.length, std::sqrt(30.0 * 30 + 65 * 65), 1e-9);
    EXPECT_NEAR(chain.angle, std::atan2(-65.0, 30.0), 1e-12);

    RunTo(Boss4BallThrow, 40);
    Frame(Boss4BallThrow);  // age 10: half a sway, cos(pi)
    EXPECT_NEAR(ball.vx, -20, 1e-6);
    EXPECT_NEAR(ball.vy, -0.5, 1e-6);

    RunTo(Boss4BallThrow, 210);
    Frame(Boss4BallThrow);  // age 180: nine whole sways bring the ball back where it was made
    EXPECT_EQ(ball.age, 180);
    // (Not exactly: the sway's step is a tenth of a pi cut short, a drift of a few 1e-5.)
    EXPECT_NEAR(ball.x, 700, 1e-3);
    EXPECT_NEAR(ball.y, 324, 1e-3);
    EXPECT_EQ(boss.pose, POSE_THROW);
    EXPECT_EQ(sound_requests[33], 1);
    const double hyp = std::sqrt(500.0 * 500 + 96 * 96);  // toward the heroine at (200, 420)
    EXPECT_NEAR(ball.vx, -500 / hyp * 15, 1e-5);
    EXPECT_NEAR(ball.vy, 96 / hyp * 15, 1e-5);
    player.x = 800;  // later moves of the heroine do not steer it
    RunTo(Boss4BallThrow, 250);
    Frame(Boss4BallThrow);  // age 220: 40 frames at 15 pixels
    EXPECT_NEAR(ball.x, 700 - 600 * 500 / hyp, 1e-3);
    EXPECT_NEAR(ball.y, 324 + 600 * 96 / hyp, 1e-3);
    EXPECT_EQ(ball.vx, 0);
    EXPECT_EQ(ball.vy, 0);
    EXPECT_NEAR(chain.length, std::hypot(ball.x - 670, ball.y - 389), 1e-9) << "the chain follows";

    // A hit zone left from elsewhere: the catch clears it too.
    boss_objects[10].alive = 1;
    boss_objects[10].lifetime = 5000;
    RunTo(Boss4BallThrow, 310);
    Frame(Boss4BallThrow);  // age 280: pulled back along the line to the boss
    const double bx = 700 - 600 * 500 / hyp, by = 324 + 600 * 96 / hyp;
    const double d0 = std::hypot(700 - bx, 404 - by);
    EXPECT_NEAR(ball.vx, (700 - bx) / d0 * 0.5, 1e-6);
    EXPECT_NEAR(ball.vy, (404 - by) / d0 * 0.5, 1e-6);
    // After m pulls it has come 0.25 m (m + 1) nearer: inside 80 pixels first at m = 45.
    RunTo(Boss4BallThrow, 354);
    Frame(Boss4BallThrow);
    EXPECT_EQ(LiveBossObjects(), 3) << "not yet within 80 pixels at frame 354";
    Frame(Boss4BallThrow);  // frame 355
    EXPECT_EQ(LiveBossObjects(), 0) << "the catch clears the whole pool";
    EXPECT_EQ(boss_objects[10].lifetime, 0) << "cleared to all zero";
    RunTo(Boss4BallThrow, 360);
    Frame(Boss4BallThrow);
    EXPECT_EQ(boss.pose, POSE_STAND);
}

TEST_F(Boss4Test, SwingSweepsAndLoopsTheBallThenPullsItIn) {
    boss.facing = 1;
    player.x = 900;
    RunTo(Boss4BallSwing, 30);
    Frame(Boss4BallSwing);
    EXPECT_EQ(action_length, 650);
    const BossObject& ball = boss_objects[0];
    const BossObject& chain = boss_objects[1];
    EXPECT_EQ(chain.x, 730) << "30 pixels on the right of a boss facing right";
    EXPECT_EQ(chain.y, 394) << "10 above the centre";
    EXPECT_EQ(ball.mirror, 1);
    RunTo(Boss4BallSwing, 210);
    Frame(Boss4BallSwing);  // age 180
    EXPECT_EQ(boss.pose, POSE_SWING);
    EXPECT_EQ(sound_requests[33], 1);
    EXPECT_EQ(ball.vx, 10);
    // (180 - 310) rem 90 = -40: the loop starts downward.
    EXPECT_NEAR(ball.vy, -15 * std::sin(-40 * 0.06981316955555555), 1e-12);
    EXPECT_GT(ball.vy, 0);
    RunTo(Boss4BallSwing, 264);
    Frame(Boss4BallSwing);  // age 234
    EXPECT_EQ(ball.vx, 10);
    Frame(Boss4BallSwing);  // age 235: the first turn
    EXPECT_EQ(ball.vx, -10);
    EXPECT_NEAR(ball.vy, -15 * std::sin(-75 * 0.06981316955555555), 1e-12);
    RunTo(Boss4BallSwing, 325);
    Frame(Boss4BallSwing);  // age 295: the second turn
    EXPECT_EQ(ball.vx, 10);
    RunTo(Boss4BallSwing, 350);
    Frame(Boss4BallSwing);  // age 320: r = 10
    EXPECT_NEAR(ball.vy, -15 * std::sin(10 * 0.06981316955555555), 1e-12);

    RunTo(Boss4BallSwing, 510);
    boss_objects[0].x = 700 + 300;  // put the ball 300 right and 400 below
    boss_objects[0].y = 404 + 400;
    Frame(Boss4BallSwing);
    const double mx = ball.x, my = ball.y;  // where the pull was aimed from
    EXPECT_NEAR(ball.vx, (700 - mx) / std::hypot(700 - mx, 404 - my) * 5, 1e-9);
    EXPECT_NEAR(ball.vy, (404 - my) / std::hypot(700 - mx, 404 - my) * 5, 1e-9);
    EXPECT_EQ(boss.pose, POSE_SWING);
    boss_objects[0].x = 700 + 79;  // within 80 pixels of the centre
    boss_objects[0].y = 404;
    boss_objects[0].vx = 0;
    boss_objects[0].vy = 0;
    Frame(Boss4BallSwing);
    EXPECT_EQ(LiveBossObjects(), 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
}

TEST_F(Boss4Test, EachChainPointsAtTheLastBallInThePool) {
    boss_objects[0] = BossObject{};
    boss_objects[0].alive = 1;
    boss_objects[0].sprite = 2;
    boss_objects[0].x = 100;
    boss_objects[0].y = 100;
    boss_objects[3].alive = 1;
    boss_objects[3].sprite = 1;
    boss_objects[3].x = 100;
    boss_objects[3].y = 0;  // straight up
    boss_objects[7].alive = 1;
    boss_objects[7].sprite = 1;
    boss_objects[7].x = 140;
    boss_objects[7].y = 130;     // 40 right, 30 down
    boss_objects[9].sprite = 1;  // a dead ball is ignored
    boss_objects[9].x = 999;
    Boss4ChainAim();
    EXPECT_EQ(boss_objects[0].length, 50);
    EXPECT_DOUBLE_EQ(boss_objects[0].angle, std::atan2(30.0, 40.0));
}

TEST_F(Boss4Test, FullPoolSkipsTheBallButTheSpinStillBegins) {
    for (BossObject& o : boss_objects) {
        o.alive = 1;
        o.lifetime = 9000;
    }
    RunTo(Boss4BallThrow, 30);
    Frame(Boss4BallThrow);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[31], 1);
    EXPECT_EQ(boss_objects[0].sprite, 0) << "nothing was overwritten";
}

TEST_F(Boss4Test, ChooserEntersTheActionOfEachDraw) {
    // Forced draw, entered at frame 30, where every action shows itself.
    struct Case {
        int type;
        int pose;
        double chain_y;  // 0: no chain
    } cases[] = {
        {0, POSE_RUN, 0},      {1, POSE_CHARGE, 389}, {2, POSE_CHARGE, 389}, {3, POSE_CHARGE, 389},
        {4, POSE_CHARGE, 394}, {5, POSE_CHARGE, 394}, {6, POSE_JUMP, 0},     {7, POSE_JUMP, 0},
        {8, POSE_JUMP, 0},     {9, POSE_JUMP, 0},
    };
    for (const Case& c : cases) {
        WorldReset();
        Place(700, 404, 200, 420);
        Force(c.type, 5000, 30);
        Boss4Choose();
        EXPECT_EQ(boss.pose, c.pose) << c.type;
        EXPECT_EQ(boss_objects[1].y, c.chain_y) << c.type;
        EXPECT_EQ(action_type, c.type) << "a running action keeps its draw";
        EXPECT_EQ(action_frame, 31);
    }
}

TEST_F(Boss4Test, ChooserDrawsOnlyBetweenActions) {
    KitSeedRandom(17);
    const uint64_t before = KitRandomState();
    action_active = 1;
    action_length = 100;
    action_frame = 5;
    action_type = 6;
    Boss4Choose();
    EXPECT_EQ(KitRandomState(), before) << "no draw while an action runs";
    action_active = 0;
    Boss4Choose();
    EXPECT_NE(KitRandomState(), before);
    EXPECT_GE(action_type, 0);
    EXPECT_LE(action_type, 9);
    EXPECT_EQ(action_frame, 1) << "entered and played its frame 0 in the same step";
}

}  // namespace
