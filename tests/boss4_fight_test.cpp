// The fourth boss's ball actions played in whole boss frames with the framework's physics and
// strikes: the one-frame pause of a 20th strike anywhere in an action, and the throw pose's frames.
#include <cmath>
#include <vector>

#include "boss_support.h"
#include "platform/game_math.h"

namespace {

constexpr int kThrow = 1;  // the draws of the two ball actions
constexpr int kSwing = 4;

class Boss4FightTest : public BossTest {
   protected:
    void SetUp() override {
        BossTest::SetUp();
        stage_no = 3;
        BossReset();
        BossSetup4();
        player.x = 200;
        player.y = 420;
    }
    static const BossObject* Ball() {
        for (const BossObject& o : boss_objects)
            if (o.alive > 0 && o.sprite == 1) return &o;
        return nullptr;
    }
};

struct PauseCase {
    int action;  // kThrow or kSwing
    int length;
    int strike_at;  // action frame in which the 20th strike lands, -1 for none: a pause follows
};

// However the pause falls, the ball waits with the action, is released once at her (sound 33),
// turns on time in a swing, comes back and is caught before its action ends.
TEST_F(Boss4FightTest, PauseAnywhereInABallActionKeepsTheBallOnItsSteps) {
    const PauseCase cases[] = {
        {kThrow, 380, -1},   // no pause
        {kThrow, 380, 100},  // in the spin: the ball was a frame older than its action
        {kThrow, 380, 209},  // its age 180 fell in the pause
        {kThrow, 380, 250},  // while it hangs still
        {kThrow, 380, 309},  // its age 280 fell in the pause
        {kSwing, 650, -1},   // no pause
        {kSwing, 650, 100},  // in the spin
        {kSwing, 650, 209},  // its age 180 fell in the pause
        {kSwing, 650, 264},  // its first turn, at age 235, fell in the pause
        {kSwing, 650, 400},  // in the middle of the loops
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.action == kThrow ? "throw" : "swing");
        SCOPED_TRACE(c.strike_at);
        BossReset();
        BossSetup4();
        Force(c.action, c.length);
        int pauses = 0;
        int releases = 0;
        int turns = 0;
        double last_vx = 0;
        while (action_active == 1) {
            if (action_frame == c.strike_at && pauses == 0) {
                boss.hit_count = 19;
                Strike(10);
            }
            const bool pause = boss.state == BOSS_PAUSE;
            const int f = action_frame;
            const BossObject* ball = Ball();
            const BossObject before = ball != nullptr ? *ball : BossObject{};
            Frame();
            if (pause) {
                ++pauses;
                EXPECT_EQ(action_frame, f) << "the action waits";
                ASSERT_NE(ball, nullptr);
                EXPECT_EQ(ball->age, before.age) << "and so does the ball";
                EXPECT_EQ(ball->x, before.x);
                EXPECT_EQ(ball->y, before.y);
            }
            ball = Ball();
            if (sound_requests[33] == 1) {
                ++releases;
                ASSERT_NE(ball, nullptr);
                if (c.action == kThrow) {
                    const double at_her = MathAtan2(player.y - ball->y, player.x - ball->x);
                    EXPECT_EQ(ball->angle, at_her);
                    EXPECT_EQ(ball->vx, MathCos(at_her) * 15);
                    EXPECT_EQ(ball->vy, MathSin(at_her) * 15);
                } else {
                    EXPECT_EQ(ball->vx, -10) << "toward her on the left";
                }
            } else if (c.action == kSwing && releases == 1 && ball != nullptr && action_frame <= 510 &&
                       ball->vx == -last_vx) {
                ++turns;
            }
            if (ball != nullptr) last_vx = ball->vx;
        }
        EXPECT_EQ(pauses, c.strike_at >= 0 ? 1 : 0);
        EXPECT_EQ(releases, 1);
        if (c.action == kSwing) {
            EXPECT_EQ(turns, 5) << "turns at ages 235, 295, 355, 415 and 475";
        }
        EXPECT_EQ(Ball(), nullptr) << "caught before the action ended";
        EXPECT_EQ(boss_objects[1].alive, 0) << "and the chain with it";
    }
}

// Every throw of a fight plays the throw sheet over the same frames of its action.
TEST_F(Boss4FightTest, EveryThrowAnimates) {
    int saved[4];
    for (int i = 0; i < 4; ++i) {
        saved[i] = boss_attack_frames[i];
        boss_attack_frames[i] = 1000 + i;
    }
    std::vector<int> shown[2];
    for (std::vector<int>& throw_frames : shown) {
        Force(kThrow, 380);
        while (action_active == 1) {
            Frame();
            if (boss.pose == POSE_THROW) throw_frames.push_back(BossPoseImage());
        }
    }
    for (int i = 0; i < 4; ++i) boss_attack_frames[i] = saved[i];
    ASSERT_EQ(shown[0].size(), 150u) << "action frames 210 to 359";
    EXPECT_EQ(shown[1], shown[0]);
    for (int frame = 0; frame < 4; ++frame) {
        int count = 0;
        for (int image : shown[1]) count += image == 1000 + frame;
        EXPECT_GT(count, 0) << "the second throw shows frame " << frame;
    }
}

}  // namespace
