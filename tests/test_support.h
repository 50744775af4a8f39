// Shared helpers of the tests: a reset world, and running the game headless.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kit_harness.h"
#include "world/world.h"

// Every unit test starts from the world as it is when the program starts.
class WorldTest : public ::testing::Test {
   protected:
    void SetUp() override { WorldReset(); }
};

// A reset world with the kit set up as the headless harness sets it (no drawing, the build's
// data folder unless another is given), so scene handlers can run as in the game; the kit's
// options are put back after.
class HeadlessWorldTest : public WorldTest {
   protected:
    explicit HeadlessWorldTest(const char* data_dir = GAME_BUILD_DIR) : data_dir_(data_dir) {}
    void SetUp() override {
        WorldTest::SetUp();
        saved_options_ = KitGetOptions();
        KitOptions options = saved_options_;
        options.headless = true;
        options.no_draw = true;
        options.data_dir = data_dir_;
        KitConfigure(options);
    }
    void TearDown() override { KitConfigure(saved_options_); }

   private:
    const char* data_dir_;
    KitOptions saved_options_;
};

// The whole of a file as it is on disk, "" when it cannot be read.
std::string ReadFileText(const std::string& path);

struct GameRun {
    int exit_code = -1;
    std::string stdout_text;
    std::string stderr_text;
    std::vector<std::string> trace;  // one JSON object per frame
};

// Runs build/game headless with the given extra arguments, an optional input script and a trace.
GameRun RunGame(const std::vector<std::string>& args, const std::string& input_script = "");
// The same with another folder holding dat/ (a broken copy of the data, say).
GameRun RunGameWithData(const std::string& data_dir, const std::vector<std::string>& args,
                        const std::string& input_script = "");

// Reads an integer field "name": value from one trace line (the first occurrence after `after`).
long long TraceInt(const std::string& line, const std::string& name, const std::string& after = "");
