// How many game updates each of the display's animation callbacks runs, so that a browser, which
// calls back at the display's own rate and cannot be made to wait, still keeps the game's time at
// 60 updates per second: 60 Hz runs one per callback, 120 Hz one in every other, 144 Hz five in
// twelve, and a page the browser calls back only 30 times per second runs two per callback.
#pragma once

// A callback runs at most this many updates; time lost beyond that is dropped, not made up.
inline constexpr int kMostUpdatesPerCallback = 4;

struct UpdateClock {
    bool started = false;
    double base_ms = 0;    // time of update 0 of the schedule
    long long frames = 0;  // updates run since base_ms, the one at base_ms included
};

// Called at every callback with the current time in milliseconds: the number of updates due now,
// 0 to kMostUpdatesPerCallback. An update counts as due a quarter of an update early, so that
// callbacks on a 60 Hz display, which jitter about the schedule, each run one. When more are due
// than a callback may run (a very slow machine, a page that was hidden), the schedule starts again
// from now.
int UpdateClockDue(UpdateClock& clock, double now_ms);
