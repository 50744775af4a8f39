// Sound effects: each is a short list of layers (a swept oscillator or filtered noise with its own
// envelope) mixed, shaped and finished to a peak of -3 dBFS.
#pragma once

#include <vector>

#include "dsp.h"

constexpr int LAYER_TONE = 0;
constexpr int LAYER_NOISE = 1;

constexpr int WAVE_SINE = 0;
constexpr int WAVE_TRIANGLE = 1;
constexpr int WAVE_SAW = 2;
constexpr int WAVE_SQUARE = 3;

struct Layer {
    int kind = LAYER_TONE;
    double start = 0;   // seconds from the start of the effect
    double length = 0;  // seconds; 0 marks an unused layer
    double gain = 1;
    int wave = WAVE_SINE;
    double freq0 = 440;   // Hz at the start of the layer ...
    double freq1 = 440;   // ... and at its end; the glide is exponential
    double glide = 1;     // shape of the glide and of the filter sweep: progress^glide
    double fm_ratio = 0;  // a sine modulator at freq * fm_ratio (0 = none)
    double fm_index0 = 0;
    double fm_index1 = 0;
    int filter = FILTER_NONE;
    double cut0 = 1000;  // filter frequency at the start and the end (same glide)
    double cut1 = 1000;
    double q = 0.7;
    double attack = 0.002;  // linear rise
    double hold = 0;        // then full level
    double decay = 2;       // then (1 - progress)^decay down to silence at the end
    double am_rate = 0;     // tremolo
    double am_depth = 0;
    double vib_rate = 0;  // vibrato, depth as a fraction of the frequency
    double vib_depth = 0;
    int repeats = 1;  // the layer sounds this many times ...
    double repeat_gap = 0;
    double repeat_pitch = 1;  // ... each time with its pitch times this
    double repeat_gain = 1;   // ... and its level times this
};

constexpr int kMaxLayers = 6;

struct EffectRecipe {
    const char* file;  // a file of the game's sound table (world/sound_table.h), under kSoundFolder
    double length;     // seconds
    double drive = 0;  // tanh saturation after mixing (0 = clean)
    double echo_delay = 0;
    double echo_feedback = 0;
    double echo_mix = 0;
    Layer layers[kMaxLayers] = {};
};

constexpr int kEffectCount = 39;  // 40 slots; slots 1 and 24 share cursor.wav
extern const EffectRecipe kEffects[kEffectCount];

// Mono samples at kSampleRate, finished: no DC, faded edges, peak at -3 dBFS.
std::vector<float> RenderEffect(const EffectRecipe& recipe);
