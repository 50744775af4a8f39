#include "stage_test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

void StageFilesTest::SetUp() {
    WorldTest::SetUp();
    saved_ = KitGetOptions();
    char dir_template[] = "/tmp/stagefilesXXXXXX";
    const char* dir = mkdtemp(dir_template);
    ASSERT_NE(dir, nullptr);
    dir_ = dir;
    KitOptions options = saved_;
    options.headless = true;
    options.data_dir = dir_;
    KitConfigure(options);
}

void StageFilesTest::TearDown() {
    KitConfigure(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

std::string StageFilesTest::Write(const std::string& game_path, const std::string& bytes) {
    const std::filesystem::path full = std::filesystem::path(dir_) / game_path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << bytes;
    return game_path;
}
