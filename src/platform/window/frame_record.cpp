// The frame-time record: with GAME_FRAME_TIMES=<file> in the environment, every present writes a
// line "frame present_ms interval_ms work_ms" to the file (present_ms counted from the start of
// the program, interval_ms since the previous present, work_ms the frame's own time from the end
// of the previous frame's present to its own, less any wait for the pace in between), and MediaEnd adds a
// summary, also printed on stderr: percentiles of intervals and work, and the frames presented more than 2 ms
// late.
#include "platform/window/frame_record.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// An hour at 60 frames per second is kept for the summary; lines are written beyond that.
constexpr int kKeptFrames = 60 * 60 * 60;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kLateMs = 2.0;

struct FrameRecord {
    std::FILE* file = nullptr;
    uint64_t frequency = 1;
    uint64_t frame_start = 0;
    uint64_t last_present = 0;
    long long frames = 0;
    double first_present_ms = 0.0;
};
FrameRecord record;
float intervals[kKeptFrames];
float works[kKeptFrames];
float sorted[kKeptFrames];
char file_buffer[1 << 16];

// The counter when the program started, near enough: before main runs.
const uint64_t program_start = SDL_GetPerformanceCounter();

double Ms(uint64_t ticks) {
    return static_cast<double>(ticks) * 1000.0 / static_cast<double>(record.frequency);
}

double Percentile(const float* values, int count, double fraction) {
    std::copy_n(values, count, sorted);
    const int index = std::min(count - 1, static_cast<int>(fraction * count));
    std::nth_element(sorted, sorted + index, sorted + count);
    return sorted[index];
}

// The first frame (start-up and the loading of every shared picture) is left out of the intervals
// and shown apart as the time to the first present and its own work.
void PrintSummary(std::FILE* out, int kept) {
    const int counted = kept - 1;
    int late = 0;
    float worst_work = 0.0f;
    for (int i = 1; i < kept; ++i) {
        late += intervals[i] > kFrameMs + kLateMs ? 1 : 0;
        worst_work = std::max(worst_work, works[i]);
    }
    std::fprintf(out, "# frames %lld first_present_ms %.1f first_work_ms %.1f", record.frames,
                 record.first_present_ms, works[0]);
    if (counted > 0) {
        std::fprintf(out,
                     " interval_ms p50 %.3f p95 %.3f p99 %.3f late_over_2ms %d (%.2f%%)"
                     " work_ms p50 %.3f p95 %.3f p99 %.3f max %.3f",
                     Percentile(intervals + 1, counted, 0.50), Percentile(intervals + 1, counted, 0.95),
                     Percentile(intervals + 1, counted, 0.99), late, 100.0 * late / counted,
                     Percentile(works + 1, counted, 0.50), Percentile(works + 1, counted, 0.95),
                     Percentile(works + 1, counted, 0.99), worst_work);
    }
    std::fputc('\n', out);
}

}  // namespace

void FrameRecordStart() {
    FrameRecordEnd();
    record = FrameRecord{};
    record.frequency = SDL_GetPerformanceFrequency();
    record.frame_start = SDL_GetPerformanceCounter();
    const char* path = std::getenv("GAME_FRAME_TIMES");
    if (path == nullptr || path[0] == '\0') return;
    // A measurement asked for by name, written as the frames go (not a player's file): a run cut
    // short keeps the lines of the frames it presented.
    record.file = std::fopen(path, "w");
    if (record.file == nullptr) {
        std::fprintf(stderr, "frame times: cannot write %s\n", path);
        return;
    }
    std::setvbuf(record.file, file_buffer, _IOFBF, sizeof file_buffer);
    std::fputs("# frame present_ms interval_ms work_ms\n", record.file);
}

void FrameRecordPresented() {
    if (record.file == nullptr) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double present_ms = Ms(now - program_start);
    const double work_ms = Ms(now - record.frame_start);
    const double interval_ms = record.frames == 0 ? work_ms : Ms(now - record.last_present);
    if (record.frames == 0) record.first_present_ms = present_ms;
    if (record.frames < kKeptFrames) {
        intervals[record.frames] = static_cast<float>(interval_ms);
        works[record.frames] = static_cast<float>(work_ms);
    }
    std::fprintf(record.file, "%lld %.3f %.3f %.3f\n", record.frames, present_ms, interval_ms, work_ms);
    ++record.frames;
    record.last_present = now;
}

void FrameRecordFrameStarts() {
    record.frame_start = SDL_GetPerformanceCounter();
}

void FrameRecordWaited(uint64_t ticks) {
    record.frame_start += ticks;
}

void FrameRecordEnd() {
    if (record.file == nullptr) return;
    const int kept = static_cast<int>(std::min<long long>(record.frames, kKeptFrames));
    if (kept > 0) {
        PrintSummary(record.file, kept);
        PrintSummary(stderr, kept);
    }
    std::fclose(record.file);
    record.file = nullptr;
}
