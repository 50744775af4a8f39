// The game's own bot: how it goes through the screens, that it plays the same game for the same
// seed, and that what it pressed replays exactly.
#include "bot/bot.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/kit.h"
#include "test_support.h"
#include "trace_support.h"

namespace {

// The scene is set by hand and the bot runs once per call, so nothing but the test moves the game
// on. What the bot remembers carries over between calls, which makes their order part of each
// test.
class BotScreensTest : public WorldTest {
   protected:
    unsigned char keys[256] = {};

    void Frame(int in_scene) {
        scene = in_scene;
        BotFrame(keys);
    }
};

TEST_F(BotScreensTest, TapsThroughTheLogoAndStartsAGameFromTheTitle) {
    BotStart();
    Frame(SCENE_LOGO);
    EXPECT_EQ(keys[KEY_Z], 1);
    Frame(SCENE_LOGO);
    EXPECT_EQ(keys[KEY_Z], 0) << "a key held on is no fresh press: the bot taps";
    Frame(SCENE_TITLE);
    EXPECT_EQ(keys[KEY_Z], 1) << "the cursor is on the first item: start";
    EXPECT_EQ(keys[KEY_DOWN], 0);
}

TEST_F(BotScreensTest, AfterAGameItLeavesFromTheTitle) {
    BotStart();
    // This frame decides the rest: the bot still knows at the title, with the logo in between,
    // that a game has ended, and heads for the last item instead of the first.
    Frame(SCENE_GAME_OVER);
    EXPECT_EQ(keys[KEY_Z], 1) << "the game-over picture is tapped away";
    Frame(SCENE_LOGO);
    // No title code runs here, so a pressed Down moves nothing; the test places the cursor itself.
    world.screens.title_cursor = 0;
    Frame(SCENE_TITLE);
    EXPECT_EQ(keys[KEY_DOWN], 1);
    EXPECT_EQ(keys[KEY_Z], 0);
    world.screens.title_cursor = 5;  // the last item: end
    Frame(SCENE_TITLE);
    EXPECT_EQ(keys[KEY_DOWN], 0);
    EXPECT_EQ(keys[KEY_Z], 0) << "not in the frame right after moving the cursor";
    Frame(SCENE_TITLE);
    EXPECT_EQ(keys[KEY_Z], 1);
}

TEST(BotGameTest, OneSeedPlaysOneGameAndItsRecordingReplaysIt) {
    // The process id keeps test runs going on side by side from writing to one file.
    const std::string record = "/tmp/bot_record_" + std::to_string(::getpid()) + ".txt";
    const std::vector<std::string> bot = {"--no-draw", "--bot", "--seed", "5", "--frames", "4000", "--hash"};
    std::vector<std::string> recording = bot;
    recording.insert(recording.end(), {"--record", record});
    const GameRun first = RunGame(recording);
    // Run without recording, so a match also shows that recording leaves the game unchanged.
    const GameRun second = RunGame(bot);
    ASSERT_EQ(first.exit_code, 0) << first.stderr_text;
    ASSERT_FALSE(StateHash(first).empty());
    EXPECT_EQ(RunParting(first, second), "") << "the same seed played twice";
    long long section_frames = 0;
    for (const std::string& line : first.trace)
        section_frames += TraceInt(line, "ran_scene") == SCENE_SECTION;
    EXPECT_GT(section_frames, 3000) << "the bot reaches play from the logo and keeps playing";

    // No bot this time: the keys come from the file, while the seed must be given again.
    const GameRun replay =
        RunGame({"--no-draw", "--seed", "5", "--frames", "4000", "--hash", "--input", record});
    EXPECT_EQ(RunParting(first, replay), "") << "the recording replayed";
    std::remove(record.c_str());
}

TEST(BotGameTest, TheBotAndAScriptCannotBothPlay) {
    const GameRun run = RunGame({"--bot", "--frames", "1"}, "0 z\n");
    EXPECT_EQ(run.exit_code, 2);
}

}  // namespace
