// The trace readers the game-run tests report with: where two traces part, and a frame's sounds.
#include "trace_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TracePartingTest, NamesTheFirstFrameAndFieldWhereTwoTracesPart) {
    const std::string a0 = R"({"f":0,"scene":1,"sounds":[],"boss":{"hp":500,"x":10}})";
    const std::string a1 =
        R"({"f":1,"scene":14,"sounds":[3,14],"enemies":[{"slot":0,"x":5},{"slot":4,"x":9}]})";
    struct Case {
        std::vector<std::string> b;
        std::string parting;
    };
    // Each case departs from a0 and a1 in at most one place: no change, a field in an object, a
    // field in a list of objects, a shorter list and a shorter trace. The index in enemies[1] is
    // the position in the list, not the slot, which is 4 there.
    const Case cases[] = {
        {{a0, a1}, ""},
        {{R"({"f":0,"scene":1,"sounds":[],"boss":{"hp":499,"x":10}})", a1},
         "frame 0, boss.hp: 500 against 499"},
        {{a0, R"({"f":1,"scene":14,"sounds":[3,14],"enemies":[{"slot":0,"x":5},{"slot":4,"x":8}]})"},
         "frame 1, enemies[1].x: 9 against 8"},
        {{a0, R"({"f":1,"scene":14,"sounds":[3],"enemies":[{"slot":0,"x":5},{"slot":4,"x":9}]})"},
         "frame 1, sounds[1]: 14 against (nothing)"},
        {{a0}, "frame 1: one trace ends there, the other has 2 frames"},
    };
    for (const Case& c : cases) EXPECT_EQ(TraceParting({a0, a1}, c.b), c.parting);
}

TEST(TraceSoundsTest, ReadsEverySlotWhereverItStands) {
    EXPECT_EQ(TraceSounds(R"({"sounds":[10,14,5],"x":1})"), (std::vector<int>{10, 14, 5}));
    EXPECT_TRUE(TraceHasSound(R"({"sounds":[5,10]})", 10));
    // The text of 100 begins with 10, so a plain text search would report a match here.
    EXPECT_FALSE(TraceHasSound(R"({"sounds":[5,100]})", 10));
    EXPECT_TRUE(TraceSounds(R"({"sounds":[]})").empty());
    // A line without the list reads the same as one with an empty list: no sounds.
    EXPECT_TRUE(TraceSounds(R"({"scene":1})").empty());
    EXPECT_EQ(TraceSounds(R"({"sounds":[1)"), std::vector<int>{1});  // a cut line ends the list
}

}  // namespace
