// Writing input scripts while the game is played.
#include "harness/recorder.h"

#include <cinttypes>
#include <cstdio>

#include "harness/input_script.h"
#include "platform/file_save.h"

namespace {

// Written to a temporary file and put in place when the game ends, so a recording is whole or
// not there, and two games recording to one file never mix.
FileSaveStream record_stream;
// Turns per-frame input into script lines, writing one only when something changes. RecorderOpen
// starts the file and resets the remembered state, RecorderFrame compares each frame with that
// state, and RecorderClose reports whether all of it reached the file. A null file means no
// recording, which makes the frame and close calls harmless.
FILE* record_file = nullptr;
unsigned last_keys = 0;
int last_pad_bits = 0;
bool pad_announced = false;  // a replayed pad stays connected once named

}  // namespace

bool RecorderOpen(const std::string& path, uint64_t seed, std::string& error) {
    if (!FileSaveBegin(path, record_stream, nullptr)) {
        error = "cannot write " + path;
        return false;
    }
    record_file = record_stream.file;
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
    record_file = nullptr;
    return FileSaveCommit(record_stream, nullptr);
}
