/*
 * Builds a whole RIFF/WAVE image in memory, a 44-byte header and then the samples, and writes it
 * out in one call. The helpers append little-endian fields to one vector, so call order is the
 * file layout.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutU16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Copies exactly four characters, without the terminator, so a tag must not be shorter.
void PutTag(std::vector<unsigned char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sample_rate) {
    const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + data_bytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: two samples give 36 + 4 = 40.
    PutU32(out, 36 + data_bytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sample_rate));
    PutU32(out, static_cast<uint32_t>(sample_rate * 2));
    PutU16(out, 2);   // block align
    PutU16(out, 16);  // bits per sample
    PutTag(out, "data");
    PutU32(out, data_bytes);
    for (float s : samples) {
        // Clamping first keeps overshoots from wrapping in the 16-bit cast; 0.5 becomes 16384.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing comes first so it also happens after a short write; buffered bytes may fail only
    // here.
    return std::fclose(f) == 0 && ok;
}
