// RIFF/WAVE reader: PCM 8 or 16 bit, mono or stereo, any rate. Every chunk size is checked
// against the bytes actually present; anything unexpected makes the load fail.
#include <cstring>

#include "platform/sound_internal.h"

namespace {

constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;
constexpr int WAV_MAX_RATE = 768000;

// Built byte by byte, low byte first, so neither the alignment of p nor the machine's byte order
// matters.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    bool found = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Fields are filled before they are checked, so after a false return the format may be half
// written; found is set last, once every check has passed.
bool ReadFormat(const uint8_t* body, uint32_t size, WavFormat* format) {
    if (size < 16) return false;
    uint16_t tag = ReadU16(body);
    format->channels = ReadU16(body + 2);
    const uint32_t rate = ReadU32(body + 4);
    const uint16_t block_align = ReadU16(body + 12);
    format->bits = ReadU16(body + 14);
    if (tag == WAVE_FORMAT_EXTENSIBLE) {
        // The sub-format GUID starts with the plain format tag.
        if (size < 40) return false;
        tag = ReadU16(body + 24);
    }
    if (tag != WAVE_FORMAT_PCM) return false;
    if (format->channels < 1 || format->channels > 2) return false;
    if (format->bits != 8 && format->bits != 16) return false;
    if (rate < 1 || rate > WAV_MAX_RATE) return false;
    // 16-bit stereo must give 2 * 16 / 8 = 4. With the checks above, this keeps the block size
    // WavDecode divides by between 1 and 4.
    if (block_align != format->channels * format->bits / 8) return false;
    format->rate = static_cast<int>(rate);
    format->found = true;
    return true;
}

// The caller guarantees that data holds frames whole frames; nothing is checked here.
void ConvertSamples(const uint8_t* data, size_t frames, const WavFormat& format, PcmClip* out) {
    const size_t count = frames * format.channels;
    out->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512. 16-bit samples are already signed.
        out->samples[i] = format.bits == 8 ? static_cast<int16_t>((data[i] - 128) * 256)
                                           : static_cast<int16_t>(ReadU16(data + i * 2));
    }
    out->channels = format.channels;
    out->rate = format.rate;
}

}  // namespace

// The RIFF size in bytes 4 to 7 is ignored; WavDecode goes by size alone.
bool WavRecognise(const uint8_t* data, size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool WavDecode(const uint8_t* data, size_t size, PcmClip* out) {
    if (!WavRecognise(data, size)) return false;
    WavFormat format;
    size_t at = 12;
    // at never passes size, so this unsigned subtraction cannot wrap.
    while (size - at >= 8) {
        const uint8_t* id = data + at;
        const uint32_t chunk_size = ReadU32(data + at + 4);
        at += 8;
        if (chunk_size > size - at) return false;  // a chunk running past the end: truncated file
        const uint8_t* body = data + at;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (!ReadFormat(body, chunk_size, &format)) return false;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // The sample layout must be known first, so a data chunk ahead of the format fails.
            if (!format.found) return false;
            const size_t block = static_cast<size_t>(format.channels) * format.bits / 8;
            // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
            ConvertSamples(body, chunk_size / block, format, out);
            return true;
        }
        at += chunk_size;
        // A last odd chunk may lack its padding byte.
        if ((chunk_size & 1) != 0 && at < size) ++at;  // chunks are padded to even sizes
    }
    return false;
}
