// The browser's schedule: 60 game frames per second out of the display's animation callbacks,
// whatever the display's rate, one frame per callback at most, no catching up.
#include "platform/update_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Callbacks {
    int run = 0;          // frames run
    int most_in_row = 0;  // longest run of callbacks in a row that each ran a frame
};

// Calls back `count` times at `hz`, each time shifted by up to `jitter_ms` (a fixed pattern).
Callbacks CallBack(double hz, int count, double jitter_ms = 0, double start_ms = 1000) {
    UpdateClock clock;
    Callbacks seen;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        const double wobble = jitter_ms * std::sin(i * 1.7);
        if (UpdateClockDue(clock, start_ms + i * 1000.0 / hz + wobble)) {
            ++seen.run;
            seen.most_in_row = std::max(seen.most_in_row, ++row);
        } else {
            row = 0;
        }
    }
    return seen;
}

TEST(UpdateClock, SixtyFramesPerSecondOnAnyFastDisplay) {
    struct Case {
        double hz;
        double jitter_ms;
    };
    // Ten seconds at each rate; a frame more or less at the edges of the window is fine.
    for (const Case c : {Case{60, 0}, Case{60, 2}, Case{59.94, 0}, Case{75, 0}, Case{120, 0}, Case{120, 1},
                         Case{144, 0}, Case{165, 0.5}, Case{240, 0}}) {
        const Callbacks seen = CallBack(c.hz, static_cast<int>(c.hz * 10), c.jitter_ms);
        EXPECT_NEAR(seen.run, 600, 1) << c.hz << " Hz, jitter " << c.jitter_ms;
    }
}

TEST(UpdateClock, SixtyHertzRunsEveryCallbackEvenWhenTheyJitter) {
    const Callbacks seen = CallBack(60, 600, 3);
    EXPECT_EQ(seen.run, 600);
    EXPECT_EQ(seen.most_in_row, 600);
}

TEST(UpdateClock, FasterDisplaysRunEveryOtherCallbackAtMost) {
    EXPECT_EQ(CallBack(120, 1200).most_in_row, 1);
    EXPECT_EQ(CallBack(144, 1440).most_in_row, 1);
}

TEST(UpdateClock, SlowDisplaysRunOneFramePerCallbackWithoutCatchingUp) {
    // 30 Hz: every callback runs one frame, so the game runs at half speed rather than twice per picture.
    const Callbacks seen = CallBack(30, 300);
    EXPECT_EQ(seen.run, 300);
}

TEST(UpdateClock, APauseRestartsTheScheduleInsteadOfCatchingUp) {
    UpdateClock clock;
    double t = 0;
    for (int i = 0; i < 60; ++i, t += 1000.0 / 60) ASSERT_TRUE(UpdateClockDue(clock, t));
    // The page was hidden for two seconds: the next callback runs one frame, the one after it
    // (a frame later) one more, and a callback right after a frame runs none.
    t += 2000;
    EXPECT_TRUE(UpdateClockDue(clock, t));
    EXPECT_FALSE(UpdateClockDue(clock, t + 1));
    EXPECT_TRUE(UpdateClockDue(clock, t + 1000.0 / 60));
}

TEST(UpdateClock, TheFirstCallbackRunsAFrame) {
    UpdateClock clock;
    EXPECT_TRUE(UpdateClockDue(clock, 123456.0));
    EXPECT_FALSE(UpdateClockDue(clock, 123456.0 + 5));
}

}  // namespace
