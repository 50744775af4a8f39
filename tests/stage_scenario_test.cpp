// The stage world in the running game: landing on the ground strip in every stage, and a
// section that goes on with a missing terrain file or a spawn file of random bytes.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "scratch_data.h"
#include "test_support.h"

namespace {

// A scratch copy of the repository's stage files, to break one of them. The picture, sound and
// music folders are there but empty: a data set with those files taken out.
class StageScenarioTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        scratch_.CopyData(GAME_SOURCE_DIR);
        for (const char* empty : {"dat/img", "dat/se/tarsel", "dat/bgm"})
            ASSERT_TRUE(scratch_.MakeFolder(empty));
    }
    ScratchData scratch_{"stagerun"};
};

TEST(StageRunTest, TheHeroineLandsOnTheGroundStripInEveryStage) {
    for (int stage = 1; stage <= 5; ++stage) {
        const GameRun run = RunGame({"--no-draw", "--start", std::to_string(stage) + ":1", "--frames", "90"});
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        ASSERT_FALSE(run.trace.empty());
        const std::string& last = run.trace.back();
        EXPECT_EQ(TraceInt(last, "scene"), 11) << stage;
        EXPECT_EQ(TraceInt(last, "stage_no"), stage - 1);
        EXPECT_EQ(TraceInt(last, "y", "player"), 460) << "stage " << stage;
        EXPECT_EQ(TraceInt(last, "on_ground", "player"), 1) << "stage " << stage;
        EXPECT_EQ(run.stderr_text.find("MESSAGEBOX"), std::string::npos) << run.stderr_text;
        EXPECT_EQ(run.stderr_text.find("read error"), std::string::npos) << run.stderr_text;
    }
}

TEST(StageRunTest, ADoubleJumpReachesTheBlockPlatform) {
    // Stage 2 has blocks at x 0..200: from her start point a double jump carries her above
    // their top, and she lands on it on the way down.
    const GameRun run =
        RunGame({"--no-draw", "--start", "2:1", "--frames", "140"}, "0 -\n20 c\n38 -\n39 c\n70 -\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    long long highest = 1000;
    for (const std::string& line : run.trace) highest = std::min(highest, TraceInt(line, "y", "player"));
    EXPECT_LT(highest, 260);
    EXPECT_EQ(TraceInt(run.trace.back(), "y", "player"), 260);
    EXPECT_EQ(TraceInt(run.trace.back(), "on_ground", "player"), 1);
}

TEST_F(StageScenarioTest, AMissingTerrainFileShowsTheBoxAndTheSectionRuns) {
    std::filesystem::remove(scratch_.Path("dat/mapdat/stage3map.txt"));
    const GameRun run = RunGameWithData(scratch_.Dir(), {"--no-draw", "--start", "3:1", "--frames", "200"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("MESSAGEBOX: 読み込みエラー: ゲームを終了してください"), std::string::npos)
        << run.stderr_text;
    const std::string& last = run.trace.back();
    EXPECT_EQ(TraceInt(last, "scene"), 11);
    EXPECT_GT(TraceInt(last, "scene_timer"), 100);
    // With no terrain she falls to the bottom edge of the screen.
    EXPECT_GT(TraceInt(last, "y", "player"), 500);
}

TEST_F(StageScenarioTest, ASpawnFileOfRandomBytesRunsTheSection) {
    std::mt19937 bytes(5);
    for (int variant = 0; variant < 3; ++variant) {
        std::string junk;
        for (int i = 0; i < 4096; ++i) junk += static_cast<char>(bytes() & 255);
        if (variant == 1) junk = "a\nb\n" + junk;  // fields straight away
        if (variant == 2) junk = "a\nb\n1,3,0,400,400,10,64,64\n2," + junk;
        ASSERT_TRUE(scratch_.Write("dat/csv/honban/stage0-0.csv", junk));
        const GameRun run =
            RunGameWithData(scratch_.Dir(), {"--no-draw", "--start", "1:1", "--frames", "400"});
        ASSERT_EQ(run.exit_code, 0) << variant << run.stderr_text;
        EXPECT_EQ(TraceInt(run.trace.back(), "scene"), 11) << variant;
        EXPECT_EQ(TraceInt(run.trace.back(), "y", "player"), 460) << variant;
    }
}

}  // namespace
