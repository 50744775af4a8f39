// The first boss fought through the real game by the game's own bot (the shared fight of
// boss_fights.h), read for the rules of its defeat; and the fight's hit point bar on the screen.
#include <string>
#include <vector>

#include "audio/sound_names.h"
#include "boss_fights.h"
#include "kit_gfx_support.h"
#include "stage/stage.h"
#include "test_support.h"
#include "trace_support.h"
#include "world/progress.h"

namespace {

long long Boss(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "boss");
}
long long Count(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "counts");
}

class BotBossFightFirstBoss : public BotBossFightTest {};

// Of the rules, in the first boss's fight: it starts with 500 hit points, they only go down, a
// pause after a hit lasts one frame, the boss dies below 0, the arena empties, the dying beats
// sound every tenth frame, and the stage clear and the second stage follow.
TEST_F(BotBossFightFirstBoss, StrikesDefeatTheFirstBossAndTheSecondStageBegins) {
    const BossFight& fight = Fight(1);
    ASSERT_TRUE(Won(fight));
    const std::vector<std::string>& t = fight.run.trace;
    ASSERT_EQ(fight.first_frame, 3);
    EXPECT_EQ(Boss(t[3], "state"), BOSS_FIGHTING);
    EXPECT_EQ(Boss(t[3], "hp"), 500);

    // The fight: hit points only go down, and every pause lasts one frame.
    const size_t defeat = static_cast<size_t>(fight.defeat_frame);
    int pauses = 0;
    for (size_t f = 4; f <= defeat; ++f) {
        ASSERT_EQ(TraceInt(t[f], "scene"), SCENE_BOSS) << f;
        ASSERT_LE(Boss(t[f], "hp"), Boss(t[f - 1], "hp")) << f;
        if (Boss(t[f], "state") == BOSS_PAUSE) {
            ++pauses;
            const long long next = Boss(t[f + 1], "state");
            EXPECT_TRUE(next == BOSS_FIGHTING || next == BOSS_DYING) << f;
        }
    }
    EXPECT_GE(pauses, 1);
    EXPECT_LT(Boss(t[defeat], "hp"), 0);
    EXPECT_TRUE(Boss(t[defeat - 1], "hp") >= 0 || Boss(t[defeat - 1], "state") == BOSS_PAUSE);
    ASSERT_LT(defeat + 800, t.size()) << "too late to see the next stage";

    // One frame later every object of the fight is gone; the dying sounds follow every 10 frames.
    EXPECT_EQ(Count(t[defeat + 1], "boss_objects"), 0);
    EXPECT_EQ(Count(t[defeat + 1], "special_objects"), 0);
    EXPECT_EQ(Count(t[defeat + 1], "enemies"), 0);
    EXPECT_EQ(Count(t[defeat + 1], "shots"), 0);
    for (int k = 10; k <= 90; k += 10) EXPECT_TRUE(TraceHasSound(t[defeat + k], SOUND_DEFEAT)) << k;
    EXPECT_FALSE(TraceHasSound(t[defeat + 100], SOUND_DEFEAT));

    // The stage clear comes 301 frames after the defeat, then the second stage's first section.
    EXPECT_EQ(TraceInt(t[defeat + 300], "scene"), SCENE_BOSS);
    EXPECT_EQ(TraceInt(t[defeat + 301], "scene"), SCENE_STAGE_CLEAR);
    EXPECT_EQ(TraceInt(t[defeat + 301], "scene_timer"), 1);
    bool second_stage = false;
    for (size_t f = defeat + 301; f < t.size() && !second_stage; ++f) {
        second_stage = TraceInt(t[f], "scene") == SCENE_SECTION && TraceInt(t[f], "stage_no") == 1;
    }
    EXPECT_TRUE(second_stage);
}

// Of the rules, for every boss: the stage clear comes 301 frames after the boss begins to die.
TEST_F(BotBossFightFirstBoss, EveryBossDefeatClearsTheStage301FramesLater) {
    for (int stage = 1; stage <= 5; ++stage) {
        const BossFight& fight = Fight(stage);
        ASSERT_TRUE(Won(fight));
        EXPECT_EQ(fight.clear_frame, fight.defeat_frame + 301) << "boss " << stage;
        EXPECT_LT(Boss(fight.run.trace[fight.defeat_frame], "hp"), 0) << "boss " << stage;
    }
}

// A headless kit beside the game run, to read back its screenshot.
class BossScreenScenario : public KitGfxTest {};

TEST_F(BossScreenScenario, TheFightShowsAFullHitPointBar) {
    const std::string shot = dir + "/dat/fight.png";
    const GameRun run = RunGame({"--start", "1:4", "--frames", "12", "--shot", "10:" + shot});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const int picture = GfxLoad("dat/fight.png", 0);
    ASSERT_NE(picture, -1);
    GfxDraw(0, 0, picture, DRAW_OPAQUE);
    // The bar's slices fill the 181 pixels from x = 535 with the bar picture's warm colour.
    for (int x = 537; x < 714; x += 4) {
        const uint32_t c = KitReadPixel(x, 573);
        const int r = (c >> 16) & 0xFF;
        const int b = c & 0xFF;
        EXPECT_GT(r, 150) << x;
        EXPECT_GT(r, b + 60) << x;
    }
}

}  // namespace
