// The game run on damaged data and asked for output it cannot write: it never crashes, reports
// what it refused, and a harness run whose output was lost ends with a non-zero exit.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scratch_data.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// A data folder whose dat/ links to the build's data, folder by folder, except the spawn files,
// which the test writes.
class DamagedDataTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        scratch_.LinkDataExcept(GAME_BUILD_DIR, "csv");
        ASSERT_TRUE(scratch_.MakeFolder("dat/csv/honban"));
    }
    void WriteSpawnFile(const std::string& rows) {
        ASSERT_TRUE(scratch_.Write("dat/csv/honban/stage0-0.csv",
                                   "frame,kind,sprite,x,y,hp,box_h,box_w\ndamaged\n" + rows));
    }
    ScratchData scratch_{"damaged"};
};

// A row that dies at once at a position no renderer can take used to crash the game in the
// drawing of its death effect. Now the row is reported and skipped, and the good rows play.
TEST_F(DamagedDataTest, SpawnRowsOutOfRangeAreSkippedAndTheSectionPlaysOnDrawn) {
    WriteSpawnFile("5,1,0,300,nan,0,64,64\n5,1,0,300,3e9,0,64,64\n6,1,0,400,200,0,64,64\n");
    const GameRun run = RunGameWithData(scratch_.Dir(), {"--start", "1:1", "--frames", "90", "--hash"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("game: dat/csv/honban/stage0-0.csv:3: row skipped: y \"nan\" is not a number in range"),
              std::string::npos)
        << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("stage0-0.csv:4: row skipped: y \"3e9\""), std::string::npos) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 90u);
    EXPECT_EQ(TraceInt(run.trace.back(), "section_spawn_count"), 1);  // the good row only
}

TEST_F(DamagedDataTest, AMissingSpawnFileIsNamed) {
    const GameRun run = RunGameWithData(scratch_.Dir(), {"--no-draw", "--start", "1:2", "--frames", "40"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("DEBUG: read error"), std::string::npos) << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("game: dat/csv/honban/stage0-1.csv: cannot be opened"), std::string::npos)
        << run.stderr_text;
}

// Runs build/game headless with exactly these arguments (no trace of its own; the build's data
// unless the arguments name a folder).
GameRun RunPlain(const std::string& args) {
    const std::string err = fs::temp_directory_path() / ("plainrun" + std::to_string(getpid()) + ".txt");
    const std::string data = args.find("--data") == std::string::npos ? std::string(" --data ") + GAME_BUILD_DIR : "";
    const std::string command = std::string(GAME_EXE) + " --headless" + data + " " + args +
                                " >/dev/null 2>" + err + " </dev/null";
    const int status = std::system(command.c_str());
    GameRun run;
    run.exit_code = WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -1000;
    std::ifstream in(err);
    run.stderr_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(err);
    return run;
}

// Output asked for and lost, and inputs that are no file, end with a message and a non-zero exit.
TEST(HarnessFailureTest, LostOutputAndUnusableInputsEndWithTheirExitCodes) {
    const std::string missing = "/nonexistent-folder-of-the-tests";
    struct Case {
        std::string args;
        int exit_code;
        std::string message;
    };
    const Case cases[] = {
        {"--no-draw --frames 30 --trace /dev/full", 1, "game: cannot write the trace /dev/full"},
        {"--no-draw --frames 30 --bot --record /dev/full", 1, "game: cannot write the recording /dev/full"},
        {"--frames 10 --shot 5:" + missing + "/shot.png", 1,
         "game: cannot write the screenshot " + missing + "/shot.png"},
        {"--frames 10 --input " + fs::temp_directory_path().string(), 2,
         "game: cannot read " + fs::temp_directory_path().string() + ": it is a folder"},
        {"--frames 10 --data " + missing, 2, "game: --data " + missing + ": no such folder"},
        {"--no-draw --frames 30 --trace /dev/null --record /dev/null", 0, ""},
    };
    for (const Case& c : cases) {
        const GameRun run = RunPlain(c.args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args << "\n" << run.stderr_text;
        if (!c.message.empty()) {
            EXPECT_NE(run.stderr_text.find(c.message), std::string::npos) << run.stderr_text;
        }
    }
}

TEST(HarnessFailureTest, AByteOrderMarkStartsAnInputScriptAsNothing) {
    const GameRun plain = RunGame({"--no-draw", "--frames", "40", "--hash"}, "0 z\n1 -\n");
    const GameRun marked = RunGame({"--no-draw", "--frames", "40", "--hash"}, "\xEF\xBB\xBF" "0 z\n1 -\n");
    ASSERT_EQ(marked.exit_code, 0) << marked.stderr_text;
    EXPECT_EQ(marked.trace, plain.trace);
}

}  // namespace
