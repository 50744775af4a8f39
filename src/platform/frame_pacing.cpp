// 60 updates per second whatever the display: a 60 Hz display's vsync holds the pace by itself;
// on any other display (or when vsync does not actually wait) a limiter sleeps out the rest of each
// frame against the performance counter, finishing the last fraction of a millisecond by yielding.
// A frame that runs late is not caught up: the schedule restarts from it.
#include <chrono>
#include <thread>

#include "platform/gfx_internal.h"

namespace {

constexpr uint64_t kUpdatesPerSecond = 60;
// Vsync is checked over this many frames; faster than 9/10 of the 60 Hz pace means it is not
// holding the frames (a compositor that ignores it, a virtual display).
constexpr int kVsyncProbeFrames = 120;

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

void RestartSchedule(uint64_t now) {
    pacer.base = now;
    pacer.frame = 0;
}

void WaitUntil(uint64_t deadline) {
    for (;;) {
        const uint64_t now = SDL_GetPerformanceCounter();
        if (now >= deadline) return;
        const uint64_t remaining_us = (deadline - now) * 1000000 / pacer.frequency;
        if (remaining_us > 1500) {
            std::this_thread::sleep_for(std::chrono::microseconds(remaining_us - 1000));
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
    ++pacer.frame;
    const uint64_t deadline = Deadline(pacer.frame);
    // More than three frames behind: start the schedule again rather than rush to catch up.
    if (now > deadline + 3 * pacer.frequency / kUpdatesPerSecond) {
        RestartSchedule(now);
        return true;
    }
    WaitUntil(deadline);
    return true;
}
