// The browser's schedule: 60 game updates per second out of the display's animation callbacks,
// whatever the display's rate: as many updates per callback as are due, at most four, and time
// lost beyond that dropped.
#include "platform/window/update_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct Callbacks {
    int run = 0;           // updates run
    int most_at_once = 0;  // most updates one callback ran
    int most_in_row = 0;   // longest run of callbacks in a row that each ran an update
};

// Calls back `count` times at `hz`, each time shifted by up to `jitter_ms` (a fixed pattern).
Callbacks CallBack(double hz, int count, double jitter_ms = 0, double start_ms = 1000) {
    UpdateClock clock;
    Callbacks seen;
    int row = 0;
    for (int i = 0; i < count; ++i) {
        const double wobble = jitter_ms * std::sin(i * 1.7);
        const int due = UpdateClockDue(clock, start_ms + i * 1000.0 / hz + wobble);
        seen.run += due;
        seen.most_at_once = std::max(seen.most_at_once, due);
        row = due > 0 ? row + 1 : 0;
        seen.most_in_row = std::max(seen.most_in_row, row);
    }
    return seen;
}

TEST(UpdateClock, SixtyUpdatesPerSecondAtAnyDisplayRateDownToFifteen) {
    struct Case {
        double hz;
        double jitter_ms;
    };
    // Ten seconds at each rate: one update at the first callback and 60 per second of the time the
    // callbacks span after it; one more or less at the edges is fine.
    for (const Case c :
         {Case{60, 0}, Case{60, 2}, Case{59.94, 0}, Case{75, 0}, Case{120, 0}, Case{120, 1}, Case{144, 0},
          Case{165, 0.5}, Case{240, 0}, Case{50, 0}, Case{30, 0}, Case{30, 5}, Case{20, 0}, Case{15, 0}}) {
        const int count = static_cast<int>(c.hz * 10);
        const Callbacks seen = CallBack(c.hz, count, c.jitter_ms);
        EXPECT_NEAR(seen.run, 1 + (count - 1) * 60 / c.hz, 1) << c.hz << " Hz, jitter " << c.jitter_ms;
        EXPECT_LE(seen.most_at_once, kMostUpdatesPerCallback) << c.hz << " Hz";
    }
}

TEST(UpdateClock, SixtyHertzRunsOneUpdatePerCallbackEvenWhenTheyJitter) {
    const Callbacks seen = CallBack(60, 600, 3);
    EXPECT_EQ(seen.run, 600);
    EXPECT_EQ(seen.most_at_once, 1);
    EXPECT_EQ(seen.most_in_row, 600);
}

TEST(UpdateClock, FasterDisplaysRunAnUpdateOnlyWhenOneIsDue) {
    EXPECT_EQ(CallBack(120, 1200).most_in_row, 1);
    EXPECT_EQ(CallBack(120, 1200).most_at_once, 1);
    EXPECT_EQ(CallBack(144, 1440).most_in_row, 1);
    EXPECT_EQ(CallBack(144, 1440).most_at_once, 1);
}

TEST(UpdateClock, SlowDisplaysCatchUpByRunningSeveralUpdatesPerCallback) {
    EXPECT_EQ(CallBack(30, 300).most_at_once, 2);
    EXPECT_EQ(CallBack(20, 200).most_at_once, 3);
}

TEST(UpdateClock, BeyondFourUpdatesTheLostTimeIsDropped) {
    // 10 callbacks per second would need six updates each: four run, the rest of the time is lost.
    const Callbacks seen = CallBack(10, 100);
    EXPECT_EQ(seen.most_at_once, kMostUpdatesPerCallback);
    EXPECT_NEAR(seen.run, 400, 4);
}

TEST(UpdateClock, AHiddenPageRunsFourUpdatesOnReturnThenKeepsTimeFromThere) {
    UpdateClock clock;
    double t = 0;
    for (int i = 0; i < 60; ++i, t += 1000.0 / 60) ASSERT_EQ(UpdateClockDue(clock, t), 1);
    // Two seconds without callbacks: the first callback back runs four, not 120; the schedule
    // starts again there, so a callback right after it runs none and one a frame later one.
    t += 2000;
    EXPECT_EQ(UpdateClockDue(clock, t), kMostUpdatesPerCallback);
    EXPECT_EQ(UpdateClockDue(clock, t + 1), 0);
    EXPECT_EQ(UpdateClockDue(clock, t + 1000.0 / 60), 1);
}

TEST(UpdateClock, TheFirstCallbackRunsOneUpdate) {
    UpdateClock clock;
    EXPECT_EQ(UpdateClockDue(clock, 123456.0), 1);
    EXPECT_EQ(UpdateClockDue(clock, 123456.0 + 5), 0);
    EXPECT_EQ(UpdateClockDue(clock, 123456.0 + 1000.0 / 60), 1);
}

}  // namespace
