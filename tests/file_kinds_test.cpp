// Only regular files are read: a named pipe or a device put where the game expects a picture, a
// sound, the music, a stage file, the settings, the pad mappings or an input script is refused
// with its line, and never stalls the game.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_save.h"
#include "scratch_data.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// build/game headless with these arguments, killed if it has not ended after a minute (so a
// stalled game fails the test instead of hanging it): exit code and standard error.
struct BoundedRun {
    int exit_code = -1;
    std::string stderr_text;
};
BoundedRun RunBounded(const ScratchData& scratch, const std::string& args) {
    const fs::path err = scratch.Path("stderr.txt");
    const std::string command = "timeout -s KILL 60 " + Quoted(GAME_EXE) + " --headless " + args +
                                " >/dev/null 2>" + Quoted(err.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    BoundedRun run;
    run.exit_code = WIFEXITED(status) ? static_cast<signed char>(WEXITSTATUS(status)) : -1000;
    run.stderr_text = ReadFileText(err);
    return run;
}

// A data folder whose files are links to the build's, one by one, so that a test can put a named
// pipe in the place of any one of them.
class FileKindsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        scratch_.LinkDataFiles(GAME_BUILD_DIR);
    }
    // A named pipe nobody writes to in the place of `relative`.
    void PipeAt(const std::string& relative) {
        const fs::path path = scratch_.Path(relative);
        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    }
    ScratchData scratch_{"filekinds"};
};

TEST_F(FileKindsTest, ANamedPipeInTheDataIsRefusedWithItsLineAndPlayGoesOn) {
    struct Case {
        std::string file;
        std::string args;
        std::string line;
    };
    const Case cases[] = {
        {"dat/img/char/m00.png", "--start 1:1 --frames 20",
         "/dat/img/char/m00.png: picture refused: not a regular file"},
        {"dat/se/tarsel/jump_1.wav", "--no-draw --frames 5",
         "game: dat/se/tarsel/jump_1.wav: sound refused: not a regular file"},
        {"dat/bgm/stg_0.ogg", "--no-draw --start 1:1 --frames 20",
         "game: dat/bgm/stg_0.ogg: sound refused: not a regular file"},
        {"dat/csv/honban/stage0-0.csv", "--no-draw --start 1:1 --frames 20",
         "game: dat/csv/honban/stage0-0.csv: cannot be opened (not a regular file): the section has no "
         "enemies"},
        {"dat/mapdat/stage1map.txt", "--no-draw --start 1:1 --frames 20",
         "game: dat/mapdat/stage1map.txt: cannot be opened (not a regular file): the stage has no terrain"},
        {"dat/blockmat/stage1.txt", "--no-draw --start 1:1 --frames 20",
         "game: dat/blockmat/stage1.txt: cannot be opened (not a regular file): the blocks of the previous "
         "stage stay"},
    };
    for (const Case& c : cases) {
        PipeAt(c.file);
        const BoundedRun run = RunBounded(scratch_, "--data " + Quoted(scratch_.Dir()) + " " + c.args);
        EXPECT_EQ(run.exit_code, 0) << c.file << "\n" << run.stderr_text;
        EXPECT_NE(run.stderr_text.find(c.line), std::string::npos) << c.file << "\n" << run.stderr_text;
        fs::remove(scratch_.Path(c.file));
        fs::create_symlink(fs::path(GAME_BUILD_DIR) / c.file, scratch_.Path(c.file));
    }
}

// What the command line names: a settings file is reported and ignored; an input script that is
// no file (a device that never ends, a pipe) is a bad argument.
TEST_F(FileKindsTest, NamedFilesThatAreNoRegularFilesAreRefused) {
    PipeAt("pipe");
    const std::string pipe = scratch_.Path("pipe").string();
    const std::string data = "--data " + Quoted(GAME_BUILD_DIR) + " --no-draw --frames 5 ";
    struct Case {
        std::string args;
        int exit_code;
        std::string line;
    };
    const Case cases[] = {
        {"--settings " + Quoted(pipe), 0, pipe + ": cannot be read (not a regular file); settings ignored"},
        {"--input /dev/zero", 2, "game: cannot read /dev/zero: not a regular file"},
        {"--input " + Quoted(pipe), 2, "game: cannot read " + pipe + ": not a regular file"},
    };
    for (const Case& c : cases) {
        const BoundedRun run = RunBounded(scratch_, data + c.args);
        EXPECT_EQ(run.exit_code, c.exit_code) << c.args << "\n" << run.stderr_text;
        EXPECT_NE(run.stderr_text.find(c.line), std::string::npos) << c.args << "\n" << run.stderr_text;
    }
}

// The reader itself: each kind of file that is not read says why, and never reads more than the
// file's size allowed when it was opened.
TEST_F(FileKindsTest, TheRegularFileReaderSaysWhyItRefuses) {
    PipeAt("pipe");
    ASSERT_TRUE(scratch_.Write("small", std::string(100, 'x')));
    struct Case {
        std::string path;
        size_t limit;
        FileReadFailure failure;
    };
    const Case cases[] = {
        {scratch_.Path("small").string(), 100, FILE_READ_OK},
        {scratch_.Path("small").string(), 99, FILE_READ_TOO_LARGE},
        {scratch_.Path("none").string(), 100, FILE_READ_MISSING},
        {scratch_.Path("pipe").string(), 100, FILE_READ_NOT_REGULAR},
        {scratch_.Dir(), 100, FILE_READ_NOT_REGULAR},
        {"/dev/zero", 1u << 30, FILE_READ_NOT_REGULAR},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> bytes;
        std::string why;
        EXPECT_EQ(FileLoadBytes(c.path, c.limit, bytes, &why), c.failure) << c.path << ": " << why;
        EXPECT_EQ(bytes.size(), c.failure == FILE_READ_OK ? 100u : 0u) << c.path;
    }
}

}  // namespace
