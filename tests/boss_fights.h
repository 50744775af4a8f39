// The game's bot fighting each boss from the start of its fight, seed 1, on to the next stage's
// first section (after the fifth: the ending and the title). Each fight is played once per test
// program and shared by every test that reads it; ctest runs all those tests, the suites whose
// names begin with BotBossFight, in one program (see tests/CMakeLists.txt), so a suite run plays
// each fight once. The tests read the rules of the fight off the trace: that the bot wins is
// what lets them see a defeat, not what they check (bot_fight_test.cpp checks the bot).
#pragma once

#include <gtest/gtest.h>

#include "test_support.h"

struct BossFight {
    int stage = 0;
    GameRun run;
    int first_frame = -1;   // the first frame of the boss scene
    int defeat_frame = -1;  // the first frame in which the boss is dying
    int clear_frame = -1;   // the first frame of the stage-clear scene
};

// The fight with the boss of `stage` (1..5), played on the first call.
const BossFight& BotBossFight(int stage);

class BotBossFightTest : public ::testing::Test {
   protected:
    static const BossFight& Fight(int stage) { return BotBossFight(stage); }
    // The run ended normally and shows the boss defeated and the stage cleared, so the checks of a
    // fight's end have something to look at.
    static ::testing::AssertionResult Won(const BossFight& fight);
};
