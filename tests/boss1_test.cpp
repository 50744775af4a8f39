// The first boss's actions frame by frame from its start at (700, 404) with the heroine at x = 100.
#include <initializer_list>
#include <memory>

#include "boss_support.h"

namespace {

constexpr double kHopLeft = (100.0 - 700.0) / 84;  // three hops from 700 to 100

TEST_F(BossTest, ShockwaveHopsAcrossChargesAndDashesToTheMiddle) {
    Force(0, 320);
    Frame();  // f = 0
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.pose, POSE_JUMP);
    EXPECT_EQ(boss.hopping, 1);
    EXPECT_EQ(sound_requests[28], 1);
    EXPECT_DOUBLE_EQ(boss.vx, kHopLeft);
    EXPECT_EQ(boss.vy, -6.5);  // the jump of 7 after one frame of gravity
    EXPECT_DOUBLE_EQ(boss.x, 700 + kHopLeft);
    EXPECT_EQ(boss.y, 397.5);
    RunTo(26);
    EXPECT_EQ(boss.y, 404);  // back at its height after 27 frames, just over the floor
    Frame();                 // f = 27 lands
    EXPECT_EQ(boss.hopping, 0);
    EXPECT_EQ(boss.y, 404);
    Frame();  // f = 28
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_NEAR(boss.x, 500, 1e-9);
    RunTo(34);
    EXPECT_EQ(sound_requests[28], 0);
    Frame();  // f = 35: the second hop
    EXPECT_EQ(boss.pose, POSE_JUMP);
    EXPECT_EQ(sound_requests[28], 1);
    RunTo(104);
    EXPECT_NEAR(boss.x, 100, 1e-9);
    EXPECT_EQ(boss.draw_dy, 0);
    Frame();  // f = 105
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(sound_requests[18], 1);
    EXPECT_EQ(boss.draw_dy, -20);
    EXPECT_EQ(boss.vx, 0);
    // A strike into the charge takes 3.
    Strike(40);
    Frame();
    EXPECT_EQ(boss.hp, 497);
    RunTo(269);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(boss_objects[0].alive, 0);
    // The hops left it a rounding step off 100; the dash is checked from the right-hand side.
    boss.x = 700;
    Frame();  // f = 270
    const BossObject& wave = boss_objects[0];
    EXPECT_EQ(wave.alive, 1);
    EXPECT_EQ(wave.box.left, 50);
    EXPECT_EQ(wave.box.top, 470);
    EXPECT_EQ(wave.box.right, 750);
    EXPECT_EQ(wave.box.bottom, 490);
    EXPECT_EQ(wave.x, 400);
    EXPECT_EQ(wave.w, 700);
    EXPECT_EQ(wave.lifetime, 20);
    EXPECT_EQ(wave.sprite, 0);
    EXPECT_EQ(wave.mirror, 1);
    EXPECT_EQ(sound_requests[17], 1);
    EXPECT_EQ(boss.pose, POSE_DASH);
    EXPECT_EQ(boss.draw_dy, -10);
    EXPECT_EQ(boss.vx, -60);
    EXPECT_EQ(boss.x, 640);
    // To the middle in 60-pixel steps, then shaking about it: the direction is decided every frame.
    const double xs[] = {580, 520, 460, 400, 460, 400, 460, 400, 460};
    for (double x : xs) {
        Frame();
        EXPECT_EQ(boss.x, x);
    }
    // From f = 280 the speed halves each frame.
    double x = boss.x;
    double vx = 60;
    for (int f = 280; f <= 289; ++f) {
        Frame();
        vx *= 0.5;
        x += vx;
        EXPECT_NEAR(boss.x, x, 1e-9) << f;
    }
    EXPECT_EQ(wave.alive, 1);  // age 19
    Frame();                   // f = 290
    EXPECT_EQ(wave.alive, 0);
    RunTo(309);
    EXPECT_EQ(boss.pose, POSE_DASH);
    Frame();  // f = 310
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.vx, 0);
    RunTo(319);
    EXPECT_EQ(action_active, 0);
    EXPECT_EQ(boss.draw_dy, -10);  // kept until the next action sets it
}

TEST_F(BossTest, HopsFromTheMiddleGoLeftAndFromTheLeftHalfGoRight) {
    struct Case {
        double x0;
        int facing;
        double target;
    } cases[] = {{400, 1, 100}, {399, 0, 700}, {200, 0, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x0);
        BossReset();
        BossSetup1();
        boss.x = c.x0;
        Force(3, 570);
        Frame();
        EXPECT_EQ(boss.facing, c.facing);
        EXPECT_DOUBLE_EQ(boss.vx, (c.target - c.x0) / 84);
        RunTo(104);
        EXPECT_NEAR(boss.x, c.target, 1e-9);
    }
}

TEST_F(BossTest, SpiritsActionStartsTenWavesOfRisingSpirits) {
    Force(3, 570);
    RunTo(269);
    EXPECT_EQ(boss.pose, POSE_CHARGE);
    EXPECT_EQ(special_active, 0);
    Frame();  // f = 270
    EXPECT_EQ(special_active, 1);
    EXPECT_EQ(special_kind, 0);
    EXPECT_EQ(special_duration, 300);
    EXPECT_EQ(special_counter, 1);
    EXPECT_EQ(sound_requests[29], 1);
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.draw_dy, 0);
    const double xs[] = {20, 220, 420, 620};
    for (int i = 0; i < 4; ++i) {
        const SpecialObject& spirit = special_objects[i];
        EXPECT_EQ(spirit.state, 1);
        EXPECT_EQ(spirit.sprite, 2);
        EXPECT_EQ(spirit.x, xs[i]);  // no sway at age 0
        EXPECT_EQ(spirit.y, 696);    // created at 700, moved once
        EXPECT_EQ(spirit.age, 1);
        EXPECT_EQ(spirit.blend, 1);
        EXPECT_EQ(spirit.lifetime, 500);
        EXPECT_EQ(spirit.scale, 1);
        EXPECT_EQ(spirit.mirror, 1);  // the boss faces right after hopping to the left side
        EXPECT_EQ(spirit.box.left, xs[i] - 16);
        EXPECT_EQ(spirit.box.top, 680);
        EXPECT_GE(spirit.alpha, 150);
        EXPECT_LE(spirit.alpha, 250);
    }
    EXPECT_EQ(special_objects[4].state, 0);
    Frames(19);
    EXPECT_EQ(special_objects[4].state, 0);
    Frame();  // the second wave at special counter 20
    EXPECT_EQ(special_objects[4].state, 1);
    EXPECT_EQ(special_objects[7].state, 1);
    // The spirits of the first wave sway: at age 20, vx = 3 sin(20 x 0.1047...) > 0.
    EXPECT_GT(special_objects[0].vx, 0);
    RunTo(568);
    EXPECT_EQ(special_active, 1);
    Frame();  // f = 569: the action and its special end together
    EXPECT_EQ(action_active, 0);
    EXPECT_EQ(special_active, 0);
    EXPECT_EQ(special_counter, 300);
}

TEST_F(BossTest, SpiritSpecialMakesFourPerWaveSkipsWhenFullAndSways) {
    boss.facing = 0;
    special_counter = 40;
    Boss1SpiritSpecial();
    int live = 0;
    for (const SpecialObject& o : special_objects) live += o.state == 1;
    EXPECT_EQ(live, 4);
    EXPECT_EQ(special_objects[2].x, 420);
    EXPECT_EQ(special_objects[2].vy, -4);
    EXPECT_EQ(special_objects[2].mirror, 0);
    // Between waves and after the tenth, nothing is created.
    for (int s : {41, 59, 200, 220}) {
        special_counter = s;
        Boss1SpiritSpecial();
    }
    live = 0;
    for (const SpecialObject& o : special_objects) live += o.state == 1;
    EXPECT_EQ(live, 4);
    // A quarter period of sway gives the full sideways speed.
    special_objects[0].age = 15;
    special_objects[1].age = 45;
    special_counter = 41;
    Boss1SpiritSpecial();
    EXPECT_NEAR(special_objects[0].vx, 3, 1e-6);
    EXPECT_NEAR(special_objects[1].vx, -3, 1e-6);
    // A nearly full pool takes only the spirits it has room for.
    for (int i = 0; i < 246; ++i) special_objects[i].state = 1;
    special_counter = 0;
    Boss1SpiritSpecial();
    EXPECT_EQ(special_objects[246].x, 20);
    EXPECT_EQ(special_objects[247].x, 220);
}

TEST_F(BossTest, DashSlashesDashAtTheHeroineAndSlashInFront) {
    Force(5, 330);
    Frame();  // f = 0
    EXPECT_EQ(boss.pose, POSE_DASH);
    EXPECT_EQ(boss.facing, 0);
    EXPECT_EQ(boss.vx, -10);
    EXPECT_EQ(sound_requests[26], 1);
    EXPECT_EQ(boss.x, 690);
    RunTo(59);
    EXPECT_EQ(boss.x, 100);
    EXPECT_EQ(boss.y, 404);
    Frame();  // f = 60
    const BossObject& slash = boss_objects[0];
    EXPECT_EQ(slash.alive, 1);
    EXPECT_EQ(slash.x, 100);
    EXPECT_EQ(slash.box.left, 20);
    EXPECT_EQ(slash.box.right, 100);
    EXPECT_EQ(slash.box.top, 324);
    EXPECT_EQ(slash.box.bottom, 444);
    EXPECT_EQ(slash.lifetime, 40);
    EXPECT_EQ(slash.mirror, 0);
    EXPECT_EQ(boss.pose, POSE_ATTACK_A);
    EXPECT_EQ(boss.vx, 0);
    EXPECT_EQ(sound_requests[27], 1);
    EXPECT_EQ(boss.draw_dy, -20);
    // The heroine moves behind it: the next dash turns to her.
    player.x = 600;
    RunTo(99);
    Frame();  // f = 100
    EXPECT_EQ(boss.facing, 1);
    EXPECT_EQ(boss.vx, 10);
    EXPECT_EQ(boss.draw_dy, 0);
    EXPECT_EQ(boss_objects[0].alive, 0);  // lived 40 frames
    RunTo(159);
    Frame();  // f = 160
    EXPECT_EQ(boss_objects[0].alive, 1);
    EXPECT_EQ(boss_objects[0].box.left, 700);
    EXPECT_EQ(boss_objects[0].box.right, 780);
    EXPECT_EQ(boss_objects[0].mirror, 1);
    RunTo(299);
    Frame();  // f = 300
    EXPECT_EQ(boss.pose, POSE_STAND);
    EXPECT_EQ(boss.draw_dy, -10);
    RunTo(329);
    EXPECT_EQ(action_active, 0);
}

TEST_F(BossTest, SlashIsMadeEvenAgainstTheScreenEdge) {
    boss.x = 60;
    player.x = 0;
    Force(5, 330);
    RunTo(59);
    EXPECT_EQ(boss.x, 20);  // stopped at the margin
    Frame();
    EXPECT_EQ(boss_objects[0].alive, 1);
    EXPECT_EQ(boss_objects[0].box.left, -60);
    EXPECT_EQ(boss_objects[0].box.right, 20);
}

TEST_F(BossTest, LeapLandsOnTheHeroinesSideOfTheScreen) {
    struct Case {
        double heroine_x, target;
    } cases[] = {{100, 100}, {750, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroine_x);
        BossReset();
        BossSetup1();
        player.x = c.heroine_x;
        Force(7, 80);
        RunTo(9);
        EXPECT_EQ(boss.hopping, 0);
        Frame();  // f = 10
        EXPECT_EQ(boss.pose, POSE_JUMP);
        EXPECT_EQ(sound_requests[28], 1);
        EXPECT_EQ(boss.facing, 0);  // the leap does not turn
        EXPECT_DOUBLE_EQ(boss.vx, (c.target - 700) / 60);
        RunTo(69);
        EXPECT_NEAR(boss.x, c.target, 1e-9);
        // The fall is capped at 12, so the landing comes one frame after the rise's mirror.
        EXPECT_EQ(boss.y, 408.5);
        EXPECT_EQ(boss.hopping, 1);
        Frame();  // f = 70
        EXPECT_EQ(boss.y, 404);
        EXPECT_EQ(boss.hopping, 0);
        EXPECT_NEAR(boss.x, c.target, 1e-9);
        EXPECT_EQ(boss.pose, POSE_STAND);
        EXPECT_EQ(boss.vx, 0);
        RunTo(79);
        EXPECT_EQ(action_active, 0);
    }
}

TEST_F(BossTest, ChooserMapsEachDrawToItsActionLength) {
    const int lengths[10] = {320, 320, 320, 570, 570, 330, 330, 80, 80, 80};
    for (int type = 0; type < 10; ++type) {
        BossReset();
        BossSetup1();
        action_type = type;
        action_active = 0;
        // Draw until the generator gives this type, then check the entry.
        int guard = 0;
        do {
            action_active = 0;
            action_frame = 0;
            Boss1Choose();
        } while (action_type != type && ++guard < 1000);
        ASSERT_EQ(action_type, type);
        EXPECT_EQ(action_length, lengths[type]);
        EXPECT_EQ(action_frame, 1);
        EXPECT_EQ(action_active, 1);
    }
}

// A snapshot taken in the middle of the hops plays on exactly as the fight did: the hop speed
// travels with the rest of the game state, whatever another fight worked out meanwhile.
TEST_F(BossTest, SnapshotInTheMiddleOfTheHopsReplaysToTheSameState) {
    for (int type : {0, 3}) {  // the shockwave's hops and the spirits' hops
        SCOPED_TRACE(type);
        BossReset();
        BossSetup1();
        Force(type, type == 0 ? 320 : 570);
        RunTo(40);  // the second hop is under way
        // (On the heap: the world is too large for the stack.)
        const auto snapshot = std::make_unique<World>(world);
        RunTo(100);
        const uint64_t played_on = WorldHash();
        const double x_played_on = boss.x;

        // Another fight from elsewhere hops at another speed.
        boss.x = 200;
        Force(type, type == 0 ? 320 : 570);
        Frame();

        world = *snapshot;
        RunTo(100);
        EXPECT_EQ(boss.x, x_played_on);
        EXPECT_EQ(WorldHash(), played_on);
    }
}

}  // namespace
