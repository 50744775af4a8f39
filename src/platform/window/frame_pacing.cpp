// 60 updates per second whatever the display: a 60 Hz display's vsync holds the pace by itself;
// on any other display (or when vsync does not actually wait) a limiter waits out the rest of each
// frame against the performance counter. It sleeps until a little before the deadline (the system's
// sleep may overshoot by a millisecond or more on a busy machine) and yields the processor from
// there to the deadline itself.
//
// A frame that ends late is not caught up with a burst of short frames, which a player sees as a
// stutter: up to kAbsorbedLateness late, the next frame is shortened by as much (sleep jitter, the
// average stays 60 per second); later than that, the lost time is dropped and the schedule starts
// again from that frame.
#include "platform/window/frame_pacing.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

constexpr uint64_t kUpdatesPerSecond = 60;
// Vsync is checked over this many frames; faster than 9/10 of the 60 Hz pace means it is not
// holding the frames (a compositor that ignores it, a virtual display).
constexpr int kVsyncProbeFrames = 120;
constexpr uint64_t kYieldMicroseconds = 2000;
constexpr uint64_t kAbsorbedLatenessMicroseconds = 1000;

struct Pacer {
    bool vsync = false;
    uint64_t frequency = 1;
    uint64_t base = 0;   // counter at frame 0 of the schedule
    uint64_t frame = 0;  // frames since base
    uint64_t probe_start = 0;
    int probe_frames = 0;
};
Pacer pacer;

uint64_t Deadline(uint64_t frame) {
    return pacer.base + frame * pacer.frequency / kUpdatesPerSecond;
}

uint64_t Microseconds(uint64_t ticks) {
    return ticks * 1000000 / pacer.frequency;
}

void RestartSchedule(uint64_t now) {
    pacer.base = now;
    pacer.frame = 0;
}

void WaitUntil(uint64_t deadline) {
    for (;;) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) return;
        const uint64_t remaining_us = Microseconds(deadline - now);
        if (remaining_us > kYieldMicroseconds) {
            std::this_thread::sleep_for(std::chrono::microseconds(remaining_us - kYieldMicroseconds));
        } else {
            std::this_thread::yield();
        }
    }
}

bool ProbeVsync(uint64_t now) {
    if (++pacer.probe_frames < kVsyncProbeFrames) return true;
    const uint64_t elapsed = now - pacer.probe_start;
    const uint64_t expected = pacer.frequency * kVsyncProbeFrames / kUpdatesPerSecond;
    pacer.probe_frames = 0;
    pacer.probe_start = now;
    return elapsed * 10 >= expected * 9;
}

}  // namespace

void PacerStart(bool vsync) {
    pacer = Pacer{};
    pacer.vsync = vsync;
    pacer.frequency = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    pacer.probe_start = now;
    RestartSchedule(now);
}

bool PacerFrameDone() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (pacer.vsync) {
        if (ProbeVsync(now)) return true;
        pacer.vsync = false;
        RestartSchedule(now);
        return false;
    }
    const uint64_t deadline = Deadline(pacer.frame + 1);
    if (now > deadline) {
        if (Microseconds(now - deadline) > kAbsorbedLatenessMicroseconds) {
            RestartSchedule(now);  // the lost time is dropped, not made up
        } else {
            ++pacer.frame;  // the next frame is that much shorter
        }
        return true;
    }
    ++pacer.frame;
    WaitUntil(deadline);
    return true;
}
