// The browser's 60 updates per second over the display's animation callbacks.
#include "platform/window/update_clock.h"

#include <cmath>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kEarlyMs = kFrameMs / 4;

}  // namespace

int UpdateClockDue(UpdateClock& clock, double now_ms) {
    if (!clock.started || !(now_ms >= clock.base_ms)) {  // the first callback, or a clock gone back
        clock = UpdateClock{true, now_ms, 1};
        return 1;
    }
    // Update n of the schedule is due at base_ms + n frames; update 0 ran at base_ms itself.
    const double reached = std::floor((now_ms - clock.base_ms + kEarlyMs) / kFrameMs) + 1;
    const double due = reached - static_cast<double>(clock.frames);
    if (due <= 0) return 0;
    if (due > kMostUpdatesPerCallback) {
        // The last of these updates counts as update 0 of a schedule that starts now.
        clock = UpdateClock{true, now_ms, 1};
        return kMostUpdatesPerCallback;
    }
    clock.frames += static_cast<long long>(due);
    return static_cast<int>(due);
}
