// Records, practice and replays through the real game: a bot game keeps its records and a replay
// that plays back to the same end, by --input and from the REPLAY screen; practice goes straight to
// the chosen part; damaged files are set aside or refused, never trusted.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/replays.h"
#include "kit_gfx_support.h"
#include "records/records.h"
#include "records/run.h"
#include "test_support.h"
#include "world/progress.h"

namespace {

namespace fs = std::filesystem;

// The folders are made first because ofstream doesn't create them. The stream is a temporary, so
// it is closed at the end of the statement and the text is on disk before a caller starts the
// game.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Quotes a string for the shell. Nothing is special inside single quotes except the quote itself,
// which is written by closing, adding an escaped quote and opening again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct PlainRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// build/game headless without a trace (whole games make traces of gigabytes), in `env` first.
PlainRun RunPlain(const std::string& folder, const std::vector<std::string>& args,
                  const std::string& env = "") {
    // env goes in unquoted because the shell must read it as assignments in front of the command.
    // Callers therefore quote the values themselves, as the HOME test does.
    std::string command = env + " " + Quote(GAME_EXE) + " --headless --data " + Quote(GAME_BUILD_DIR);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(folder + "/out.txt") + " 2>" + Quote(folder + "/err.txt") + " </dev/null";
    const int status = std::system(command.c_str());
    PlainRun run;
    // The shell gives an exit code as 0 to 255; the cast turns 255 back into -1. A run that did
    // not exit normally gets -1000, which lies outside the range of a signed char and so can't be
    // mistaken for an exit code.
    run.exit_code = WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -1000;
    run.out = ReadFileText(folder + "/out.txt");
    run.err = ReadFileText(folder + "/err.txt");
    return run;
}

// With the error code, a missing folder gives an empty list instead of an exception; tests rely on
// this when no replay was kept. Subfolders are listed but not entered, and the order is
// unspecified.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    return files;
}

// From the title (cursor on start): down to the replays, open them, play the first.
const char kPlayFirstReplay[] =
    "0 -\n10 z\n11 -\n"               // skip the logo
    "20 down\n21 -\n22 down\n23 -\n"  // title: replays
    "30 z\n31 -\n"                    // open the list
    "40 z\n41 -\n";                   // play the newest
// The frame at which the script above presses z on the replay. Run lengths and trace positions are
// counted from it, so it must change together with the script.
constexpr long long kPlaybackChosenAt = 40;

// Shares one finished bot game among the tests, since playing it is slow, and gives each test an
// empty folder of its own. The shared folder must keep exactly one replay: KeptReplay depends on
// it, so tests that alter a replay write their copy into their own folder.
class RecordsScenario : public testing::Test {
   protected:
    // One whole bot game for the suite: its records folder is copied by the tests that change it.
    static void SetUpTestSuite() {
        game_folder =
            new std::string(fs::temp_directory_path() / ("records_game_" + std::to_string(::getpid())));
        fs::remove_all(*game_folder);
        fs::create_directories(*game_folder);
        // The fixed seed makes the game repeatable. A failed run isn't noticed here; the first
        // test checks its exit code.
        game_run = new PlainRun(RunPlain(*game_folder, {"--no-draw", "--bot", "--seed", "4", "--records",
                                                        *game_folder + "/keep", "--hash"}));
    }
    static void TearDownTestSuite() {
        fs::remove_all(*game_folder);
        delete game_folder;
        delete game_run;
    }
    void SetUp() override {
        // The prefix differs from that of the shared game's folder; with the same name, the
        // removal below would delete the bot game before the first test.
        folder = fs::temp_directory_path() / ("records_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Returns an empty path when there is no replay or more than one, so callers check for that
    // before reading.
    static fs::path KeptReplay() {
        const std::vector<fs::path> replays = FilesIn(fs::path(*game_folder) / "keep" / "replays");
        return replays.size() == 1 ? replays[0] : fs::path();
    }

    static std::string* game_folder;
    static PlainRun* game_run;
    fs::path folder;
};
std::string* RecordsScenario::game_folder = nullptr;
PlainRun* RecordsScenario::game_run = nullptr;

TEST_F(RecordsScenario, ABotGameKeepsItsRecordsAndAReplayThatPlaysBackToTheSameEnd) {
    ASSERT_EQ(game_run->exit_code, 0) << game_run->err;
    Records records;
    std::string error;
    ASSERT_TRUE(RecordsParse(ReadFileText(fs::path(*game_folder) / "keep" / "records.txt"), records, error))
        << error;
    ASSERT_EQ(records.game_count, 1);
    const GameRecord& game = records.games[0];
    EXPECT_GT(game.total, 0);
    // ending is 0 for a game over and otherwise counts from 1. Picture index 2 means ending 3 and
    // the bit 1 << 2, which is 4. The guard also keeps the shift from going negative. With a
    // single game recorded, exactly one bit may be set.
    if (game.ending > 0) {
        EXPECT_EQ(game.ending, EndingPictureIndex(game.total) + 1);
        EXPECT_EQ(records.endings_seen, 1 << (game.ending - 1));
        EXPECT_EQ(records.stages_reached, kRecordStages);
    }
    EXPECT_GT(game.frames, 5 * 3 * 5999) << "play time of a whole game";

    const fs::path replay = KeptReplay();
    ASSERT_FALSE(replay.empty()) << "exactly one replay kept";
    // The replay and the record are written for the same game, so kind, total, ending and date
    // must agree between the two files.
    ReplayHeader header;
    ASSERT_TRUE(ReplayParseHeader(ReadFileText(replay), header, error)) << error;
    EXPECT_EQ(header.kind, RUN_GAME);
    EXPECT_EQ(header.total, game.total);
    EXPECT_EQ(header.ending, game.ending);
    EXPECT_STREQ(header.date.c_str(), game.date);
    EXPECT_EQ(header.version, GameVersion());

    // --input alone: the header gives the seed and the start.
    const PlainRun by_input = RunPlain(
        folder, {"--no-draw", "--input", replay.string(), "--frames", std::to_string(header.frames)});
    EXPECT_EQ(by_input.exit_code, 0) << by_input.err;
    EXPECT_NE(by_input.err.find("replay ends as recorded"), std::string::npos) << by_input.err;

    // The REPLAY screen, steered by an input script, plays it inside the game and comes back.
    WriteText(folder / "play.txt", kPlayFirstReplay);
    // The length is the 40 frames before playback, the recorded frames, and 10 more in which the
    // game can notice the end and report it.
    const PlainRun by_screen =
        RunPlain(folder, {"--no-draw", "--records", (fs::path(*game_folder) / "keep").string(), "--input",
                          (folder / "play.txt").string(), "--frames",
                          std::to_string(kPlaybackChosenAt + header.frames + 10)});
    EXPECT_EQ(by_screen.exit_code, 0) << by_screen.err;
    EXPECT_NE(by_screen.err.find("replay played back as recorded"), std::string::npos) << by_screen.err;
    EXPECT_EQ(FilesIn(fs::path(*game_folder) / "keep" / "replays").size(), 1u)
        << "watching keeps nothing new";
}

TEST_F(RecordsScenario, HarnessRunsWithoutRecordsTouchNoPlayerFolder) {
    const std::string home = (folder / "home").string();
    fs::create_directories(home);
    // Both variables point inside the test's folder, with the data folder below home, so a write
    // to either place shows up in the one listing of home.
    const std::string env = "HOME=" + Quote(home) + " XDG_DATA_HOME=" + Quote(home + "/data");
    const PlainRun run =
        RunPlain(folder.string(), {"--no-draw", "--bot", "--seed", "2", "--frames", "20000"}, env);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(FilesIn(home).empty()) << "nothing written under the home folder";
}

TEST_F(RecordsScenario, PracticeOfTheThirdBossGoesStraightToItsFight) {
    WriteText(folder / "keep" / "records.txt", "raxbane-records 1\nreached 3\nendings 0\nend\n");
    const GameRun run = RunGame({"--no-draw", "--records", (folder / "keep").string(), "--frames", "200"},
                                "0 -\n10 z\n11 -\n"
                                "20 down\n21 -\n30 z\n31 -\n"                 // title: practice
                                "40 down\n41 -\n42 down\n43 -\n50 z\n51 -\n"  // stage 3
                                "60 up\n61 -\n70 z\n71 -\n");                 // its boss (the list wraps)
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    // Stays -1 if the fight is never reached, which fails the check for frame 72 below.
    int first_boss_frame = -1;
    for (size_t f = 0; f < run.trace.size(); ++f) {
        const long long scene = TraceInt(run.trace[f], "scene");
        const long long stage = TraceInt(run.trace[f], "stage_no");
        if (scene == SCENE_SECTION || scene == SCENE_SECTION_START)
            ADD_FAILURE() << "a section played, frame " << f;
        if (scene == SCENE_STAGE_LOAD || scene == SCENE_BOSS) {
            // The trace counts stages from 0, so stage 3 of the menu is 2 here.
            EXPECT_EQ(stage, 2) << "frame " << f;
        }
        if (scene == SCENE_BOSS && first_boss_frame < 0) first_boss_frame = static_cast<int>(f);
    }
    // The trace names the scene of the next frame: 71 loads the stage, 72 starts the boss.
    EXPECT_EQ(first_boss_frame, 72) << "stage load, boss start, then the fight";
    EXPECT_EQ(TraceInt(run.trace.back(), "section_no"), 3);
}

TEST_F(RecordsScenario, APractisedSectionCountsForItsBestButNotForTheTenBest) {
    const GameRun run = RunGame({"--no-draw", "--records", (folder / "keep").string(), "--frames", "9000"},
                                "0 -\n10 z\n11 -\n20 down\n21 -\n30 z\n31 -\n"  // title: practice
                                "40 z\n41 -\n50 z\n51 -\n"  // stage 1, section 1, then idle
                                "8450 x\n8451 -\n");        // keep the replay on the result
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    // The loop stops at the first frame of the result. The lives and score read from that frame
    // below are those the practice ended with.
    int result_at = -1;
    for (size_t f = 0; f < run.trace.size() && result_at < 0; ++f) {
        if (TraceInt(run.trace[f], "scene") == SCENE_PRACTICE_RESULT) result_at = static_cast<int>(f);
    }
    ASSERT_GT(result_at, 0) << "the idle heroine loses her three lives, or the section ends";
    Records records;
    std::string error;
    ASSERT_TRUE(RecordsParse(ReadFileText(folder / "keep" / "records.txt"), records, error)) << error;
    EXPECT_EQ(records.game_count, 0) << "a practice is no game of the ten best";
    // No lives left means that the section was lost, and its best stays at -1. That keeps "not
    // finished" apart from a finished section with a score of 0. The indices [0][0] are stage 1,
    // section 1.
    const bool lost = TraceInt(run.trace[result_at], "lives", "player") == 0;
    EXPECT_EQ(records.section_best[0][0],
              lost ? -1 : TraceInt(run.trace[result_at], "section_score", "player"));
}

TEST_F(RecordsScenario, TheKeepKeyOnTheGameOverKeepsAReplayThatPlaysBack) {
    // Start from the title and stand still: three lives lost in the first section, then game over.
    const std::string script = "0 -\n10 z\n11 -\n20 z\n21 -\n";
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // Without this the second round would find the first round's game in the file, and the
        // count of 1 below would fail.
        fs::remove_all(folder / "keep");
        // Both rounds play alike up to frame 8450, where one presses x. The press has to fall
        // while the game over is showing, so a change in how long the idle heroine survives can
        // require another frame here.
        WriteText(folder / "script.txt", script + (keep ? "8450 x\n8451 -\n" : ""));
        PlainRun run =
            RunPlain(folder.string(), {"--no-draw", "--records", (folder / "keep").string(), "--input",
                                       (folder / "script.txt").string(), "--frames", "8500"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        Records records;
        std::string error;
        ASSERT_TRUE(RecordsParse(ReadFileText(folder / "keep" / "records.txt"), records, error)) << error;
        ASSERT_EQ(records.game_count, 1) << "the game over is recorded either way";
        EXPECT_EQ(records.games[0].ending, 0);
        EXPECT_EQ(records.games[0].stage, 1);
        const std::vector<fs::path> replays = FilesIn(folder / "keep" / "replays");
        if (!keep) {
            EXPECT_TRUE(replays.empty()) << "a replay is kept only when asked";
            // Nothing was kept, so there is nothing to play back in this round.
            continue;
        }
        ASSERT_EQ(replays.size(), 1u);
        ReplayHeader header;
        ASSERT_TRUE(ReplayParseHeader(ReadFileText(replays[0]), header, error)) << error;
        // No seed is passed; it comes from the replay's header, and the run lasts exactly as many
        // frames as were recorded.
        run = RunPlain(folder.string(), {"--no-draw", "--input", replays[0].string(), "--frames",
                                         std::to_string(header.frames)});
        EXPECT_NE(run.err.find("replay ends as recorded"), std::string::npos) << run.err;

        // From the REPLAY screen the game-over picture runs its course after the last recorded
        // frame, then the list is back.
        const GameRun watched = RunGame({"--no-draw", "--records", (folder / "keep").string(), "--frames",
                                         std::to_string(kPlaybackChosenAt + header.frames + 600)},
                                        kPlayFirstReplay);
        EXPECT_NE(watched.stderr_text.find("replay played back as recorded"), std::string::npos)
            << watched.stderr_text;
        // Playback begins at frame 40, so a replay of 100 frames would have its last one at 139.
        const long long last_recorded = kPlaybackChosenAt + header.frames - 1;
        // Guards the look 400 frames ahead, and makes sure that the run went on long enough for
        // the picture to end.
        ASSERT_GT(watched.trace.size(), static_cast<size_t>(last_recorded + 520));
        EXPECT_EQ(TraceInt(watched.trace[last_recorded], "scene"), SCENE_GAME_OVER);
        EXPECT_EQ(TraceInt(watched.trace[last_recorded + 400], "scene"), SCENE_GAME_OVER);
        EXPECT_EQ(TraceInt(watched.trace.back(), "scene"), SCENE_REPLAYS);
    }
}

// The RECORDS screen read back from a screenshot.
class RecordsScreenShot : public KitGfxTest {};

TEST_F(RecordsScreenShot, ADamagedRecordsFileIsSetAsideReportedAndReplacedByEmptyRecords) {
    const fs::path keep = fs::path(dir) / "keep";
    WriteText(fs::path(dir) / "to_records.txt",
              "0 -\n10 z\n11 -\n20 down\n21 -\n22 down\n23 -\n24 down\n25 -\n30 z\n31 -\n");
    // Each text starts out plausibly and fails for a different reason, so the test covers three
    // separate ways of refusing a file.
    const std::string damaged[] = {
        "raxbane-records 1\nreached 3\ngame soon 12\nend\n",  // bad syntax
        "raxbane-records 1\nreached 3\nsection 1 1 4",        // cut short
        "raxbane-records 9\nreached 3\nend\n",                // from a newer version
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Starts from an empty folder, or the file set aside in the previous round would break the
        // count of one below.
        fs::remove_all(keep);
        WriteText(keep / "records.txt", text);
        const PlainRun run =
            RunPlain(dir, {"--records", keep.string(), "--frames", "40", "--shot",
                           "38:" + dir + "/dat/records.png", "--input", dir + "/to_records.txt"});
        ASSERT_EQ(run.exit_code, 0) << run.err;
        EXPECT_NE(run.err.find("records damaged"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("set aside as"), std::string::npos) << run.err;
        const std::vector<fs::path> files = FilesIn(keep);
        ASSERT_EQ(files.size(), 1u) << "records.txt moved away, nothing written in its place yet";
        // rfind with position 0 tests for a prefix: it can match only at the start of the name.
        // The rest of the name is left open.
        EXPECT_EQ(files[0].filename().string().rfind("records.txt.damaged-", 0), 0u) << files[0];
        EXPECT_EQ(ReadFileText(files[0]), text) << "set aside as it was";

        // The screen says so in its warning colour, above the key help.
        const int shot = GfxLoad("dat/records.png", 0);
        ASSERT_NE(shot, -1);
        GfxDraw(0, 0, shot, DRAW_OPAQUE);
        // Counts pixels close to the colour, not just equal to it, because the smoothed edges of
        // letters blend with what lies behind. More than 100 of the 17420 pixels in the strip must
        // match.
        int warn = 0;
        for (int y = 530; y < 556; ++y) {
            for (int x = 30; x < 700; ++x) warn += ColourNear(KitReadPixel(x, y), 0xFF8278, 40) ? 1 : 0;
        }
        EXPECT_GT(warn, 100);
    }
}

TEST_F(RecordsScreenShot, EndingsStayDarkUntilSeenAndTheBestGamesAreListed) {
    const fs::path keep = fs::path(dir) / "keep";
    // endings is a set of bits: 5 is 1 + 4, bits 0 and 2, hence the first and third endings.
    WriteText(keep / "records.txt",
              "raxbane-records 1\nreached 2\nendings 5\n"  // the first and the third ending seen
              "game 2027-01-04T20:11:05 1850 2 5 4 130000\nend\n");
    WriteText(fs::path(dir) / "to_records.txt",
              "0 -\n10 z\n11 -\n20 down\n21 -\n22 down\n23 -\n24 down\n25 -\n30 z\n31 -\n");
    const PlainRun run =
        RunPlain(dir, {"--records", keep.string(), "--frames", "40", "--shot",
                       "38:" + dir + "/dat/records.png", "--input", dir + "/to_records.txt"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const int shot = GfxLoad("dat/records.png", 0);
    ASSERT_NE(shot, -1);
    GfxDraw(0, 0, shot, DRAW_OPAQUE);
    // The mean brightness of each small ending picture (144 x 108 around its centre).
    auto brightness = [](int cx, int cy) {
        long long sum = 0;
        for (int y = cy - 50; y < cy + 50; y += 2) {
            for (int x = cx - 68; x < cx + 68; x += 2) {
                const uint32_t c = KitReadPixel(x, y);
                sum += (c >> 16 & 255) + (c >> 8 & 255) + (c & 255);
            }
        }
        return sum / (50 * 68 * 3);
    };
    // The pictures stand two to a row, so the first and third endings are the left column and the
    // second and fourth the right one.
    const long long seen[] = {brightness(550, 170), brightness(550, 294)};
    const long long unseen[] = {brightness(710, 170), brightness(710, 294)};
    for (long long s : seen) {
        // Every seen picture is compared with every unseen one. Being more than three times as
        // bright leaves room for pictures that differ in brightness themselves, and a wholly black
        // seen picture fails even against a black unseen one.
        for (long long u : unseen) EXPECT_GT(s, 3 * u) << "seen " << s << ", unseen " << u;
    }
    // The one game in the first row of the ten best, in white.
    int white = 0;
    for (int y = 106; y < 130; ++y) {
        for (int x = 30; x < 440; ++x) white += KitReadPixel(x, y) == 0xFFFFFFu ? 1 : 0;
    }
    EXPECT_GT(white, 50);
}

TEST_F(RecordsScenario, AReplayOfOtherDataIsRefusedAndADamagedOneIsListedAsDamaged) {
    ASSERT_FALSE(KeptReplay().empty());
    std::string text = ReadFileText(KeptReplay());
    const size_t data = text.find("# data ");
    ASSERT_NE(data, std::string::npos);
    // "# data " is 7 characters long, so the 16 after it are replaced. Everything else, including
    // the length, stays as recorded, so the data line is the one reason to refuse the replay. The
    // change is made to a copy of the text, not to the shared file.
    text.replace(data + 7, 16, "0123456789abcdef");
    WriteText(folder / "keep" / "replays" / "20270101-000000-game.txt", text);
    WriteText(folder / "play.txt", kPlayFirstReplay);
    // Used for two runs: first with the altered replay alone in the list, then with a damaged file
    // added above it.
    const std::vector<std::string> args = {
        "--no-draw", "--records", (folder / "keep").string(), "--input", (folder / "play.txt").string(),
        "--frames",  "200"};
    PlainRun run = RunPlain(folder.string(), args);
    // Refusing a replay is an ordinary outcome for the game: it says why and still exits with 0.
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find("replay refused: 別のステージデータで記録されたリプレイです"), std::string::npos)
        << run.err;

    // --input plays it anyway, saying so first.
    run = RunPlain(folder.string(),
                   {"--no-draw", "--input",
                    (folder / "keep" / "replays" / "20270101-000000-game.txt").string(), "--frames", "100"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.err.find("別のステージデータ"), std::string::npos) << run.err;

    // A newer file that is no replay at all: listed first, as damaged; choosing it plays nothing.
    WriteText(folder / "keep" / "replays" / "20991231-235959-game.txt", "# seed x\n\x01\x02 not a script\n");
    run = RunPlain(folder.string(), args);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("played back"), std::string::npos) << run.err;
    // A refusal message would mean that the altered replay was picked, so its absence shows that
    // the damaged file stood first.
    EXPECT_EQ(run.err.find("refused"), std::string::npos) << "the damaged one was chosen, not the other";
}

}  // namespace
