// The effect pool: each kind's rule and removal age, the emitters' timelines, the spawners'
// placement, a full pool and the screen shake.
#include "effects/effects.h"

#include <cmath>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "effects/effects_internal.h"
#include "main/effect_inputs.h"
#include "player/player.h"
#include "test_support.h"

namespace {

class EffectsTest : public WorldTest {
   protected:
    // A fresh effect in the first free slot, as a spawner would set it up.
    Effect& Make(int kind, int blend_level = 100, int lifetime = 0) {
        Effect* e = EffectSpawn(kind, 0, 400, 300, blend_level);
        EXPECT_NE(e, nullptr);
        e->lifetime = lifetime;
        return *e;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) EffectsUpdate(EffectAnchorsNow());
    }
    static int Live() {
        int n = 0;
        for (const Effect& e : effects) n += e.active != 0;
        return n;
    }
    // The effects of the given kind created in the update just run (their age is still 0).
    static int NewOfKind(int kind) {
        int n = 0;
        for (const Effect& e : effects) n += e.active && e.kind == kind && e.age == 0;
        return n;
    }
};

// Every kind's removal: alive after `last_alive` updates, gone after one more.
struct Removal {
    int kind;
    int lifetime;
    int last_alive;
};

TEST_F(EffectsTest, EachKindIsRemovedAtItsAge) {
    const Removal cases[] = {
        {0, 0, 15},     {1, 0, 15},    {2, 0, 30},     {3, 0, 200},    {4, 0, 15},
        {5, 0, 10},     {6, 0, 15},    {7, 0, 10},     {11, 60, 60},   {11, 120, 120},
        {13, 120, 59},  {14, 120, 59}, {15, 120, 220}, {16, 120, 189}, {17, 120, 220},
        {18, 120, 229}, {20, 60, 39},  {21, 0, 90},    {22, 0, 39},    {23, 17, 17},
        {23, 40, 40},   {24, 30, 30},  {25, 0, 10},    {26, 120, 119}, {27, 120, 620},
    };
    for (const Removal& c : cases) {
        WorldReset();
        Effect& e = Make(c.kind, 100, c.lifetime);
        Run(c.last_alive);
        EXPECT_EQ(e.active, 1) << "kind " << c.kind;
        EXPECT_EQ(e.age, c.last_alive) << "kind " << c.kind;
        Run(1);
        EXPECT_EQ(e.active, 0) << "kind " << c.kind;
    }
}

// Blend strength and scale after a number of updates, from a known start.
struct Curve {
    int kind;
    int level;
    double scale;
    int updates;
    int expect_level;
    double expect_scale;
};

TEST_F(EffectsTest, BrightnessAndSizeFollowTheAgeThresholds) {
    const Curve cases[] = {
        {0, 100, 1.0, 10, 100, 2.0},                               // grows, not yet fading
        {0, 100, 1.0, 11, 98, 2.1},                                // fading from age 11
        {0, 100, 1.0, 15, 90, 2.5},   {1, 100, 0.5, 9, 100, 3.2},  // grows for nine frames only
        {1, 100, 0.5, 12, 100, 3.2},  {2, 200, 0.5, 20, 200, 1.9},
        {2, 200, 0.5, 21, 180, 1.97}, {4, 100, 0.2, 7, 100, 1.25},  // 0.15 a frame, fading from age 8
        {4, 100, 0.2, 8, 88, 1.4},    {5, 200, 0.5, 10, 210, 0.5},
        {13, 100, 1.0, 9, 235, 1.0},  // brightens, holds, fades
        {13, 100, 1.0, 10, 255, 1.0}, {13, 100, 1.0, 19, 255, 1.0},
        {13, 100, 1.0, 20, 249, 1.0}, {13, 100, 1.0, 59, 15, 1.0},
        {25, 200, 0.1, 4, 200, 1.3},  {26, 100, 1.0, 9, 235, 1.0},  // wind: up, down, long hold, fade
        {26, 100, 1.0, 19, 35, 1.0},  {26, 100, 1.0, 99, 35, 1.0},
        {26, 100, 1.0, 119, -5, 1.0}, {3, 255, 1.0, 60, 254, 1.0},  // the pulse: middle, low, middle
        {3, 255, 1.0, 90, 127, 1.0},  {3, 255, 1.0, 120, 254, 1.0},
    };
    for (const Curve& c : cases) {
        WorldReset();
        Effect& e = Make(c.kind, c.level, 120);
        e.scale = c.scale;
        Run(c.updates);
        EXPECT_EQ(e.blend_level, c.expect_level) << "kind " << c.kind << " after " << c.updates;
        EXPECT_NEAR(e.scale, c.expect_scale, 1e-6) << "kind " << c.kind << " after " << c.updates;
    }
}

TEST_F(EffectsTest, TitlesOpenAboutTheirMiddleAndSwellAway) {
    Effect& title = Make(16, 255, 120);
    title.draw_type = DRAW_RECT;
    title.x = 300;
    title.y = 300;
    title.width = 200;
    Run(20);
    EXPECT_DOUBLE_EQ(title.height, 40);
    EXPECT_DOUBLE_EQ(title.y, 280);  // centred on 300
    Run(160);                        // age 180: the first swell
    EXPECT_DOUBLE_EQ(title.width, 202);
    EXPECT_DOUBLE_EQ(title.y, 280);
    EXPECT_EQ(title.blend_level, 252);
    Run(9);  // age 189
    EXPECT_DOUBLE_EQ(title.width, 220);
    EXPECT_DOUBLE_EQ(title.height, 60);
    EXPECT_DOUBLE_EQ(title.x, 291);
    EXPECT_EQ(title.blend_level, 225);

    WorldReset();
    Effect& start = Make(18, 255, 120);
    start.x = 400;
    start.y = 270;
    start.height = 40;
    Run(20);
    EXPECT_DOUBLE_EQ(start.width, 200);
    EXPECT_DOUBLE_EQ(start.x, 300);  // centred on 400
    Run(200);                        // age 220
    EXPECT_DOUBLE_EQ(start.width, 202);
    EXPECT_EQ(start.blend_level, 235);
}

TEST_F(EffectsTest, StreaksStretchAHundredPixelsAFrame) {
    Effect& across = Make(15, 255, 120);
    across.width = 16;
    Effect& down = Make(17, 255, 120);
    down.height = 16;
    Run(5);
    EXPECT_DOUBLE_EQ(across.width, 516);
    EXPECT_DOUBLE_EQ(down.height, 516);
}

TEST_F(EffectsTest, PillarLayersCycleAndTheRectangleStaysCentred) {
    SpawnPillarEffects(250);
    ASSERT_EQ(Live(), 3);
    EXPECT_EQ(effects[0].blend_level, 0);
    EXPECT_EQ(effects[1].blend_level, 85);
    EXPECT_EQ(effects[2].blend_level, 170);
    EXPECT_DOUBLE_EQ(effects[0].rect_left, 249.5);
    EXPECT_DOUBLE_EQ(effects[0].rect_top, -50);
    EXPECT_DOUBLE_EQ(effects[0].rect_bottom, 650);
    Run(85);
    EXPECT_EQ(effects[0].blend_level, 85);
    EXPECT_EQ(effects[1].blend_level, 170);
    EXPECT_EQ(effects[2].blend_level, 255);
    Run(1);  // past 255 it starts again from 0
    EXPECT_EQ(effects[2].blend_level, 0);
    EXPECT_EQ(effects[1].blend_level, 171);
    Run(239 - 86);  // age 239: widened 6 a frame since age 120
    EXPECT_DOUBLE_EQ(effects[0].width, 721);
    EXPECT_DOUBLE_EQ(effects[0].rect_left, 250 - 360.5);
    EXPECT_DOUBLE_EQ(effects[0].rect_right, 250 + 360.5);
    Run(100);  // trembling between 720 and 730
    EXPECT_GE(effects[0].width, 720);
    EXPECT_LE(effects[0].width, 730);
}

TEST_F(EffectsTest, SlashesAndHealingRideWithTheHeroine) {
    player.vx = 3;
    player.vy = -1;
    Effect& slash = Make(23, 0, 17);
    Effect& sparkle = Make(22, 255);
    Run(1);  // the speed is taken up after this frame's move
    EXPECT_DOUBLE_EQ(slash.x, 400);
    EXPECT_EQ(slash.blend_level, 200);
    Run(2);
    EXPECT_DOUBLE_EQ(slash.x, 406);
    EXPECT_DOUBLE_EQ(slash.y, 298);
    EXPECT_DOUBLE_EQ(sparkle.x, 406);
    EXPECT_DOUBLE_EQ(sparkle.y, 300 - 2 - 3);  // rides along and rises 1 a frame
    EXPECT_GE(sparkle.blend_level, 150);
    EXPECT_LE(sparkle.blend_level, 250);

    boss.vx = -4;
    Effect& boss_slash = Make(24, 0, 30);
    Run(2);
    EXPECT_DOUBLE_EQ(boss_slash.x, 396);
}

TEST_F(EffectsTest, ChargeMoteChasesTheBossWithoutAnAgeLimit) {
    boss.x = 2000;
    boss.y = 300;
    Effect& mote = Make(12, 50, 120);
    mote.x = 0;
    mote.speed = 10;
    mote.angle = M_PI;  // flying away from the boss
    Run(500);
    EXPECT_EQ(mote.active, 1);
    EXPECT_NEAR(mote.speed, 60, 1e-9);
    boss.x = mote.x - 60;  // within 40 pixels after the next move of 60
    boss.y = mote.y + 3;
    Run(1);
    EXPECT_EQ(mote.active, 0);
}

TEST_F(EffectsTest, UnknownKindMovesButStays) {
    Effect& e = Make(40);
    e.speed = 2;
    testing::internal::CaptureStderr();
    Run(50);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.age, 0);
    EXPECT_DOUBLE_EQ(e.x, 500);
    int lines = 0;
    for (size_t at = printed.find("effect error"); at != std::string::npos;
         at = printed.find("effect error", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 50);  // one line a frame
}

TEST_F(EffectsTest, FullPoolDropsEachEffectSilently) {
    for (Effect& e : effects) e.active = 1;
    EXPECT_EQ(EffectFindFree(), -1);
    SpawnHit(100, 100);
    SpawnEnemyDeathBurst(100, 100);
    StartHealEmitter(0, 0);
    Run(1);  // the heal emitter's eight sparks find no room either
    for (const Effect& e : effects) EXPECT_EQ(e.kind, 0);

    // Two free slots: the death burst's two bursts fill them, its ring is dropped.
    effects[500].active = 0;
    effects[900].active = 0;
    EXPECT_EQ(EffectFindFree(), 500);
    SpawnEnemyDeathBurst(100, 100);
    EXPECT_EQ(effects[500].kind, EFFECT_BURST);
    EXPECT_EQ(effects[900].kind, EFFECT_BURST);
    EXPECT_DOUBLE_EQ(effects[900].scale, 0.1);
    EXPECT_EQ(EffectFindFree(), -1);

    // A full emitter table: the seventeenth start is refused.
    WorldReset();
    for (int i = 0; i < 17; ++i) StartSectionOpeningEmitter();
    for (const EffectEmitter& em : effect_emitters) EXPECT_EQ(em.active, 1);
}

TEST_F(EffectsTest, SectionOpeningTimeline) {
    StartSectionOpeningEmitter();
    std::vector<int> streaks_at, across_at, title_at, down_at, start_at;
    int frames_active = 0;
    for (int a = 0; a < 400; ++a) {
        Run(1);  // the rule runs with the age before this frame's count: a
        if (NewOfKind(14)) streaks_at.push_back(a);
        if (NewOfKind(15)) across_at.push_back(a);
        if (NewOfKind(16)) title_at.push_back(a);
        if (NewOfKind(17)) down_at.push_back(a);
        if (NewOfKind(18)) start_at.push_back(a);
        if (effect_emitters[0].active) ++frames_active;
    }
    EXPECT_EQ(across_at, std::vector<int>{0});
    EXPECT_EQ(title_at, std::vector<int>{10});
    EXPECT_EQ(down_at, std::vector<int>{180});
    EXPECT_EQ(start_at, std::vector<int>{190});
    ASSERT_EQ(streaks_at.size(), 36u);  // every tenth frame from 0 to 350
    for (size_t i = 0; i < streaks_at.size(); ++i) EXPECT_EQ(streaks_at[i], static_cast<int>(i) * 10);
    EXPECT_EQ(frames_active, 350);  // ends in the frame its age passes 350
}

TEST_F(EffectsTest, SectionOpeningPanelsAndStreaks) {
    StartSectionOpeningEmitter();
    Run(1);
    const Effect& across = effects[0];
    EXPECT_EQ(across.kind, 15);
    EXPECT_EQ(across.draw_type, DRAW_RECT);
    EXPECT_DOUBLE_EQ(across.y, 295);
    EXPECT_EQ(across.blend, EFFECT_BLEND_ADD);
    EXPECT_EQ(across.blend_level, 255);
    const Effect& streak = effects[1];
    EXPECT_EQ(streak.kind, 14);
    EXPECT_GE(streak.x, 300);
    EXPECT_LE(streak.x, 500);
    EXPECT_GE(streak.scale, 0.5);
    EXPECT_LE(streak.scale, 1.5);
    EXPECT_GE(streak.speed, 2);  // early streaks fly flat and fast
    EXPECT_LE(streak.speed, 4);
    EXPECT_NEAR(streak.angle, 0.39269907875, 0.19635);
    Run(10);
    const Effect* title = nullptr;
    for (const Effect& e : effects) {
        if (e.active && e.kind == 16) title = &e;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->blend, EFFECT_BLEND_ALPHA);
    EXPECT_DOUBLE_EQ(title->width, 200);
    EXPECT_DOUBLE_EQ(title->height, 0);
    Run(30);  // from age 30 the streaks fall steeply and slower
    for (const Effect& e : effects) {
        if (e.active && e.kind == 14 && e.age == 0) {
            EXPECT_LE(e.speed, 3);
            EXPECT_NEAR(e.angle, 1.17809723625, 0.19635);
        }
    }
}

TEST_F(EffectsTest, TwoHealEmittersRunTheirOwnTimelines) {
    player.x = 200;
    player.y = 400;
    StartHealEmitter(player.x, player.y);
    Run(10);
    StartHealEmitter(player.x, player.y);
    Run(1);
    EXPECT_EQ(effect_emitters[0].age, 11);
    EXPECT_EQ(effect_emitters[1].age, 1);
    EXPECT_EQ(NewOfKind(21), 8);  // the second one's eight sparks only
    int sparkles_first = 0, sparkles_second = 0;
    for (int f = 11; f < 700; ++f) {
        Run(1);
        if (NewOfKind(22) == 0) continue;
        // A sparkle at age a = 30, 35, ..., 95 of either emitter: frame f ran age f of the
        // first and f - 10 of the second.
        const bool first = f >= 30 && f <= 95 && f % 5 == 0;
        const bool second = f - 10 >= 30 && f - 10 <= 95 && (f - 10) % 5 == 0;
        EXPECT_TRUE(first || second) << f;
        EXPECT_EQ(NewOfKind(22), int(first) + int(second)) << f;
        sparkles_first += first;
        sparkles_second += second;
    }
    EXPECT_EQ(sparkles_first, 14);
    EXPECT_EQ(sparkles_second, 14);
    EXPECT_EQ(effect_emitters[0].active, 0);
    EXPECT_EQ(effect_emitters[1].active, 0);
}

TEST_F(EffectsTest, HealEmitterEndsAfterSixHundredFramesAndLeavesTheTitlesAlone) {
    StartSectionOpeningEmitter();
    Run(50);
    StartHealEmitter(0, 0);
    Run(1);
    EXPECT_EQ(effect_emitters[0].age, 51);
    EXPECT_EQ(effect_emitters[0].kind, EMITTER_SECTION_OPENING);
    EXPECT_EQ(effect_emitters[1].kind, EMITTER_HEAL);
    Run(298);
    EXPECT_EQ(effect_emitters[0].active, 1);
    Run(2);  // the titles end when their age passes 350, as without the heal
    EXPECT_EQ(effect_emitters[0].active, 0);
    Run(298);
    EXPECT_EQ(effect_emitters[1].active, 1);
    EXPECT_EQ(effect_emitters[1].age, 599);
    Run(1);
    EXPECT_EQ(effect_emitters[1].active, 0);
}

TEST_F(EffectsTest, BossDefeatAndChargeEmitters) {
    boss.x = 500;
    boss.y = 250;
    StartBossDefeatEmitter(boss.x, boss.y);
    int fragments = 0;
    for (int a = 0; a <= 64; ++a) {
        Run(1);
        fragments += NewOfKind(EFFECT_FRAGMENT);
    }
    EXPECT_EQ(fragments, 30);  // every other frame from 0 to 58
    Run(1);                    // a = 65: two bursts and a ring
    EXPECT_EQ(NewOfKind(EFFECT_BURST), 3);
    Run(45);  // a = 110 still runs
    EXPECT_EQ(effect_emitters[0].active, 1);
    Run(1);
    EXPECT_EQ(effect_emitters[0].active, 0);

    WorldReset();
    boss.x = 5000;  // the motes never arrive
    boss.y = 5000;
    StartBossChargeEmitter(boss.x, boss.y);
    boss.x = 400;
    boss.y = 300;
    Run(1);
    ASSERT_EQ(NewOfKind(EFFECT_CHARGE_MOTE), 1);
    const Effect& mote = effects[0];
    EXPECT_EQ(mote.blend_level, 50);
    EXPECT_DOUBLE_EQ(mote.speed, 10);
    // Aimed at where the emitter was started.
    EXPECT_NEAR(mote.angle, std::atan2(5000 - mote.y, 5000 - mote.x), 1e-12);
    EXPECT_LE(std::abs(mote.x - 5000), 300);
    boss.x = -9000;
    int motes = 1;
    for (int i = 0; i < 200; ++i) {
        Run(1);
        motes += NewOfKind(EFFECT_CHARGE_MOTE);
    }
    EXPECT_EQ(motes, 22);
}

TEST_F(EffectsTest, HeroineSlashIsPlacedInFrontAndLastsTheAttack) {
    SpawnSlashEffect(2, {100, 200, 1}, 17);
    const Effect& right = effects[0];
    EXPECT_EQ(right.kind, EFFECT_SLASH);
    EXPECT_EQ(right.draw_type, DRAW_SLASH);
    EXPECT_EQ(right.picture, 2);
    EXPECT_DOUBLE_EQ(right.x, 120);
    EXPECT_DOUBLE_EQ(right.y, 200);
    EXPECT_EQ(right.mirror, 1);
    EXPECT_EQ(right.lifetime, 17);
    EXPECT_EQ(right.blend, EFFECT_BLEND_ADD);

    SpawnSlashEffect(6, {100, 200, 0}, 40);
    EXPECT_DOUBLE_EQ(effects[1].x, 80);
    EXPECT_EQ(effects[1].mirror, 0);
    EXPECT_EQ(effects[1].lifetime, 40);

    SpawnSpinEffect({100, 200, 0}, 40);
    EXPECT_EQ(effects[2].draw_type, DRAW_SPIN);
    EXPECT_DOUBLE_EQ(effects[2].x, 100);
}

TEST_F(EffectsTest, SlashFrameCountsDownOverTheSwing) {
    // Combo strike 1: four frames each of 3, 2, 1, 0, then 3 again at 16 and 0 once it is over.
    const int strike[18] = {3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0, 3, 0};
    for (int age = 0; age < 18; ++age) EXPECT_EQ(SlashFrame(age, 17), strike[age]) << age;
    // Where the swing does not divide in four the count would go below 0: frame 0 is shown.
    EXPECT_EQ(SlashFrame(7, 10), 0);
    EXPECT_EQ(SlashFrame(8, 10), 0);
    EXPECT_EQ(SlashFrame(9, 10), 3);
    for (int age = 16; age <= 18; ++age) EXPECT_EQ(SlashFrame(age, 20), 0) << age;
    EXPECT_EQ(SlashFrame(19, 20), 3);
    EXPECT_EQ(SlashFrame(35, 40), 0);
    EXPECT_EQ(SlashFrame(38, 40), 0);
    EXPECT_EQ(SlashFrame(39, 40), 3);
    EXPECT_EQ(SlashFrame(9, 40), 2);
}

TEST_F(EffectsTest, HitSparksFanOutFromTheBody) {
    SpawnHit(300, 200);
    EXPECT_EQ(effects[0].kind, EFFECT_HIT_FLASH);
    EXPECT_DOUBLE_EQ(effects[0].scale, 0.2);
    EXPECT_DOUBLE_EQ(effects[0].x, 300);
    for (int j = 0; j < 6; ++j) {
        const Effect& spark = effects[1 + j];
        EXPECT_EQ(spark.kind, EFFECT_HIT_SPARK);
        EXPECT_EQ(spark.blend_level, 200);
        EXPECT_DOUBLE_EQ(spark.speed, 25);
        // 50 pixels out, in the direction it flies, within a sixth of a turn of its own sector.
        EXPECT_NEAR(std::hypot(spark.x - 300, spark.y - 200), 50, 1e-9);
        EXPECT_NEAR(spark.x, 300 + 50 * std::cos(spark.angle), 1e-9);
        const double middle = kPi / 2 + j * 1.0471975433333334;
        EXPECT_LE(std::abs(spark.angle - middle), 1.0471975433333334 + 1e-12);
    }
    SpawnBossHit(600, 100);
    EXPECT_EQ(effects[7].kind, EFFECT_BOSS_HIT_FLASH);
    EXPECT_EQ(effects[8].kind, EFFECT_BOSS_HIT_SPARK);
    EXPECT_DOUBLE_EQ(effects[7].y, 100);
}

TEST_F(EffectsTest, BossSpawnersStandBesideTheBoss) {
    SpawnGuardSpark({300, 200, 1});
    SpawnBossSlash({300, 200, 1}, 44);
    SpawnBossSlash({300, 200, 0}, 30);
    SpawnDashTrail(300, 200, 0.5, 250);
    EXPECT_EQ(effects[0].kind, EFFECT_BURST);
    EXPECT_EQ(effects[0].blend_level, 100);
    EXPECT_DOUBLE_EQ(effects[0].x, 320);
    EXPECT_EQ(effects[0].mirror, 1);
    EXPECT_EQ(effects[1].kind, EFFECT_BOSS_SLASH);
    EXPECT_EQ(effects[1].draw_type, DRAW_BOSS_SLASH);
    EXPECT_EQ(effects[1].lifetime, 44);
    EXPECT_DOUBLE_EQ(effects[2].x, 280);
    EXPECT_EQ(effects[2].mirror, 0);
    EXPECT_EQ(effects[2].lifetime, 30);
    // The dash trail: a dark beam then a bright one along the flight.
    EXPECT_EQ(effects[3].draw_type, DRAW_BEAM);
    EXPECT_EQ(effects[3].blend_level, 0);
    EXPECT_EQ(effects[4].blend_level, 200);
    EXPECT_EQ(effects[3].lifetime, 60);
    EXPECT_EQ(effects[4].lifetime, 120);
    EXPECT_DOUBLE_EQ(effects[4].width, 250);
    EXPECT_DOUBLE_EQ(effects[4].height, 64);
    EXPECT_DOUBLE_EQ(effects[4].angle, 0.5);

    SpawnLightFlash({100, 100, 0});
    EXPECT_EQ(effects[5].kind, EFFECT_LIGHT);
    EXPECT_DOUBLE_EQ(effects[5].x, 80);  // the boss faces left
    EXPECT_DOUBLE_EQ(effects[5].y, 120);
    EXPECT_DOUBLE_EQ(effects[5].scale, 0.1);
}

TEST_F(EffectsTest, WindAndItemSparkles) {
    SpawnWind(-5, 0);
    ASSERT_EQ(Live(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(effects[i].x, -400 + 200 * i);
        EXPECT_DOUBLE_EQ(effects[i].y, 300);
        EXPECT_DOUBLE_EQ(effects[i].drift_x, -5);
    }
    Run(2);
    EXPECT_DOUBLE_EQ(effects[0].x, -410);

    WorldReset();
    SpawnItemSparkle(500, 450, 77);
    EXPECT_EQ(effects[0].kind, EFFECT_WISP);
    EXPECT_EQ(effects[0].blend_level, 77);
    EXPECT_LE(std::abs(effects[0].x - 500), 10);
    EXPECT_LE(std::abs(effects[0].y - 450), 10);
}

TEST_F(EffectsTest, HeroineDeathBurst) {
    SpawnHeroineDeathBurst(150, 350);
    ASSERT_EQ(Live(), 13);
    EXPECT_EQ(effects[0].picture, heroine_death_picture);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(effects[1 + i].kind, EFFECT_POWER_RING);
        EXPECT_DOUBLE_EQ(effects[1 + i].angle, i * 0.5235987716666667);
    }
    Run(1);
    EXPECT_NEAR(effects[1].x, 155, 1e-9);  // flying out at 5 a frame
}

TEST_F(EffectsTest, ShakeStaysWithinItsAmplitudeForItsDuration) {
    ShakeUpdate();
    EXPECT_EQ(shake_x, 0);
    EXPECT_EQ(shake_y, 0);
    shake_on = 1;
    shake_timer = 0;
    shake_amplitude = 5;
    shake_duration = 360;
    bool moved = false;
    for (int f = 1; f <= 360; ++f) {
        EffectsUpdate(EffectAnchorsNow());
        ASSERT_EQ(shake_on, 1) << f;
        EXPECT_LE(std::abs(shake_x), 5) << f;
        EXPECT_LE(std::abs(shake_y), 5) << f;
        moved = moved || shake_x != 0 || shake_y != 0;
    }
    EXPECT_TRUE(moved);
    for (int f = 361; f < 400; ++f) {
        EffectsUpdate(EffectAnchorsNow());
        EXPECT_EQ(shake_on, 0);
        EXPECT_EQ(shake_x, 0);
        EXPECT_EQ(shake_y, 0);
    }
}

}  // namespace
