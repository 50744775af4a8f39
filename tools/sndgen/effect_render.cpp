/*
 * Renders a recipe into a finished mono buffer. Each sounding of each layer is synthesised sample
 * by sample and added to one shared buffer, then the mix goes through saturation, echo, DC
 * removal, edge fades and the final scaling, in that order. Oscillator phase, filter memory and
 * noise state live only for one sounding, so soundings overlap without disturbing each other. The
 * seeds start from a fixed value, so the same recipe gives the same noise each time.
 */
#include <cmath>

#include "effects.h"

namespace {

constexpr double kPeakDbfs = -3.0;
// Recomputing coefficients costs a sine, a cosine and powers, so a sweep moves in steps of 8
// samples, about 0.18 ms.
constexpr int kFilterUpdate = 8;  // samples between filter coefficient updates in a sweep

// Band-limited step correction for the saw and square waves (polyBLEP).
double PolyBlep(double phase, double step) {
    // Just after the wrap. At phase 0 the result is -1, which lifts the saw from -1 to 0, the
    // middle of its jump. The correction fades to 0 one step later.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    // Just before the wrap, the mirror case: the result rises to 1 as phase nears 1, pulling the
    // saw from 1 down to 0, so both sides meet.
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

// Expects phase in [0, 1) and step as cycles per sample; only the saw and square use step. The
// triangle has corners but no jumps, so it goes uncorrected. Unlisted wave values play as a sine.
double Oscillator(int wave, double phase, double step) {
    switch (wave) {
        case WAVE_TRIANGLE:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case WAVE_SAW:
            return 2 * phase - 1 - PolyBlep(phase, step);
        case WAVE_SQUARE: {
            double v = phase < 0.5 ? 1 : -1;
            v += PolyBlep(phase, step);
            // The square falls at phase 0.5. Shifting by half a cycle puts that edge at the wrap,
            // where PolyBlep can smooth it, and it is subtracted because this edge goes down.
            double shifted = phase + 0.5;
            if (shifted >= 1) shifted -= 1;
            return v - PolyBlep(shifted, step);
        }
        default:
            return std::sin(2 * kPi * phase);
    }
}

// Level from 0 to 1 at t seconds into the sounding. With length 0.2, attack 0.05, no hold and
// decay 2, t = 0.125 is halfway through the decay and gives 0.5 squared, or 0.25. An attack of 0
// starts at full level without dividing by zero, and if attack and hold fill the length the level
// stays at 1.
double Envelope(const Layer& layer, double t) {
    if (t < layer.attack) return t / layer.attack;
    const double rest = layer.length - layer.attack - layer.hold;
    const double d = t - layer.attack - layer.hold;
    if (d <= 0 || rest <= 0) return 1;
    const double u = d / rest;
    // The test for u >= 1 keeps the base of the power from going negative, which with a fractional
    // decay would give NaN.
    return u >= 1 ? 0 : std::pow(1 - u, layer.decay);
}

// Adds one sounding of a layer (pitch and level already scaled) into out.
void AddLayer(const Layer& layer, int first_sample, double pitch, double level, uint32_t seed,
              std::vector<float>& out) {
    const int count = static_cast<int>(layer.length * kSampleRate);
    Rng rng{seed};
    Biquad filter;
    double phase = 0, mod_phase = 0;
    for (int i = 0; i < count; ++i) {
        const int at = first_sample + i;
        if (at < 0 || at >= static_cast<int>(out.size())) break;
        const double t = static_cast<double>(i) / kSampleRate;
        const double u = static_cast<double>(i) / count;
        // Shared by the pitch glide and the filter sweep, so they move together. A glide of 0.5 is
        // already halfway after a quarter of the layer.
        const double shaped = std::pow(u, layer.glide);
        // The test holds at i = 0, so the coefficients are set before the first BiquadRun. Only
        // coefficients change here; the filter's memory carries on through the sweep.
        if (layer.filter != FILTER_NONE && i % kFilterUpdate == 0) {
            BiquadSet(filter, layer.filter, layer.cut0 * std::pow(layer.cut1 / layer.cut0, shaped), layer.q);
        }
        double v;
        if (layer.kind == LAYER_NOISE) {
            v = RngNext(rng);
        } else {
            // pitch scales both ends of the glide and leaves the filter cutoffs where they are.
            double freq = pitch * layer.freq0 * std::pow(layer.freq1 / layer.freq0, shaped);
            if (layer.vib_depth > 0) freq *= 1 + layer.vib_depth * std::sin(2 * kPi * layer.vib_rate * t);
            const double step = freq / kSampleRate;
            double p = phase;
            if (layer.fm_ratio > 0) {
                // The index moves in a straight line with time and ignores glide. Since fm_index1
                // defaults to 0, a recipe giving only fm_index0 starts bright and ends as the
                // plain wave.
                const double index = layer.fm_index0 + (layer.fm_index1 - layer.fm_index0) * u;
                // The index is in radians and phases are in cycles, hence the division by 2 pi: an
                // index of 1.5 shifts the phase by at most about 0.24 cycle. The sum can leave [0,
                // 1), so it is wrapped before Oscillator sees it.
                p += index * std::sin(2 * kPi * mod_phase) / (2 * kPi);
                p -= std::floor(p);
                mod_phase += step * layer.fm_ratio;
                mod_phase -= std::floor(mod_phase);
            }
            v = Oscillator(layer.wave, p, step);
            // Phase is accumulated rather than computed from freq * t, because the frequency
            // changes from sample to sample and a product would make the phase jump. The FM offset
            // stays out of it, so modulation does not add up into drift.
            phase += step;
            phase -= std::floor(phase);
        }
        if (layer.filter != FILTER_NONE) v = BiquadRun(filter, v);
        double amp = level * Envelope(layer, t);
        // The tremolo only lowers the level: it starts at 1 and dips to 1 - am_depth, so a depth
        // of 0.4 swings between 1 and 0.6.
        if (layer.am_depth > 0)
            amp *= 1 - layer.am_depth * (0.5 - 0.5 * std::cos(2 * kPi * layer.am_rate * t));
        out[at] += static_cast<float>(v * amp);
    }
}

// Adds decaying repeats of the mix. With feedback 0.4 and mix 0.5, successive repeats come in at
// 0.5, 0.2 and 0.08 of the original. Feedback must stay below 1 for them to die away. The buffer
// does not grow, so the recipe's length has to leave room for the tail.
void ApplyEcho(const EffectRecipe& recipe, std::vector<float>& out) {
    const int delay = static_cast<int>(recipe.echo_delay * kSampleRate);
    if (delay <= 0 || recipe.echo_mix <= 0) return;
    // The repeats are built in their own buffer so that out stays dry while it is being read;
    // mixing in place would feed the mixed signal back into itself.
    std::vector<float> echo(out.size(), 0.0f);
    for (size_t i = static_cast<size_t>(delay); i < out.size(); ++i) {
        echo[i] = static_cast<float>(out[i - delay] + recipe.echo_feedback * echo[i - delay]);
    }
    for (size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(recipe.echo_mix * echo[i]);
}

}  // namespace

std::vector<float> RenderEffect(const EffectRecipe& recipe) {
    std::vector<float> out(static_cast<size_t>(recipe.length * kSampleRate), 0.0f);
    uint32_t seed = 0x9e3779b9u;
    for (const Layer& layer : recipe.layers) {
        if (layer.length <= 0) continue;
        double pitch = 1, level = layer.gain;
        for (int r = 0; r < layer.repeats; ++r) {
            // The seed advances for each sounding, so repeated noise bursts differ from one
            // another. Setting the lowest bit when it is passed on keeps it from being zero, which
            // the noise generator cannot leave.
            seed = seed * 1664525u + 1013904223u;
            const int first = static_cast<int>((layer.start + r * layer.repeat_gap) * kSampleRate);
            AddLayer(layer, first, pitch, level, seed | 1u, out);
            pitch *= layer.repeat_pitch;
            level *= layer.repeat_gain;
        }
    }
    if (recipe.drive > 0) {
        // Bringing the peak to 1 first makes drive mean the same amount of saturation however loud
        // the layers add up. Dividing by tanh(drive) keeps 1 at 1 while quieter parts rise: with
        // drive 2, a sample of 0.5 becomes about 0.79.
        NormalizePeak(out, 0.0);
        const double norm = std::tanh(recipe.drive);
        for (float& s : out) s = static_cast<float>(std::tanh(recipe.drive * s) / norm);
    }
    // The order matters from here on. Echo follows the saturation so that its overlapping repeats
    // are not distorted together. DC removal comes before the fades because its output would not
    // otherwise end at zero. Scaling is last since the earlier steps can change the peak, and
    // multiplying keeps the faded ends at zero.
    ApplyEcho(recipe, out);
    RemoveDc(out);
    // Short effects get a shorter fade so that it does not swallow them: 0.07 s gives 0.0105 s,
    // and from 0.2 s upward the full 0.03 s applies.
    const double fade_out = std::min(0.03, recipe.length * 0.15);
    FadeEdges(out, 0.001, fade_out);
    NormalizePeak(out, kPeakDbfs);
    return out;
}
