// Which of the display's animation callbacks run a game frame, so that a browser, which calls back
// at the display's own rate and cannot be made to wait, still runs the game at 60 updates per
// second: 60 Hz runs every callback, 120 Hz every other one, 144 Hz five in twelve.
#pragma once

struct UpdateClock {
    bool started = false;
    double base_ms = 0;    // time of frame 0 of the schedule
    long long frames = 0;  // frames run since base_ms
};

// Called at every callback with the current time in milliseconds: true when a game frame is due.
// A callback runs at most one frame; a frame counts as due a quarter frame early, so that callbacks
// on a 60 Hz display, which jitter about the schedule, each run one. A schedule more than three
// frames behind (a slow display, a busy machine, a hidden page) starts again from now instead of
// catching up.
bool UpdateClockDue(UpdateClock& clock, double now_ms);
