// Helpers of the stage-world tests: stage files written into a scratch data folder.
#pragma once

#include <string>

#include "platform/kit_harness.h"
#include "scratch_data.h"
#include "test_support.h"

// A scratch folder used as the data folder while the test runs; the kit's options are put back
// afterwards. Message boxes and diagnostic lines go to standard error.
class StageFilesTest : public WorldTest {
   protected:
    void SetUp() override;
    void TearDown() override;
    // Writes bytes to a path under the scratch folder and returns the game path given.
    std::string Write(const std::string& game_path, const std::string& bytes);
    ScratchData scratch_{"stagefiles"};

   private:
    KitOptions saved_;
};
