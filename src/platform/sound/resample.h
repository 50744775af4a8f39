// Rate conversion of 16-bit sound to the mixer's rate: linear interpolation with an exact
// integer phase, so the same input always gives the same samples, chunk after chunk.
#pragma once

#include <cstdint>

struct Resampler {
    int src_rate = 0;
    int dst_rate = 0;
    int64_t phase = 0;  // position between prev and the next input frame, in 1/dst_rate units
    int16_t prev[2] = {0, 0};
    bool primed = false;  // prev holds a frame
};

void ResamplerReset(Resampler& rs, int src_rate, int dst_rate);
// Most output frames that `frames` more input frames (plus the final flush) can give.
int64_t ResamplerMaxOutput(const Resampler& rs, int64_t frames);
// Feeds `frames` input frames of 1 or 2 interleaved channels; writes stereo frames to out (room for
// ResamplerMaxOutput(frames) frames) and returns how many were written. Mono is copied to both sides.
int64_t ResamplerFeed(Resampler& rs, const int16_t* in, int channels, int64_t frames, int16_t* out);
// Writes the frames that belong after the last input frame; call once at the end of the input.
int64_t ResamplerFlush(Resampler& rs, int16_t* out);
