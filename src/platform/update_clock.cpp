// The browser's 60 updates per second over the display's animation callbacks.
#include "platform/update_clock.h"

namespace {

// Times frames against a base held in the caller's clock, which changes only when a frame is due.
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kEarlyMs = kFrameMs / 4;
constexpr double kRestartBehindMs = 3 * kFrameMs;

}  // namespace

bool UpdateClockDue(UpdateClock& clock, double now_ms) {
    if (!clock.started) {
        clock = UpdateClock{true, now_ms, 0};
        return true;
    }
    // Multiplying from the base keeps rounding errors from adding up.
    const double deadline = clock.base_ms + static_cast<double>(clock.frames + 1) * kFrameMs;
    if (now_ms < deadline - kEarlyMs) return false;
    if (now_ms > deadline + kRestartBehindMs) {
        clock.base_ms = now_ms;
        clock.frames = 0;
        return true;
    }
    // Up to 50 ms late, the base stays and later callbacks catch up.
    ++clock.frames;
    return true;
}
