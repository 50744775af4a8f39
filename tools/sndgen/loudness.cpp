/*
 * Measures how loud an interleaved stereo buffer is and scales it, and holds its peaks under a
 * ceiling. The measurement filters each channel, adds the squared results per frame and averages
 * them over gated blocks. The limiter works out the gain each frame needs, widens and smooths that
 * curve through the two circular helpers, then slows its recovery before multiplying. Nothing is
 * kept between calls.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp.h"

double IntegratedLoudness(const std::vector<float>& stereo) {
    const size_t frames = stereo.size() / 2;
    std::vector<double> power(frames, 0.0);  // K-weighted power summed over both channels
    for (int ch = 0; ch < 2; ++ch) {
        // Fresh filters for each channel, so the left channel's filter history does not leak into
        // the right.
        Biquad shelf, highpass;
        BiquadSetHighShelf(shelf, 1681.974450955533, 0.7071752369554193, 3.99984385397);
        BiquadSet(highpass, FILTER_HIGHPASS, 38.13547087602444, 0.5003270373238773);
        for (size_t i = 0; i < frames; ++i) {
            const double y = BiquadRun(highpass, BiquadRun(shelf, stereo[2 * i + ch]));
            power[i] += y * y;
        }
    }
    const size_t block = static_cast<size_t>(0.4 * kSampleRate);
    const size_t hop = block / 4;
    std::vector<double> blocks;
    double sum = 0;
    // With running totals a block's mean power is one subtraction, whatever the block length.
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];
    for (size_t start = 0; start + block <= frames; start += hop) {
        blocks.push_back((prefix[start + block] - prefix[start]) / block);
    }
    // The floor of 1e-20 keeps the logarithm finite on digital silence, which comes out near
    // -200.7.
    auto to_lufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-20)); };
    double absolute_sum = 0;
    int absolute_count = 0;
    for (double b : blocks) {
        if (to_lufs(b) > -70) {
            absolute_sum += b;
            ++absolute_count;
        }
    }
    // Also the result for a buffer shorter than one block, since no block is measured then.
    if (absolute_count == 0) return -70;
    const double relative_gate = to_lufs(absolute_sum / absolute_count) - 10;
    int count = 0;
    for (double b : blocks) {
        // The loudest block is never below the mean the gate came from, so at least one block
        // passes and count is not zero.
        if (to_lufs(b) > -70 && to_lufs(b) > relative_gate) {
            sum += b;
            ++count;
        }
    }
    return to_lufs(sum / count);
}

void ApplyGain(std::vector<float>& stereo, double gain) {
    for (float& s : stereo) s = static_cast<float>(s * gain);
}

namespace {

// Minimum of values over the circular window [i - radius, i + radius] for every i.
std::vector<double> CircularMinimum(const std::vector<double>& values, int radius) {
    const int n = static_cast<int>(values.size());
    std::vector<double> out(n);
    std::deque<int> window;  // indices (unwrapped) with increasing values
    // The double remainder wraps negative indices too: with n = 10, k = -3 gives 7. n must not be
    // zero.
    auto at = [&](int k) { return values[((k % n) + n) % n]; };
    // Starting 2 * radius early fills the window with -radius to radius by the time k reaches 0.
    for (int k = -2 * radius; k < n; ++k) {
        const int incoming = k + radius;
        while (!window.empty() && at(window.back()) >= at(incoming)) window.pop_back();
        window.push_back(incoming);
        while (window.front() < k - radius) window.pop_front();
        if (k >= 0) out[k] = at(window.front());
    }
    return out;
}

// Mean over the circular window [i - radius, i + radius].
std::vector<double> CircularMean(const std::vector<double>& values, int radius) {
    const int n = static_cast<int>(values.size());
    std::vector<double> out(n);
    auto at = [&](int k) { return values[((k % n) + n) % n]; };
    double sum = 0;
    for (int k = -radius; k <= radius; ++k) sum += at(k);
    for (int i = 0; i < n; ++i) {
        out[i] = sum / (2 * radius + 1);
        // Slides the window by one: the value entering on the right is added, the one leaving on
        // the left taken off.
        sum += at(i + radius + 1) - at(i - radius);
    }
    return out;
}

}  // namespace

void LimitPeaksLooped(std::vector<float>& stereo, double ceiling) {
    const int frames = static_cast<int>(stereo.size() / 2);
    if (frames == 0) return;
    std::vector<double> needed(frames);
    bool any = false;
    for (int i = 0; i < frames; ++i) {
        // Both channels share one gain, taken from the louder, so the stereo balance does not
        // shift.
        const double peak = std::max(std::fabs(stereo[2 * i]), std::fabs(stereo[2 * i + 1]));
        needed[i] = peak > ceiling ? ceiling / peak : 1.0;
        any = any || peak > ceiling;
    }
    if (!any) return;
    // Every sample within the window of a peak already has its gain; the mean then ramps it.
    const int radius = static_cast<int>(0.004 * kSampleRate);
    std::vector<double> gain = CircularMean(CircularMinimum(needed, radius), radius);
    // Release: the gain climbs back slowly, never above what the peaks allow. Twice round the loop
    // so the start carries on from the end.
    const double release = 1.0 - std::exp(-1.0 / (0.15 * kSampleRate));
    double g = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < frames; ++i) {
            // The first pass only finds the g that the end hands to the start; the second stores
            // it.
            g = std::min(gain[i], g + (1.0 - g) * release);
            if (pass == 1) gain[i] = g;
        }
    }
    for (int i = 0; i < frames; ++i) {
        stereo[2 * i] = static_cast<float>(stereo[2 * i] * gain[i]);
        stereo[2 * i + 1] = static_cast<float>(stereo[2 * i + 1] * gain[i]);
    }
}
