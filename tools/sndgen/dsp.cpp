/*
 * Turns plain numbers and sample buffers into the building blocks of a synthesised sound. Noise
 * and filtering work one sample at a time and keep their memory in the Rng or Biquad that the
 * caller passes in, so each independent voice needs its own. A filter gets its coefficients first
 * and is then run once per sample, in order. The finishing steps rewrite a whole mono buffer in
 * place and depend on kSampleRate for every conversion from seconds or hertz.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

// The state must not be zero: shifts and xors of zero give zero, so the generator would return -1
// on each call. From a nonzero state it stays nonzero, and dividing by 2^31 maps the 32-bit value
// onto -1 to just under 1. For example, a state of 0x80000000 after the shifts gives 0.
double RngNext(Rng& rng) {
    // xorshift32: fast, and the same sequence on every machine.
    uint32_t x = rng.state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng.state = x;
    return static_cast<double>(x) / 2147483648.0 - 1.0;
}

// Computes a second-order filter from the angle w0 of the cutoff on the unit circle. The low-pass
// passes DC at gain 1, the high-pass passes the top of the spectrum at gain 1, and the band-pass
// peaks at gain 1 on freq. q must be above zero because alpha divides by it.
void BiquadSet(Biquad& f, int kind, double freq, double q) {
    // Keeps the cutoff below half the sample rate, where the formulas stop describing a usable
    // filter. At 44100 Hz the ceiling is 19845 Hz, so a request for 21000 Hz becomes 19845.
    freq = std::clamp(freq, 10.0, kSampleRate * 0.45);
    const double w0 = 2 * kPi * freq / kSampleRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    double b0 = 1, b1 = 0, b2 = 0;
    if (kind == FILTER_LOWPASS) {
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
    } else if (kind == FILTER_HIGHPASS) {
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
    } else if (kind == FILTER_BANDPASS) {
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
    } else {
        // Any other kind becomes a pass-through: y equals x once z1 and z2 have run empty.
        f.b0 = 1;
        f.b1 = f.b2 = f.a1 = f.a2 = 0;
        return;
    }
    // Dividing by a0 here makes the leading feedback coefficient 1, which is why BiquadRun needs
    // no division.
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = -2 * cw / a0;
    f.a2 = (1 - alpha) / a0;
}

// Leaves DC at gain 1 and brings the top of the spectrum to a squared. That is why the exponent
// divides by 40 and not 20: for 6 dB, a is about 1.41 and the shelf ends near 2.0. Unlike
// BiquadSet, freq is used as given, so the caller must keep it above zero and below half the
// sample rate.
void BiquadSetHighShelf(Biquad& f, double freq, double q, double gain_db) {
    const double a = std::pow(10.0, gain_db / 40);
    const double w0 = 2 * kPi * freq / kSampleRate;
    const double cw = std::cos(w0);
    const double alpha = std::sin(w0) / (2 * q);
    const double sa = 2 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * cw + sa;
    f.b0 = a * ((a + 1) + (a - 1) * cw + sa) / a0;
    f.b1 = -2 * a * ((a - 1) + (a + 1) * cw) / a0;
    f.b2 = a * ((a + 1) + (a - 1) * cw - sa) / a0;
    f.a1 = 2 * ((a - 1) - (a + 1) * cw) / a0;
    f.a2 = ((a + 1) - (a - 1) * cw - sa) / a0;
}

double BiquadRun(Biquad& f, double x) {
    // Transposed direct form II.
    const double y = f.b0 * x + f.z1;
    // z1 has to be updated before z2, because it takes in the z2 left by the previous sample.
    f.z1 = f.b1 * x - f.a1 * y + f.z2;
    f.z2 = f.b2 * x - f.a2 * y;
    return y;
}

// Measures the absolute value, so a deep negative swing counts like a positive one. An empty
// buffer gives 0.
double PeakOf(const std::vector<float>& samples) {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// Amplitude decibels, 20 per factor of ten: -3 dB gives about 0.708 and -6 dB about 0.501.
double DecibelsToGain(double db) {
    return std::pow(10.0, db / 20);
}

double GainToDecibels(double gain) {
    // Zero has no logarithm, so silence and negative gains report a floor of -200 dB.
    return gain > 0 ? 20 * std::log10(gain) : -200.0;
}

void RemoveDc(std::vector<float>& samples) {
    // The feedback factor comes to about 0.99715. A constant input therefore fades by that factor
    // per sample, falling to about a third in 351 samples, or 8 ms.
    const double r = 1.0 - 2 * kPi * 20.0 / kSampleRate;
    double prev_in = 0, prev_out = 0;
    for (float& s : samples) {
        const double y = s - prev_in + r * prev_out;
        // The untouched input must be saved before s is overwritten, since the next step takes the
        // difference of inputs, not outputs.
        prev_in = s;
        prev_out = y;
        s = static_cast<float>(y);
    }
}

void FadeEdges(std::vector<float>& samples, double fade_in, double fade_out) {
    const size_t n = samples.size();
    // Both fades are capped at the buffer length, which keeps the indexes valid for very short
    // sounds. If they overlap, the shared samples are scaled by both. A fade of zero samples skips
    // its loop, so the division by in or out is not reached.
    const size_t in = std::min(n, static_cast<size_t>(fade_in * kSampleRate));
    const size_t out = std::min(n, static_cast<size_t>(fade_out * kSampleRate));
    for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(static_cast<double>(i) / in);
    for (size_t i = 0; i < out; ++i) {
        const double u = static_cast<double>(i + 1) / out;  // reaches exactly 0 on the last sample
        samples[n - out + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * u));
    }
}

// Scales up as well as down: a buffer peaking at 0.5 with a target of -3 dBFS is multiplied by
// about 1.416. A silent or empty buffer is left alone, which avoids dividing by zero.
void NormalizePeak(std::vector<float>& samples, double peak_dbfs) {
    const double peak = PeakOf(samples);
    if (peak <= 0) return;
    const double gain = DecibelsToGain(peak_dbfs) / peak;
    for (float& s : samples) s = static_cast<float>(s * gain);
}
