// Writing input scripts while the game is played.
#include "harness/recorder.h"

#include <cinttypes>
#include <cstdio>

#include "harness/input_script.h"

namespace {

FILE* record_file = nullptr;
unsigned last_keys = 0;
int last_pad_bits = 0;
bool pad_announced = false;  // a replayed pad stays connected once named

}  // namespace

bool RecorderOpen(const std::string& path, uint64_t seed, std::string& error) {
    record_file = std::fopen(path.c_str(), "w");
    if (record_file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    last_keys = 0;
    last_pad_bits = 0;
    pad_announced = false;
    std::fprintf(record_file, "# seed %" PRIu64 " (replay with --input and --seed %" PRIu64 ")\n", seed,
                 seed);
    return true;
}

void RecorderFrame(long long frame, unsigned keys, int pad_bits, bool pad_connected) {
    if (record_file == nullptr) return;
    const bool announce_pad = pad_connected && !pad_announced;
    if (keys == last_keys && pad_bits == last_pad_bits && !announce_pad) return;
    std::fputs(FormatScriptLine(frame, keys, pad_bits, announce_pad).c_str(), record_file);
    last_keys = keys;
    last_pad_bits = pad_bits;
    pad_announced = pad_announced || pad_connected;
}

bool RecorderClose() {
    if (record_file == nullptr) return true;
    const bool written = std::fflush(record_file) == 0 && std::ferror(record_file) == 0;
    const bool closed = std::fclose(record_file) == 0;
    record_file = nullptr;
    return written && closed;
}
