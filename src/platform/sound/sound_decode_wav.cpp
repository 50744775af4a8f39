// RIFF/WAVE reader: PCM 8 or 16 bit, mono or stereo, 4 kHz to 384 kHz, up to ten minutes. Every
// chunk size is checked against the bytes actually present; anything unexpected makes the load
// fail, with its reason.
#include <cstring>

#include "platform/sound/sound_internal.h"

namespace {

constexpr uint16_t WAVE_FORMAT_PCM = 1;
constexpr uint16_t WAVE_FORMAT_EXTENSIBLE = 0xFFFE;

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not land in the
    // sign bit of an int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct WavFormat {
    bool found = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

// Returns nullptr on success, otherwise the reason. Fields are filled before they are checked, so
// only found says that they hold a supported format.
const char* ReadFormat(const uint8_t* body, uint32_t size, WavFormat* format) {
    if (size < 16) return "format chunk too short";
    uint16_t tag = ReadU16(body);
    format->channels = ReadU16(body + 2);
    const uint32_t rate = ReadU32(body + 4);
    const uint16_t block_align = ReadU16(body + 12);
    format->bits = ReadU16(body + 14);
    if (tag == WAVE_FORMAT_EXTENSIBLE) {
        // The sub-format GUID starts with the plain format tag.
        if (size < 40) return "format chunk too short";
        tag = ReadU16(body + 24);
    }
    if (tag != WAVE_FORMAT_PCM) return "not PCM";
    if (format->channels < 1 || format->channels > 2) return "not 1 or 2 channels";
    if (format->bits != 8 && format->bits != 16) return "not 8 or 16 bits";
    // Compared while still unsigned, so a rate beyond the range of int is refused before the cast
    // below could change its value.
    if (rate < SOUND_MIN_RATE || rate > SOUND_MAX_RATE) return "rate outside 4000 to 384000 Hz";
    if (block_align != format->channels * format->bits / 8) return "block size does not match the format";
    format->rate = static_cast<int>(rate);
    format->found = true;
    return nullptr;
}

void ConvertSamples(const uint8_t* data, size_t frames, const WavFormat& format, PcmClip* out) {
    const size_t count = frames * format.channels;
    out->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512. 16-bit samples are signed already and keep their bits.
        out->samples[i] = format.bits == 8 ? static_cast<int16_t>((data[i] - 128) * 256)
                                           : static_cast<int16_t>(ReadU16(data + i * 2));
    }
    out->channels = format.channels;
    out->rate = format.rate;
}

}  // namespace

bool WavRecognise(const uint8_t* data, size_t size) {
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

bool WavDecode(const uint8_t* data, size_t size, PcmClip* out, const char** why) {
    *why = "not a RIFF WAVE file";
    if (!WavRecognise(data, size)) return false;
    WavFormat format;
    size_t at = 12;
    // at never passes size, so this unsigned subtraction cannot wrap. Fewer than 8 bytes left
    // cannot hold a chunk header, which ends the search.
    while (size - at >= 8) {
        const uint8_t* id = data + at;
        const uint32_t chunk_size = ReadU32(data + at + 4);
        at += 8;
        // A chunk running past the end: a truncated file.
        *why = "a chunk runs past the end of the file";
        if (chunk_size > size - at) return false;
        const uint8_t* body = data + at;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            *why = ReadFormat(body, chunk_size, &format);
            if (*why != nullptr) return false;
        } else if (std::memcmp(id, "data", 4) == 0) {
            *why = "sound data before the format";
            if (!format.found) return false;
            const size_t block = static_cast<size_t>(format.channels) * format.bits / 8;
            // A partial frame at the end is dropped: 10 bytes of 4-byte frames give 2 frames.
            // block is at least 1 once ReadFormat has accepted the format.
            const size_t frames = chunk_size / block;
            *why = "longer than ten minutes";
            // Tested before ConvertSamples allocates; at 44100 Hz the limit is 600 * 44100 =
            // 26460000 frames.
            if (frames > static_cast<size_t>(SOUND_MAX_CLIP_SECONDS) * format.rate) return false;
            ConvertSamples(body, frames, format, out);
            *why = nullptr;
            // The first data chunk ends the reading, whatever follows it; an empty one still
            // succeeds, with no samples.
            return true;
        }
        at += chunk_size;
        // A 5-byte chunk advances at by 6, but a padding byte missing at the very end of the file
        // is tolerated.
        if ((chunk_size & 1) != 0 && at < size) ++at;  // chunks are padded to even sizes
    }
    *why = "no sound data";
    return false;
}
