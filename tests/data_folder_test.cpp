// Where the game finds dat/: the command line, the current folder, a build folder beside the
// program, and an installed or unpacked package (bin/raxbane with share/raxbane/dat/).
#include "harness/data_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scratch_data.h"

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        root_ = scratch_.Root();
        ASSERT_TRUE(scratch_.MakeFolder("elsewhere"));
        saved_cwd_ = fs::current_path();
        fs::current_path(root_ / "elsewhere");  // a folder without dat/
    }
    void TearDown() override { fs::current_path(saved_cwd_); }
    // An executable file at `relative` below the scratch folder; its full path.
    std::string Program(const std::string& relative) {
        EXPECT_TRUE(scratch_.Write(relative, "#!/bin/sh\n"));
        return scratch_.Path(relative).string();
    }
    // A whole data set: one file in each kind of data folder.
    void Data(const std::string& relative) {
        for (const char* part : {"img", "se/tarsel", "bgm", "mapdat", "blockmat", "csv/honban"}) {
            EXPECT_TRUE(scratch_.Write(relative + "/dat/" + part + "/f", "x"));
        }
    }

    ScratchData scratch_{"data_folder"};
    fs::path root_;  // the scratch folder
    fs::path saved_cwd_;
};

TEST_F(DataFolderTest, AnInstalledGameFindsShareBesideItsBinFolder) {
    const std::string exe = Program("usr/bin/raxbane");
    Data("usr/share/raxbane");
    EXPECT_EQ(FindDataFolder("", exe), (root_ / "usr/share/raxbane").string());
    // Relocated: unpacked anywhere else, the same layout works.
    const std::string moved = Program("opt/games/x/bin/raxbane");
    Data("opt/games/x/share/raxbane");
    EXPECT_EQ(FindDataFolder("", moved), (root_ / "opt/games/x/share/raxbane").string());
}

TEST_F(DataFolderTest, SearchOrder) {
    const std::string installed = Program("usr/bin/raxbane");
    Data("usr/share/raxbane");
    const std::string built = Program("build/game");
    Data("build");
    const std::string bare = Program("bare/bin/raxbane");

    // --data wins over everything; a folder without the whole data set (the dat/ folder itself,
    // say) is no data at all, and the message names it alone.
    Data("given");
    EXPECT_EQ(FindDataFolder((root_ / "given").string(), installed), (root_ / "given").string());
    for (const std::string& mistaken : {(root_ / "given/dat").string(), std::string("/some/where")}) {
        const DataFolderSearch search = SearchDataFolder(mistaken, installed);
        EXPECT_FALSE(search.found) << mistaken;
        EXPECT_EQ(search.looked_in, std::vector<std::string>{mistaken});
    }
    // A build folder: dat/ beside the program.
    EXPECT_EQ(FindDataFolder("", built), (root_ / "build").string());
    // Nothing anywhere.
    EXPECT_FALSE(SearchDataFolder("", bare).found);
    EXPECT_FALSE(SearchDataFolder("", "").found);
    // dat/ in the current folder comes before the program's own data, installed or built.
    Data("elsewhere");
    EXPECT_EQ(FindDataFolder("", installed), "");
    EXPECT_EQ(FindDataFolder("", built), "");
    EXPECT_EQ(FindDataFolder("", bare), "");
}

// The repository's own dat/ holds the stage files only: started from the repository's root, the
// game passes it over for the build's complete data. Any kind of data missing or empty is the same.
TEST_F(DataFolderTest, OnlyACompleteDataSetCounts) {
    const std::string built = Program("build/game");
    Data("build");
    for (const char* part : {"mapdat", "blockmat", "csv/honban"}) {
        fs::create_directories(fs::path("dat") / part);
        std::ofstream(fs::path("dat") / part / "f") << "x";
    }
    EXPECT_FALSE(HoldsCompleteData(""));
    EXPECT_EQ(FindDataFolder("", built), (root_ / "build").string());

    Data("elsewhere");
    EXPECT_TRUE(HoldsCompleteData(""));
    for (const char* part : {"img", "se/tarsel", "bgm", "mapdat", "blockmat", "csv/honban"}) {
        fs::remove_all(fs::path("dat") / part);
        fs::create_directories(fs::path("dat") / part);
        EXPECT_FALSE(HoldsCompleteData("")) << "empty " << part;
        fs::remove_all(fs::path("dat") / part);
        EXPECT_FALSE(HoldsCompleteData("")) << "no " << part;
        Data("elsewhere");
    }
}

TEST_F(DataFolderTest, WithoutDataThePlayerIsToldWhereTheGameLooked) {
    const std::string bare = Program("bare/bin/raxbane");
    const DataFolderSearch search = SearchDataFolder("", bare);
    ASSERT_FALSE(search.found);
    const std::vector<std::string> looked_in = {(root_ / "elsewhere").string(), (root_ / "bare/bin").string(),
                                                (root_ / "bare/share/raxbane").string()};
    EXPECT_EQ(search.looked_in, looked_in);
    const std::string message = NoDataMessage(search);
    for (const std::string& folder : looked_in)
        EXPECT_NE(message.find("  " + folder + "\n"), std::string::npos);
    EXPECT_NE(message.find("--data"), std::string::npos);
}

// The game itself, copied where no data is and started from an empty folder: it says so once on
// standard error (and in a box where a display can show one) and ends with exit code 1.
TEST_F(DataFolderTest, TheGameWithoutDataEndsCleanly) {
    const fs::path game = root_ / "lonely/game";
    fs::create_directories(game.parent_path());
    fs::copy_file(GAME_EXE, game);
    for (const char* mode : {"--headless", "--windowed"}) {
        const std::string err = (root_ / "err.txt").string();
        const std::string command =
            "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game.string() +
            " " + mode + " --frames 5 >/dev/null 2>" + err + " </dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << mode;
        EXPECT_EQ(WEXITSTATUS(status), 1) << mode;
        std::ifstream in(err);
        const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(said.rfind("game: The game's data was not found", 0), 0u) << mode << ": " << said;
        EXPECT_EQ(said.find("not found"), said.rfind("not found")) << mode << ", said once: " << said;
        EXPECT_NE(said.find("  " + (root_ / "lonely").string() + "\n"), std::string::npos) << said;
        EXPECT_NE(said.find("--data DIR"), std::string::npos) << said;
        EXPECT_EQ(said.find("MESSAGEBOX"), std::string::npos) << said;
    }
}

// --data at the dat/ folder itself (a folder without dat/ inside) is told as no data at all, once,
// and ends with exit code 1 instead of a game without data.
TEST_F(DataFolderTest, DataAtAFolderWithoutTheDataSetEndsAsNoData) {
    const std::string err = (root_ / "err.txt").string();
    const std::string given = std::string(GAME_BUILD_DIR) + "/dat";
    const std::string command = std::string(GAME_EXE) + " --headless --frames 5 --data " + given +
                                " >/dev/null 2>" + err + " </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(err);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(said.rfind("game: The game's data was not found", 0), 0u) << said;
    EXPECT_EQ(said.find("not found"), said.rfind("not found")) << "said once: " << said;
    EXPECT_NE(said.find("Looked in:\n  " + fs::path(given).lexically_normal().string() + "\nBuild"),
              std::string::npos)
        << said;
}

TEST_F(DataFolderTest, ABuildFolderBeatsAnInstallAboveIt) {
    const std::string exe = Program("usr/bin/raxbane");
    Data("usr/bin");
    Data("usr/share/raxbane");
    EXPECT_EQ(FindDataFolder("", exe), (root_ / "usr/bin").string());
}

TEST_F(DataFolderTest, TheRunningProgramIsFound) {
    const std::string self = ExecutablePath(nullptr);
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(fs::equivalent(self, "/proc/self/exe"));
}

}  // namespace
