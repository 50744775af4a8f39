// The frame-time record: one line per presented frame and a summary at the end.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "kit_gfx_support.h"

// The variable is set only around Restart and removed before the first present, yet the whole run
// must be recorded: its value counts when the kit starts, not at each frame.
TEST_F(KitGfxTest, FrameRecordWritesEveryPresentAndASummary) {
    const std::string path = dir + "/frames.txt";
    setenv("GAME_FRAME_TIMES", path.c_str(), 1);
    Restart(false);
    unsetenv("GAME_FRAME_TIMES");
    for (int i = 0; i < 7; ++i) {
        ScreenClear();
        ScreenPresent();
    }
    MediaEnd();
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 9u) << "a heading, 7 frames, the summary";
    for (int i = 0; i < 7; ++i) {
        long long frame = -1;
        double present = -1, interval = -1, work = -1;
        ASSERT_EQ(std::sscanf(lines[1 + i].c_str(), "%lld %lf %lf %lf", &frame, &present, &interval, &work), 4)
            << lines[1 + i];
        EXPECT_EQ(frame, i);
        EXPECT_GT(present, 0.0);
        EXPECT_GE(interval, 0.0);
        EXPECT_GE(work, 0.0);
    }
    EXPECT_EQ(lines[8].rfind("# frames 7 first_present_ms ", 0), 0u) << lines[8];
    EXPECT_NE(lines[8].find(" late_over_2ms "), std::string::npos) << lines[8];
    EXPECT_NE(lines[8].find(" p99 "), std::string::npos) << lines[8];
    Restart(false);
    ScreenPresent();
    MediaEnd();
    // The same path is counted again: 9 lines mean the second run neither added to the old record
    // nor emptied it.
    std::ifstream again(path);
    int count = 0;
    for (std::string line; std::getline(again, line);) ++count;
    EXPECT_EQ(count, 9) << "without the variable nothing is written";
}
