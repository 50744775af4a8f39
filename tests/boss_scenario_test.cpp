// The first boss fought through the real game: the heroine stands by the left wall and strikes
// again and again; every action of the boss brings it back to her sooner or later.
#include <string>
#include <vector>

#include "kit_gfx_support.h"
#include "stage/stage.h"
#include "test_support.h"
#include "world/progress.h"

namespace {

std::string WallStrikesScript(int frames) {
    std::string script = "0 -\n5 left\n70 right\n72 -\n";  // to the wall, then face right
    for (int f = 80; f < frames; f += 8) {
        script += std::to_string(f) + " z\n" + std::to_string(f + 2) + " -\n";
    }
    return script;
}

long long Boss(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "boss");
}
long long Count(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "counts");
}

bool SoundRequested(const std::string& line, int slot) {
    const size_t open = line.find("\"sounds\":[");
    const size_t close = line.find(']', open);
    const std::string list = "," + line.substr(open + 10, close - open - 10) + ",";
    return list.find("," + std::to_string(slot) + ",") != std::string::npos;
}

TEST(BossScenarioTest, StrikesDefeatTheFirstBossAndTheSecondStageBegins) {
    const int frames = 7000;
    const GameRun run = RunGame({"--start", "1:4", "--frames", std::to_string(frames), "--no-draw"},
                                WallStrikesScript(frames));
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), static_cast<size_t>(frames));
    ASSERT_EQ(TraceInt(run.trace[3], "scene"), SCENE_BOSS);
    EXPECT_EQ(Boss(run.trace[3], "state"), 2);
    EXPECT_EQ(Boss(run.trace[3], "hp"), 500);

    // The fight: hit points only go down, and every pause lasts one frame.
    size_t defeat = 0;
    int pauses = 0;
    for (size_t f = 4; f < run.trace.size() && defeat == 0; ++f) {
        ASSERT_EQ(TraceInt(run.trace[f], "scene"), SCENE_BOSS) << f;
        ASSERT_LE(Boss(run.trace[f], "hp"), Boss(run.trace[f - 1], "hp")) << f;
        if (Boss(run.trace[f], "state") == 3) {
            ++pauses;
            EXPECT_EQ(Boss(run.trace[f + 1], "state") == 2 || Boss(run.trace[f + 1], "state") == 1, true)
                << f;
        }
        if (Boss(run.trace[f], "state") == 1) defeat = f;
    }
    ASSERT_NE(defeat, 0u) << "the boss was not defeated";
    EXPECT_GE(pauses, 1);
    EXPECT_LT(Boss(run.trace[defeat], "hp"), 0);
    EXPECT_EQ(Boss(run.trace[defeat - 1], "hp") >= 0 || Boss(run.trace[defeat - 1], "state") == 3, true);
    ASSERT_LT(defeat + 800, run.trace.size()) << "too late to see the next stage";

    // One frame later every object of the fight is gone; the dying sounds follow every 10 frames.
    EXPECT_EQ(Count(run.trace[defeat + 1], "boss_objects"), 0);
    EXPECT_EQ(Count(run.trace[defeat + 1], "special_objects"), 0);
    EXPECT_EQ(Count(run.trace[defeat + 1], "enemies"), 0);
    EXPECT_EQ(Count(run.trace[defeat + 1], "shots"), 0);
    for (int t = 10; t <= 90; t += 10) EXPECT_TRUE(SoundRequested(run.trace[defeat + t], 16)) << t;
    EXPECT_FALSE(SoundRequested(run.trace[defeat + 100], 16));

    // The stage clear comes 301 frames after the defeat, then the second stage's first section.
    EXPECT_EQ(TraceInt(run.trace[defeat + 300], "scene"), SCENE_BOSS);
    EXPECT_EQ(TraceInt(run.trace[defeat + 301], "scene"), SCENE_STAGE_CLEAR);
    EXPECT_EQ(TraceInt(run.trace[defeat + 301], "scene_timer"), 1);
    bool second_stage = false;
    for (size_t f = defeat + 301; f < run.trace.size() && !second_stage; ++f) {
        second_stage =
            TraceInt(run.trace[f], "scene") == SCENE_SECTION && TraceInt(run.trace[f], "stage_no") == 1;
    }
    EXPECT_TRUE(second_stage);
}

// A headless kit beside the game run, to read back its screenshot.
class BossScreenScenario : public KitGfxTest {};

TEST_F(BossScreenScenario, TheFightShowsAFullHitPointBar) {
    const std::string shot = dir + "/dat/fight.png";
    const GameRun run = RunGame({"--start", "1:4", "--frames", "12", "--shot", "10:" + shot});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const int picture = GfxLoad("dat/fight.png", 0);
    ASSERT_NE(picture, -1);
    GfxDraw(0, 0, picture, 0);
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
