/*
 * Points the kit at a scratch data folder for one test: SetUp saves the options before changing
 * them, and TearDown puts that copy back.
 */
#include "stage_test_support.h"

void StageFilesTest::SetUp() {
    WorldTest::SetUp();
    saved_ = KitGetOptions();
    ASSERT_TRUE(scratch_.Made());
    KitOptions options = saved_;
    options.headless = true;
    options.data_dir = scratch_.Dir();
    KitConfigure(options);
}

void StageFilesTest::TearDown() {
    KitConfigure(saved_);
}

std::string StageFilesTest::Write(const std::string& game_path, const std::string& bytes) {
    EXPECT_TRUE(scratch_.Write(game_path, bytes)) << game_path;
    return game_path;
}
