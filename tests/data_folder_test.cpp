// Where the game finds dat/: the command line, the current folder, a build folder beside the
// program, and an installed or unpacked package (bin/raxbane with share/raxbane/dat/).
#include "main/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
   protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("raxbane_data_folder_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "elsewhere");
        saved_cwd_ = fs::current_path();
        fs::current_path(root_ / "elsewhere");  // a folder without dat/
    }
    void TearDown() override {
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
    }
    // An executable file at `relative` below the scratch folder; its full path.
    std::string Program(const std::string& relative) {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        return path.string();
    }
    void Data(const std::string& relative) { fs::create_directories(root_ / relative / "dat"); }

    fs::path root_;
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

    // --data wins over everything, and is taken as it is.
    EXPECT_EQ(FindDataFolder("/some/where", installed), "/some/where");
    // A build folder: dat/ beside the program.
    EXPECT_EQ(FindDataFolder("", built), (root_ / "build").string());
    // Nothing anywhere: the current folder, where nothing will load.
    EXPECT_EQ(FindDataFolder("", bare), "");
    EXPECT_EQ(FindDataFolder("", ""), "");
    // dat/ in the current folder comes before the program's own data, installed or built.
    fs::create_directories("dat");
    EXPECT_EQ(FindDataFolder("", installed), "");
    EXPECT_EQ(FindDataFolder("", built), "");
    EXPECT_EQ(FindDataFolder("", bare), "");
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
