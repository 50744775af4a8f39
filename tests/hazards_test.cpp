// The stage hazards on a reset world: the wind's push and its end at the screen edge, the lava
// cycle and the struck blobs, the rocks falling, landing and rolling level, and the pool.
#include "hazards/hazards.h"

#include <cmath>

#include "audio/audio.h"
#include "contacts/contacts.h"
#include "heroine_support.h"
#include "main/scenes.h"
#include "player/player.h"

namespace {

class HazardsTest : public HeroineTest {
   protected:
    void SetUp() override {
        HeroineTest::SetUp();
        KitSeedRandom(1);
        PlaceAt(400, 300);
    }
    static int Live() {
        int n = 0;
        for (const HazardObject& h : hazard_objects) n += h.state != 0;
        return n;
    }
    // Runs the stage's updater for section times from..to, sound requests cleared each frame.
    static void RunStage(int stage, int from, int to) {
        for (int t = from; t <= to; ++t) {
            std::memset(sound_requests, 0, sizeof sound_requests);
            scene_timer = t;
            stage_updaters[stage]();
        }
    }
};

TEST_F(HazardsTest, PoolTakesTheFirstFreeRecordZeroedAndRefusesWhenFull) {
    hazard_objects[0].state = 1;
    hazard_objects[1] = HazardObject{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, {11, 12, 13}, 14, 0, 15, 16};
    EXPECT_EQ(HazardAlloc(), 1);
    EXPECT_EQ(hazard_objects[1].x, 0);
    EXPECT_EQ(hazard_objects[1].age, 0);
    EXPECT_EQ(hazard_objects[1].probe.r, 0);
    for (HazardObject& h : hazard_objects) h.state = 2;
    EXPECT_EQ(HazardAlloc(), -1);
    hazard_objects[127].state = 0;
    EXPECT_EQ(HazardAlloc(), 127);
    HazardsClear();
    EXPECT_EQ(Live(), 0);
}

TEST_F(HazardsTest, StagesOneAndTwoHaveNone) {
    for (int stage = 0; stage < 2; ++stage) {
        RunStage(stage, 1, 5999);
        EXPECT_EQ(Live(), 0);
        EXPECT_EQ(player.x, 400);
    }
}

// The first gust and the first rock come at t = 1000, one each 1000 frames after.
TEST_F(HazardsTest, FirstGustAndRockAtOneThousand) {
    for (int stage : {2, 4}) {
        SCOPED_TRACE(stage);
        WorldReset();
        PlayerNewGame();
        PlaceAt(400, 300);
        RunStage(stage, 1, 999);
        EXPECT_EQ(Live(), 0);
        RunStage(stage, 1000, 1000);
        EXPECT_EQ(Live(), 1);
        EXPECT_EQ(sound_requests[38], stage == 2 ? 1 : 0);
    }
}

// 5 pixels a frame for 121 frames, her sword box carried along, then nothing. She is put
// where the gust has room to push her all that way.
TEST_F(HazardsTest, GustPushesHerAndHerSwordFor121Frames) {
    RunStage(2, 1000, 1000);
    const HazardObject& gust = hazard_objects[0];
    ASSERT_EQ(gust.state, 1);
    ASSERT_TRUE(gust.vx == 5 || gust.vx == -5);
    EXPECT_EQ(gust.lifetime, 120);
    EXPECT_EQ(gust.x, 0);  // no position or box: it never touches her
    EXPECT_EQ(gust.box.right, 0);
    EXPECT_EQ(player.x, 400 + gust.vx);
    const double step = gust.vx;
    const double start = step > 0 ? 100 : 700;
    player.x = start + step;
    attack_box.box.left = start + step - 20;
    attack_box.box.right = start + step + 44;
    RunStage(2, 1001, 1120);
    EXPECT_EQ(player.x, start + 121 * step);
    EXPECT_EQ(attack_box.box.left, start - 20 + 121 * step);
    EXPECT_EQ(attack_box.box.right, start + 44 + 121 * step);
    EXPECT_EQ(Live(), 0);
    RunStage(2, 1121, 1200);
    EXPECT_EQ(player.x, start + 121 * step);
}

// At the screen edge (strictly past half her width from it) the gust dies down for good.
TEST_F(HazardsTest, GustStopsForGoodAtTheScreenEdge) {
    const int i = HazardAlloc();
    HazardObject& gust = hazard_objects[i];
    gust.state = 1;
    gust.lifetime = 120;
    gust.vx = 5;
    player.x = 770;
    scene_timer = 1;  // no new gust
    WindPush();
    EXPECT_EQ(player.x, 775);
    WindPush();
    EXPECT_EQ(player.x, 780);  // 775 is not past 780
    WindPush();
    EXPECT_EQ(player.x, 785);  // 780 is not past 780 either
    WindPush();
    EXPECT_EQ(player.x, 785);
    EXPECT_EQ(gust.vx, 0);
    player.x = 400;  // back in the middle: the gust does not pick up again
    for (int k = 0; k < 20; ++k) WindPush();
    EXPECT_EQ(player.x, 400);
    EXPECT_EQ(gust.state, 1);

    // The left edge the same way.
    gust.vx = -5;
    player.x = 19;
    WindPush();
    EXPECT_EQ(gust.vx, 0);
    EXPECT_EQ(player.x, 19);
}

// The wind blows whatever state she is in: hurt, recovering, in the air.
TEST_F(HazardsTest, GustPushesHerInAnyState) {
    for (int state : {PLAYER_HURT, PLAYER_RECOVERING, PLAYER_DEAD}) {
        HazardsClear();
        player.state = state;
        player.x = 400;
        RunStage(2, 2000, 2001);
        EXPECT_EQ(std::fabs(player.x - 400), 10) << state;
    }
}

struct BlobCount {
    int spurts = 0;
    int eruptions = 0;
    int elsewhere = 0;  // blobs not at the expected vent
};

BlobCount CountBlobs(double vent_x) {
    BlobCount c;
    for (const HazardObject& h : hazard_objects) {
        if (h.state != 1) continue;
        if (h.x != vent_x || h.y != 580) {
            ++c.elsewhere;
            continue;
        }
        EXPECT_EQ(h.w, 32);
        EXPECT_EQ(h.h, 32);
        EXPECT_EQ(h.box.left, h.x - 16);
        EXPECT_EQ(h.box.bottom, h.y + 16);
        EXPECT_LE(std::fabs(h.vx), 5);
        if (h.vy >= -8 && h.vy <= 2)
            ++c.spurts;
        else if (h.vy >= -20 && h.vy <= -10)
            ++c.eruptions;
        else
            ++c.elsewhere;
    }
    return c;
}

// Spawning alone, so every blob stays where it was made.
TEST_F(HazardsTest, LavaCycleSpurtsEruptsAndRests) {
    lava_vent = 2;  // left from before: the section's first cycle uses it
    for (int t = 1; t <= 1199; ++t) {
        scene_timer = t;
        LavaSpawn();
        if (t == 99) {
            const BlobCount c = CountBlobs(700);
            EXPECT_EQ(c.spurts, 9);  // t = 10..90: the cycle began before the section
            EXPECT_EQ(c.eruptions, 0);
        }
    }
    BlobCount c = CountBlobs(700);
    EXPECT_EQ(c.spurts, 9);
    EXPECT_EQ(c.eruptions, 30);  // t = 100..390
    EXPECT_EQ(c.elsewhere, 0);
    EXPECT_EQ(lava_vent, 2);

    HazardsClear();
    lava_vent = 9;  // chosen afresh at b = 0
    for (int t = 1200; t <= 2399; ++t) {
        scene_timer = t;
        LavaSpawn();
    }
    ASSERT_GE(lava_vent, 0);
    ASSERT_LE(lava_vent, 2);
    c = CountBlobs(lava_vent * 300 + 100);
    EXPECT_EQ(c.spurts, 10);
    EXPECT_EQ(c.eruptions, 30);
    EXPECT_EQ(c.elsewhere, 0);

    HazardsClear();
    scene_timer = 0;  // never at t = 0
    lava_vent = 1;
    LavaSpawn();
    EXPECT_EQ(Live(), 0);
}

TEST_F(HazardsTest, LavaBlobFallsTurnsAndLeaves) {
    const int i = HazardAlloc();
    HazardObject& b = hazard_objects[i];
    b = HazardObject{400, 580, 2, -10, 384, 564, 416, 596, 32, 32, {}, 0, 1, 0, 0};
    LavaMove();
    EXPECT_EQ(b.vy, -9.5);
    EXPECT_EQ(b.x, 402);
    EXPECT_EQ(b.y, 570.5);
    EXPECT_EQ(b.box.left, 386);
    EXPECT_EQ(b.box.right, 418);
    EXPECT_EQ(b.box.top, 554.5);
    EXPECT_EQ(b.box.bottom, 586.5);
    EXPECT_EQ(b.angle, 0);
    EXPECT_EQ(b.age, 1);
    LavaMove();
    EXPECT_DOUBLE_EQ(b.angle, 0.052359877166666666);
    b.vx = -1;
    b.age = 125;
    LavaMove();
    EXPECT_DOUBLE_EQ(b.angle, -5 * 0.052359877166666666);

    // Off the bounds: x beyond 900 or -100, y beyond -100 or 700.
    struct Case {
        double x, y, vx, vy;
        int state_after;
    };
    const Case cases[] = {
        {899, 300, 1, -0.5, 1}, {899, 300, 1.5, -0.5, 0}, {-99, 300, -1.5, -0.5, 0},
        {300, -99, 0, -2, 0},   {300, 699, 0, 0.5, 1},    {300, 699, 0, 1, 0},
    };
    for (const Case& c : cases) {
        b.state = 1;
        b.x = c.x;
        b.y = c.y;
        b.vx = c.vx;
        b.vy = c.vy;
        LavaMove();
        EXPECT_EQ(b.state, c.state_after) << c.x << "," << c.y;
    }
}

// The sword sends a blob away from her at 20 a frame; it then harms only enemies.
TEST_F(HazardsTest, StruckBlobFliesAwayFromHer) {
    struct Case {
        double heroine_x;
        double vx;
    };
    for (const Case& c : {Case{300, 20}, Case{500, -20}, Case{400, -20}}) {
        HazardsClear();
        const int i = HazardAlloc();
        HazardObject& b = hazard_objects[i];
        b = HazardObject{400, 300, 1, 1, 384, 284, 416, 316, 32, 32, {}, 0, 1, 0, 0};
        player.x = c.heroine_x;
        attack_box = AttackBox{1, 3, 0, 10, 16, 0, {410, 250, 470, 290}};
        std::memset(sound_requests, 0, sizeof sound_requests);
        LavaStrike();
        EXPECT_EQ(b.state, 2);
        EXPECT_EQ(b.vx, c.vx);
        EXPECT_GE(b.vy, -10);
        EXPECT_LE(b.vy, -5);
        EXPECT_EQ(b.vy, std::floor(b.vy));
        EXPECT_EQ(sound_requests[14], 1);
        EXPECT_EQ(attack_box.box.left, 410);  // the sword box is not spent
        // Struck again by the same swing.
        b.vx = 0;
        LavaStrike();
        EXPECT_EQ(b.vx, c.vx);
    }
    // Touching edges, or no attack running: nothing.
    HazardsClear();
    HazardObject& b = hazard_objects[HazardAlloc()];
    b = HazardObject{400, 300, 1, 1, 384, 284, 416, 316, 32, 32, {}, 0, 1, 0, 0};
    attack_box = AttackBox{1, 3, 0, 10, 16, 0, {416, 250, 470, 290}};
    LavaStrike();
    EXPECT_EQ(b.state, 1);
    attack_box = AttackBox{0, 3, 0, 10, 16, 0, {410, 250, 470, 290}};
    LavaStrike();
    EXPECT_EQ(b.state, 1);
}

// A rock falls until its probe meets the floor, then sits with vy 0 and y 32 above the line
// while its probe and box stay where they met it, and rolls on level.
TEST_F(HazardsTest, RockFallsLandsAndRollsLevel) {
    AddSegment(0, 500, 800, 500);
    HazardObject& r = hazard_objects[HazardAlloc()];
    r.state = 1;
    r.x = 400;
    r.y = 430;
    r.vx = 4;
    r.vy = 3;
    r.probe = ProbeCircle{400, 430, 64};
    r.box.left = 368;
    r.box.top = 398;
    r.box.right = 432;
    r.box.bottom = 462;
    RockRoll();  // 70 from the line: falling
    EXPECT_EQ(r.vy, 3.5);
    EXPECT_EQ(r.probe.y, 433.5);
    RockRoll();
    EXPECT_EQ(r.vy, 4);
    EXPECT_EQ(r.probe.y, 437.5);  // now 62.5 from the line
    EXPECT_EQ(r.y, 437.5);
    RockRoll();  // lands
    EXPECT_EQ(r.vy, 0);
    EXPECT_EQ(r.y, 468);
    EXPECT_EQ(r.probe.y, 437.5);
    EXPECT_EQ(r.box.top, 398 + 7.5);
    EXPECT_EQ(r.x, 412);
    EXPECT_EQ(r.probe.x, 412);
    for (int k = 0; k < 40; ++k) RockRoll();
    EXPECT_EQ(r.x, 412 + 160);
    EXPECT_EQ(r.y, 468);
    EXPECT_EQ(r.vy, 0);
    EXPECT_EQ(r.age, 43);
    EXPECT_DOUBLE_EQ(r.angle, 42 * 0.052359877166666666);
}

// On a slope a landed rock keeps rolling level; it follows the slope only by falling once its
// probe loses the floor.
TEST_F(HazardsTest, RockOnASlopeRollsLevelThenFalls) {
    AddSegment(0, 400, 800, 600);  // going down to the right
    HazardObject& r = hazard_objects[HazardAlloc()];
    r.state = 1;
    r.x = 200;
    r.vx = 4;
    r.vy = 1;
    const double line_y = 450;  // at x 200
    r.y = line_y - 60;
    r.probe = ProbeCircle{200, r.y, 64};
    RockRoll();
    EXPECT_EQ(r.vy, 0);
    EXPECT_NEAR(r.y, line_y - 32, 1e-9);
    const double level = r.probe.y;
    int fell_at = -1;
    for (int k = 0; k < 60 && fell_at < 0; ++k) {
        RockRoll();
        if (r.vy > 0)
            fell_at = k;
        else
            EXPECT_EQ(r.probe.y, level);
    }
    EXPECT_GE(fell_at, 0);
    EXPECT_EQ(r.vy, 0.5);
}

TEST_F(HazardsTest, RockSpawnsAtAnEdgeAndIsNeverRemoved) {
    RunStage(4, 1000, 1000);
    const HazardObject& r = hazard_objects[0];
    ASSERT_EQ(r.state, 1);
    EXPECT_TRUE((r.x == -100 + 4 && r.vx == 4) || (r.x == 900 - 4 && r.vx == -4));  // one roll made
    EXPECT_EQ(r.probe.r, 64);
    EXPECT_EQ(r.w, 64);
    EXPECT_EQ(r.box.right - r.box.left, 64);
    EXPECT_EQ(r.box.bottom - r.box.top, 64);
    // Without terrain it falls at most 12 a frame and rolls on, far off the screen, to the end.
    RunStage(4, 1001, 5999);
    EXPECT_EQ(Live(), 5);
    for (const HazardObject& h : hazard_objects) {
        if (h.state == 0) continue;
        EXPECT_EQ(h.vy, 12);
    }
    EXPECT_EQ(hazard_objects[0].age, 5000);
}

// Nothing changes, not even the random generator.
TEST_F(HazardsTest, FullPoolMakesNothing) {
    for (HazardObject& h : hazard_objects) h.state = 1;
    scene_timer = 1000;
    std::memset(sound_requests, 0, sizeof sound_requests);
    uint64_t before = WorldHash();
    WindSpawn();
    RockSpawn();
    EXPECT_EQ(WorldHash(), before);
    scene_timer = 1210;
    before = WorldHash();
    LavaSpawn();
    EXPECT_EQ(WorldHash(), before);
}

// A game lost among lava or rocks leaves nothing of them to the next game.
TEST_F(HazardsTest, ANewGameStartsWithoutHazards) {
    RunStage(4, 1000, 3000);
    ASSERT_GT(Live(), 0);
    scene = SCENE_RESET_GAME;
    RunScene();
    EXPECT_EQ(Live(), 0);
}

}  // namespace
