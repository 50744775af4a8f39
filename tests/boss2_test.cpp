// The knife thrower of stage 2: the draw of its actions, each action frame by frame, the time stop
// that freezes and frees the heroine, and its two knife specials.
#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

constexpr double kPi = 3.141592653589793;

class Boss2Test : public BossActionTest {
   protected:
    void SetUp() override {
        BossActionTest::SetUp();
        StandOff();
    }
    static void StepTo(int f) { StepThrough(Boss2Choose, f); }
    // A knife of our own at (400, y), heading straight down, as any special might have left it.
    static int PlaceKnife(double y, double speed) {
        const int i = SpecialAlloc();
        if (i < 0) return i;
        special_objects[i] = SpecialObject{};
        special_objects[i].state = 1;
        special_objects[i].x = 400;
        special_objects[i].y = y;
        special_objects[i].speed = speed;
        special_objects[i].heading = kPi / 2;
        special_objects[i].lifetime = 2000;
        return i;
    }
};

// What the boss shows and how it moves after action frame f; the boss is not moved by the test,
// so the speeds are exactly those the action set.
struct Expect {
    int f;
    int pose;
    double vx, vy;
    int ignore_terrain;
    int sound;  // one slot requested in that frame, -1 for none checked
};

TEST_F(Boss2Test, ChooserDrawsTheActionAndItsLength) {
    // Lengths by the draw 0..9: time stop, knife volleys, air knives, dash.
    constexpr int lengths[10] = {600, 600, 300, 300, 120, 120, 120, 120, 120, 120};
    ExpectChooserDraws(Boss2Choose, lengths);
}

TEST_F(Boss2Test, ActionEndsOnItsLastFrameAndTheNextIsDrawnAtOnce) {
    Force(7, 120);
    for (int i = 0; i < 119; ++i) Step(Boss2Choose);
    EXPECT_EQ(action_active, 1);
    Step(Boss2Choose);  // frame 119
    EXPECT_EQ(action_active, 0);
    EXPECT_EQ(action_frame, 120);
    KitSeedRandom(5);
    const int drawn = RandInt(9);
    KitSeedRandom(5);
    Step(Boss2Choose);
    EXPECT_EQ(action_type, drawn);
    EXPECT_EQ(action_frame, 1);
}

TEST_F(Boss2Test, TimeStopFrameByFrame) {
    // The heroine stands to the left: every sideways speed is negative and the boss faces left.
    const std::vector<Expect> rows = {
        {0, POSE_STAND, 0, 0, 0, -1},      {50, POSE_CHARGE, 0, 0, 0, 18},
        {180, POSE_GUARD, 0, 0, 0, 20},    {200, POSE_JUMP, -5, -40, 0, 28},
        {210, POSE_ATTACK_B, 0, 0, 1, 19}, {230, POSE_JUMP, -5, 12, 0, 28},
        {255, POSE_JUMP, -20, 12, 0, -1},  {260, POSE_JUMP, -20, -20, 0, 28},
        {270, POSE_ATTACK_B, 0, 0, 1, 19}, {290, POSE_JUMP, -20, 12, 0, 28},
        {315, POSE_STAND, 0, 12, 0, -1},   {330, POSE_JUMP, 0, -30, 0, 28},
        {340, POSE_ATTACK_B, 0, 0, 1, 19}, {360, POSE_JUMP, -20, 12, 0, 28},
        {385, POSE_STAND, 0, 12, 0, -1},   {400, POSE_JUMP, 0, -20, 0, 28},
        {410, POSE_ATTACK_B, 0, 0, 1, 19}, {420, POSE_DASH, -5, 0, 1, 26},
        {430, POSE_JUMP, -5, 12, 0, 28},   {454, POSE_STAND, 0, 12, 0, -1},
    };
    Force(0, 600);
    for (const Expect& e : rows) {
        StepTo(e.f);
        EXPECT_EQ(boss.pose, e.pose) << e.f;
        EXPECT_EQ(boss.vx, e.vx) << e.f;
        EXPECT_EQ(boss.vy, e.vy) << e.f;
        EXPECT_EQ(boss.ignore_terrain, e.ignore_terrain) << e.f;
        EXPECT_EQ(boss.facing, 0) << e.f;
        if (e.sound >= 0) {
            EXPECT_EQ(sound_requests[e.sound], 1) << e.f;
        }
    }
}

TEST_F(Boss2Test, HoversStartTheHoverSpecialForThirtyFrames) {
    Force(0, 600);
    StepTo(209);
    EXPECT_EQ(special_active, 0);
    StepTo(210);
    EXPECT_EQ(special_active, 1);
    EXPECT_EQ(special_kind, 1);
    EXPECT_EQ(special_duration, 30);
    EXPECT_EQ(special_counter, 1);  // counter 0 ran in the hover's own frame
    StepTo(219);
    EXPECT_EQ(LiveSpecialObjects(), 0);
    StepTo(220);
    EXPECT_EQ(LiveSpecialObjects(), 1);
    StepTo(239);
    EXPECT_EQ(special_active, 0);
    EXPECT_EQ(LiveSpecialObjects(), 8);
    // Every hover plants eight more; none of them moves before the release.
    StepTo(469);
    EXPECT_EQ(LiveSpecialObjects(), 32);
    for (const SpecialObject& knife : special_objects)
        if (knife.state > 0) {
            EXPECT_EQ(knife.speed, 0);
        }
}

TEST_F(Boss2Test, TimeStopFreezesTheHeroineWhateverHerStateAndFreesHerAtFrame470) {
    Force(0, 600);
    StepTo(179);
    EXPECT_EQ(player.state, PLAYER_NORMAL);
    player.state = PLAYER_HURT;
    EXPECT_EQ(LiveEffects(13), 0);
    StepTo(180);
    EXPECT_EQ(player.state, PLAYER_FROZEN);
    EXPECT_EQ(LiveEffects(13), 1);     // the white-out
    player.state = PLAYER_RECOVERING;  // whatever happens meanwhile
    StepTo(469);
    EXPECT_EQ(player.state, PLAYER_RECOVERING);
    StepTo(470);
    EXPECT_EQ(player.state, PLAYER_RECOVERING) << "freed under a short grace";
}

TEST_F(Boss2Test, ReleaseSpeedsUpEveryKnifeWhicheverSpecialMadeIt) {
    Force(0, 600);
    StepTo(469);
    const int thrown = PlaceKnife(300, 12);  // a thrown knife in flight, far from any edge
    ASSERT_GE(thrown, 0);
    StepTo(470);
    for (const SpecialObject& knife : special_objects)
        if (knife.state > 0) {
            EXPECT_EQ(knife.speed, 5.5);
        }
    StepTo(471);
    EXPECT_EQ(special_objects[thrown].speed, 6.0);
    EXPECT_EQ(special_objects[thrown].y, 300 + 5.5 + 6.0);
    // The boss never moved, so each hanging knife flies along pi, straight at the heroine.
    for (const SpecialObject& knife : special_objects)
        if (knife.state > 0 && &knife != &special_objects[thrown]) {
            EXPECT_EQ(knife.heading, kPi);
        }
}

TEST_F(Boss2Test, KnivesGainSpeedUntilFrame599AndKeepItAfterwards) {
    Force(0, 600);
    StepTo(598);
    const int late = PlaceKnife(300, 0);
    ASSERT_GE(late, 0);
    StepTo(599);
    EXPECT_EQ(special_objects[late].speed, 0.5);
    EXPECT_EQ(special_objects[late].y, 300.5);
    EXPECT_EQ(action_active, 0);
    Force(7, 120);  // a dash does not touch the knives
    Step(Boss2Choose);
    EXPECT_EQ(special_objects[late].speed, 0.5);
    EXPECT_EQ(special_objects[late].y, 301.0);
}

TEST_F(Boss2Test, LastHoverDriftsTowardTheHeroine) {
    player.x = 750;  // to the right now
    Force(0, 600);
    StepTo(420);
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(air_speed, 5);
    EXPECT_EQ(boss.vx, 5);
    EXPECT_EQ(boss.ignore_terrain, 1);
    StepTo(430);
    EXPECT_EQ(boss.vx, 5);
    EXPECT_EQ(boss.vy, 12);
}

TEST_F(Boss2Test, DropsUseTheSpeedChosenBeforeTheHover) {
    Force(0, 600);
    StepTo(254);
    player.x = 750;  // she steps to the right just before frame 255
    StepTo(255);
    EXPECT_EQ(air_speed, 20);
    player.x = 200;  // and back: the drops of 290 and 360 still go right
    StepTo(290);
    EXPECT_EQ(boss.vx, 20);
    StepTo(360);
    EXPECT_EQ(boss.vx, 20);
    EXPECT_EQ(boss.facing, 0);  // while the boss keeps facing her
}

TEST_F(Boss2Test, KnifeVolleysChargeThenThrowThreeTimes) {
    Force(2, 300);
    StepTo(30);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[18], 1);
    StepTo(159);
    EXPECT_EQ(special_active, 0);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    StepTo(160);
    EXPECT_EQ(boss.pose, POSE_ATTACK_A);
    EXPECT_EQ(sound_requests[19], 1);
    EXPECT_EQ(special_active, 1);
    EXPECT_EQ(special_kind, 2);
    EXPECT_EQ(special_duration, 30);
    EXPECT_EQ(LiveSpecialObjects(), 1);  // the first knife leaves in the same frame
    ASSERT_EQ(LiveEffects(24), 1);       // the throw flash, as long as the volley
    for (const Effect& e : effects) {
        if (e.active == 1 && e.kind == 24) {
            EXPECT_EQ(e.lifetime, 30);
        }
    }
    EXPECT_EQ(boss.facing, 0);
    StepTo(189);
    EXPECT_EQ(special_active, 0);
    EXPECT_EQ(LiveSpecialObjects(), 2);
    player.x = 750;
    StepTo(220);
    EXPECT_EQ(boss.facing, 1);  // turned after the throw
    EXPECT_EQ(special_kind, 2);
    StepTo(299);
    EXPECT_EQ(action_active, 0);
    EXPECT_EQ(special_active, 1);  // the last volley outlives the action
    EXPECT_EQ(special_counter, 20);
}

TEST_F(Boss2Test, AirKnivesFromTheGroundAfterAnEarlyLanding) {
    Force(4, 120);
    StepTo(30);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    EXPECT_EQ(boss.vy, -20);
    EXPECT_EQ(boss.hopping, 1);
    EXPECT_EQ(boss.vx, -5);
    EXPECT_EQ(sound_requests[28], 1);
    StepTo(59);
    EXPECT_EQ(boss.vx, -5);  // still in the air
    EXPECT_EQ(boss.pose, POSE_JUMP);
    boss.hopping = 0;  // lands
    StepTo(60);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    StepTo(70);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    EXPECT_EQ(special_kind, 2);
    EXPECT_EQ(special_active, 1);
    StepTo(71);
    EXPECT_EQ(boss.pose, POSE_STAND);  // the throw pose shows for one frame only
    StepTo(90);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    StepTo(91);
    EXPECT_EQ(boss.pose, POSE_STAND);
}

TEST_F(Boss2Test, AirKnivesFromTheAirKeepTheThrowPose) {
    Force(5, 120);
    player.x = 750;
    StepTo(30);
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.vx, 5);
    StepTo(70);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    StepTo(89);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    EXPECT_EQ(boss.vx, 5);
    StepTo(90);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    StepTo(110);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.vx, 0);
}

TEST_F(Boss2Test, DashSlowsByAFifthEachFrameThenStops) {
    player.x = 750;
    Force(9, 120);
    StepTo(29);
    EXPECT_EQ(boss.vx, 0);
    StepTo(30);
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.vx, 8);
    EXPECT_EQ(boss.pose, POSE_DASH);
    EXPECT_EQ(sound_requests[26], 1);
    StepTo(79);
    EXPECT_EQ(boss.vx, 8);
    StepTo(80);
    EXPECT_DOUBLE_EQ(boss.vx, 6.4);
    StepTo(89);
    EXPECT_NEAR(boss.vx, 0.8589934592, 1e-12);  // 8 x 0.8^10
    EXPECT_EQ(boss.pose, POSE_DASH);
    StepTo(90);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
}

// Each knife appears within 50 pixels of the boss, from two draws in x-then-y order, and is aimed
// from the boss's centre at the heroine.
void ExpectKnife(const SpecialObject& knife, double rx, double ry, double speed) {
    const double x = 700 + (rx * 100 / 10000 - 50);
    const double y = 404 + (ry * 100 / 10000 - 50);
    EXPECT_EQ(knife.state, 1);
    EXPECT_EQ(knife.x, x);
    EXPECT_EQ(knife.y, y);
    EXPECT_EQ(knife.box.left, x - 16);
    EXPECT_EQ(knife.box.top, y - 16);
    EXPECT_EQ(knife.box.right, x + 16);
    EXPECT_EQ(knife.box.bottom, y + 16);
    EXPECT_EQ(knife.w, 32);
    EXPECT_EQ(knife.h, 32);
    EXPECT_EQ(knife.speed, speed);
    EXPECT_DOUBLE_EQ(knife.heading, -3 * kPi / 4);  // up and to the left, 300 by 300
    EXPECT_EQ(knife.angle, knife.heading);
    EXPECT_EQ(knife.scale, 1);
    EXPECT_EQ(knife.sprite, 0);
    EXPECT_EQ(knife.lifetime, 2000);
    EXPECT_EQ(knife.alpha, 255);
    EXPECT_EQ(knife.age, 0);
}

TEST_F(Boss2Test, HoverSpecialPlantsEightStillKnivesTwoFramesApart) {
    player.x = 400;
    player.y = 104;
    KitSeedRandom(77);
    std::vector<int> draws;
    for (int i = 0; i < 16; ++i) draws.push_back(RandInt(10000));
    KitSeedRandom(77);
    for (special_counter = 0; special_counter < 30; ++special_counter) {
        Boss2HoverKnives();
        const int expected = special_counter < 10 ? 0 : std::min(8, (special_counter - 10) / 2 + 1);
        EXPECT_EQ(LiveSpecialObjects(), expected) << special_counter;
    }
    for (int k = 0; k < 8; ++k) ExpectKnife(special_objects[k], draws[2 * k], draws[2 * k + 1], 0);
}

TEST_F(Boss2Test, ThrowSpecialThrowsTwoKnivesAtTwelve) {
    player.x = 400;
    player.y = 104;
    KitSeedRandom(3);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(RandInt(10000));
    KitSeedRandom(3);
    for (special_counter = 0; special_counter < 30; ++special_counter) {
        Boss2ThrownKnives();
        EXPECT_EQ(LiveSpecialObjects(), special_counter < 20 ? 1 : 2) << special_counter;
    }
    ExpectKnife(special_objects[0], draws[0], draws[1], 12);
    ExpectKnife(special_objects[1], draws[2], draws[3], 12);
}

TEST_F(Boss2Test, FullPoolSkipsTheKnifeOnly) {
    for (SpecialObject& o : special_objects) {
        o.state = 1;
        o.lifetime = 100000;  // hanging still on screen
    }
    Force(0, 600);
    StepTo(210);
    EXPECT_EQ(boss.pose, POSE_ATTACK_B);
    EXPECT_EQ(special_active, 1);
    StepTo(239);  // no knife could be planted, nothing else changed
    EXPECT_EQ(LiveSpecialObjects(), 248);
    EXPECT_EQ(boss.vx, -5);
    EXPECT_EQ(boss.vy, 12);
}

}  // namespace
