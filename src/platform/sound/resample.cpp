// Linear-interpolating rate conversion with an integer phase (see resample.h).
#include "platform/sound/resample.h"

namespace {

// Emits every output frame whose position lies between prev and next.
int64_t EmitBetween(Resampler& rs, const int16_t next[2], int16_t* out) {
    // Phase grows by src_rate per output frame, and the gap between two input frames is dst_rate
    // long: from 22050 to 44100 Hz, phases 0 and 22050 give prev and the midpoint.
    int64_t written = 0;
    while (rs.phase < rs.dst_rate) {
        for (int c = 0; c < 2; ++c) {
            const int64_t delta = static_cast<int64_t>(next[c]) - rs.prev[c];
            out[written * 2 + c] = static_cast<int16_t>(rs.prev[c] + delta * rs.phase / rs.dst_rate);
        }
        ++written;
        rs.phase += rs.src_rate;
    }
    // The overshoot carries into the next gap: from 88200 to 44100 Hz, 88200 becomes 44100, so the
    // next gap emits nothing and leaves 0.
    rs.phase -= rs.dst_rate;
    return written;
}

}  // namespace

void ResamplerReset(Resampler& rs, int src_rate, int dst_rate) {
    rs = Resampler{};
    rs.src_rate = src_rate;
    rs.dst_rate = dst_rate;
}

int64_t ResamplerMaxOutput(const Resampler& rs, int64_t frames) {
    return (frames + 1) * rs.dst_rate / rs.src_rate + 2;
}

int64_t ResamplerFeed(Resampler& rs, const int16_t* in, int channels, int64_t frames, int16_t* out) {
    int64_t written = 0;
    for (int64_t i = 0; i < frames; ++i) {
        const int16_t* frame = in + i * channels;
        const int16_t next[2] = {frame[0], frame[channels > 1 ? 1 : 0]};
        // The first frame only fills prev, so output trails the input by one frame until the
        // flush.
        if (rs.primed) written += EmitBetween(rs, next, out + written * 2);
        rs.prev[0] = next[0];
        rs.prev[1] = next[1];
        rs.primed = true;
    }
    return written;
}

int64_t ResamplerFlush(Resampler& rs, int16_t* out) {
    if (!rs.primed) return 0;
    // With no next frame to aim at, the last one is interpolated towards itself, a constant level
    // over the final gap.
    const int16_t hold[2] = {rs.prev[0], rs.prev[1]};
    const int64_t written = EmitBetween(rs, hold, out);
    rs.primed = false;
    return written;
}
