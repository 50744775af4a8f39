// Small signal-processing kit of the sound generator: a seeded noise source, a biquad filter and
// the finishing steps every effect goes through (DC removal, edge fades, peak normalising).
#pragma once

#include <cstdint>
#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in [-1, 1).
struct Rng {
    uint32_t state = 1;
};
double RngNext(Rng& rng);

constexpr int FILTER_NONE = 0;
constexpr int FILTER_LOWPASS = 1;
constexpr int FILTER_HIGHPASS = 2;
constexpr int FILTER_BANDPASS = 3;

struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;
};
// Sets the coefficients (the state is kept, so a sweep stays smooth).
void BiquadSet(Biquad& f, int kind, double freq, double q);
// A shelf that lifts (gain_db > 0) the band above freq.
void BiquadSetHighShelf(Biquad& f, double freq, double q, double gain_db);
double BiquadRun(Biquad& f, double x);

double PeakOf(const std::vector<float>& samples);
double DecibelsToGain(double db);
double GainToDecibels(double gain);
// One-pole high-pass at about 20 Hz: takes away any DC offset.
void RemoveDc(std::vector<float>& samples);
// Linear fade-in over fade_in seconds and a raised-cosine fade-out over fade_out seconds.
void FadeEdges(std::vector<float>& samples, double fade_in, double fade_out);
void NormalizePeak(std::vector<float>& samples, double peak_dbfs);
