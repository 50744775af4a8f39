// The recipe of every sound effect file. Swings are band-passed noise swept across the spectrum,
// metal is inharmonic FM, impacts are a falling sine under a noise burst.
#include "effects.h"

namespace {

// Swept oscillator layers: wave, the frequencies, FM and vibrato apply to these. Both frequencies
// must be above zero, as the glide raises the ratio freq1 / freq0 to a power. Repeats scale the
// whole glide: cancel1.wav goes from 660 to 640 Hz, then 0.09 s later from about 440 to 427 Hz,
// ending at 0.18 s, inside its 0.22 s. In decide2.wav the factor 1.498 compounds, giving 1046.5,
// about 1568 and about 2348 Hz. Gains matter only relative to the other layers of an effect, since
// the finished mix is scaled to a fixed peak.
constexpr int T = LAYER_TONE;
// Noise layers ignore wave, the frequencies, FM, vibrato and repeat_pitch; their colour comes from
// the filter alone. Each sounding draws its own noise from a seed that advances in table order, so
// adding, removing or moving a layer, or changing its repeats, also changes the noise of the
// layers after it in that effect. Soundings that run past the effect's length are cut off, so
// check the last one: the 20 clicks in gantha_tekkyu_mawasi.wav start at 0.05 s and come 0.14 s
// apart, so the last starts at 2.71 s and ends at 2.74 s, within 2.9 s.
constexpr int N = LAYER_NOISE;
// Takes the edge off square and saw tones, or leaves the dull body of a noise. The cutoff moves by
// equal ratios, not equal steps: the noise in e_death1.wav falls from 6000 to 300 Hz and passes
// about 1342 Hz halfway, not 3150. Equal cut0 and cut1 hold the filter still, and neither may be
// zero because the sweep uses their ratio. Layers that leave q out get 0.7, which has next to no
// bump at the cutoff. Without a filter kind, the cut and q values have no effect.
constexpr int LP = FILTER_LOWPASS;
// Keeps only the bright top, which suits the very short noise bursts that give a hit its click.
// With bursts this short the default attack of 0.002 s is a real share of the sound: the 0.012 s
// burst in e_damage.wav spends a sixth of its length rising and the other 0.010 s decaying. A
// longer attack would soften the click, and one reaching the layer's length would leave no decay
// at all. The sweep works as for the other filters: 2000 to 6000 Hz in rovena_kakuhou1.wav passes
// about 3464 Hz halfway.
constexpr int HP = FILTER_HIGHPASS;
// Here q sets how much noise gets through. The band is roughly the centre frequency divided by q:
// in ch_attack1.wav, with q 1.8, it widens from about 833 Hz to 2500 Hz as the centre climbs from
// 1500 to 4500 Hz. The peak gain stays 1, so raising q makes a noise layer more whistling but also
// quieter, and its gain may need to follow. A glide below 1 moves the centre early: in
// ch_attack2.wav, 0.8 puts the first layer at about 1552 Hz halfway, where an even glide would be
// at 1400 Hz.
constexpr int BP = FILTER_BANDPASS;

}  // namespace

// One layer a line reads best here.
// clang-format off
const EffectRecipe kEffects[kEffectCount] = {
    // Menus: a bell pair to confirm, a short tick to move, a falling pair to cancel.
    {.file = "decide.wav", .length = 0.4, .layers = {
        {.kind = T, .length = 0.16, .freq0 = 1046.5, .freq1 = 1046.5, .fm_ratio = 2, .fm_index0 = 1.5, .decay = 3},
        {.kind = T, .start = 0.07, .length = 0.3, .freq0 = 1568, .freq1 = 1568, .fm_ratio = 2, .fm_index0 = 1.2, .decay = 3},
    }},
    {.file = "cursor.wav", .length = 0.07, .layers = {
        {.kind = T, .length = 0.06, .gain = 0.6, .wave = WAVE_SQUARE, .freq0 = 1760, .freq1 = 1700, .filter = LP, .cut0 = 5000, .cut1 = 3000, .attack = 0.001, .decay = 3},
        {.kind = T, .length = 0.03, .gain = 0.3, .freq0 = 3520, .freq1 = 3520, .attack = 0.001},
    }},
    {.file = "cancel1.wav", .length = 0.22, .layers = {
        {.kind = T, .length = 0.09, .gain = 0.7, .wave = WAVE_SQUARE, .freq0 = 660, .freq1 = 640, .filter = LP, .cut0 = 3000, .cut1 = 2000, .decay = 1.5, .repeats = 2, .repeat_gap = 0.09, .repeat_pitch = 0.667},
    }},
    // The heroine's movement.
    {.file = "jump_1.wav", .length = 0.24, .layers = {
        {.kind = T, .length = 0.16, .gain = 0.8, .wave = WAVE_TRIANGLE, .freq0 = 300, .freq1 = 900, .glide = 0.6, .attack = 0.004},
        {.kind = N, .length = 0.2, .gain = 0.4, .filter = BP, .cut0 = 1500, .cut1 = 4000, .q = 1, .attack = 0.02},
    }},
    {.file = "dash.wav", .length = 0.36, .layers = {
        {.kind = N, .length = 0.32, .filter = BP, .cut0 = 2500, .cut1 = 700, .q = 1.2, .attack = 0.03},
        {.kind = N, .length = 0.2, .gain = 0.5, .filter = LP, .cut0 = 400, .cut1 = 300, .decay = 3},
        {.kind = T, .length = 0.08, .gain = 0.6, .freq0 = 120, .freq1 = 60},
    }},
    // Three swings of rising weight.
    {.file = "ch_attack1.wav", .length = 0.22, .layers = {
        {.kind = N, .length = 0.2, .filter = BP, .cut0 = 1500, .cut1 = 4500, .q = 1.8, .attack = 0.05},
        {.kind = T, .start = 0.02, .length = 0.16, .gain = 0.12, .freq0 = 2200, .freq1 = 1600, .attack = 0.04},
    }},
    {.file = "ch_attack2.wav", .length = 0.36, .layers = {
        {.kind = N, .length = 0.32, .glide = 0.8, .filter = BP, .cut0 = 700, .cut1 = 2800, .q = 1.6, .attack = 0.09},
        {.kind = N, .length = 0.3, .gain = 0.5, .filter = BP, .cut0 = 400, .cut1 = 1200, .q = 1, .attack = 0.08},
        {.kind = T, .start = 0.08, .length = 0.26, .gain = 0.12, .freq0 = 1800, .freq1 = 1800, .fm_ratio = 1.41, .fm_index0 = 1.5, .attack = 0.01, .decay = 3},
    }},
    {.file = "ch_attack3.wav", .length = 0.56, .layers = {
        {.kind = N, .length = 0.5, .glide = 0.7, .filter = BP, .cut0 = 300, .cut1 = 1800, .q = 1.4, .attack = 0.13, .decay = 2.5},
        {.kind = N, .length = 0.45, .gain = 0.6, .filter = LP, .cut0 = 250, .cut1 = 150, .attack = 0.1},
        {.kind = T, .start = 0.1, .length = 0.3, .gain = 0.7, .freq0 = 90, .freq1 = 45, .decay = 2.5},
        {.kind = T, .start = 0.12, .length = 0.4, .gain = 0.15, .freq0 = 1200, .freq1 = 1180, .fm_ratio = 2.76, .fm_index0 = 2, .fm_index1 = 0.2, .decay = 3},
    }},
    // A charge-up and a wisp, kept for the slots nobody plays yet.
    {.file = "tame1.wav", .length = 0.9, .layers = {
        {.kind = T, .length = 0.9, .gain = 0.8, .wave = WAVE_SAW, .freq0 = 110, .freq1 = 440, .filter = LP, .cut0 = 600, .cut1 = 3000, .attack = 0.3, .hold = 0.45, .decay = 1, .am_rate = 12, .am_depth = 0.4},
        {.kind = T, .length = 0.9, .gain = 0.4, .freq0 = 220, .freq1 = 880, .attack = 0.4, .hold = 0.35, .decay = 1},
        {.kind = N, .length = 0.9, .gain = 0.2, .filter = BP, .cut0 = 2000, .cut1 = 6000, .q = 4, .attack = 0.6, .decay = 1},
    }},
    {.file = "wispen1.wav", .length = 0.8, .echo_delay = 0.09, .echo_feedback = 0.4, .echo_mix = 0.5, .layers = {
        {.kind = T, .length = 0.55, .freq0 = 900, .freq1 = 1300, .attack = 0.15, .decay = 2, .vib_rate = 7, .vib_depth = 0.03},
        {.kind = T, .length = 0.5, .gain = 0.3, .wave = WAVE_TRIANGLE, .freq0 = 1800, .freq1 = 2600, .attack = 0.12, .vib_rate = 5.5, .vib_depth = 0.02},
    }},
    // The heroine is hurt; the heroine falls.
    {.file = "ch_damage.wav", .length = 0.32, .drive = 1.5, .layers = {
        {.kind = T, .length = 0.15, .freq0 = 160, .freq1 = 60, .decay = 3},
        {.kind = N, .length = 0.06, .gain = 0.8, .filter = BP, .cut0 = 1200, .cut1 = 1000, .q = 0.8, .decay = 4},
        {.kind = T, .start = 0.02, .length = 0.24, .gain = 0.35, .wave = WAVE_SQUARE, .freq0 = 520, .freq1 = 260, .filter = LP, .cut0 = 2500, .cut1 = 1200, .attack = 0.01},
    }},
    {.file = "ch_death.wav", .length = 1.3, .echo_delay = 0.15, .echo_feedback = 0.35, .echo_mix = 0.3, .layers = {
        {.kind = T, .length = 1.0, .gain = 0.6, .wave = WAVE_SQUARE, .freq0 = 440, .freq1 = 110, .glide = 0.7, .filter = LP, .cut0 = 2000, .cut1 = 400, .attack = 0.01, .decay = 1.5, .vib_rate = 6, .vib_depth = 0.02},
        {.kind = N, .length = 0.9, .gain = 0.4, .filter = LP, .cut0 = 3000, .cut1 = 300},
        {.kind = T, .length = 0.4, .gain = 0.8, .freq0 = 80, .freq1 = 40},
    }},
    // Enemies: a shot, an attack, two hits and the defeat.
    {.file = "e_shot.wav", .length = 0.16, .layers = {
        {.kind = T, .length = 0.14, .freq0 = 1400, .freq1 = 400, .glide = 0.5, .fm_ratio = 1.5, .fm_index0 = 3},
        {.kind = N, .length = 0.02, .gain = 0.3, .filter = HP, .cut0 = 3000, .cut1 = 3000},
    }},
    {.file = "e_attack.wav", .length = 0.3, .drive = 2, .layers = {
        {.kind = T, .length = 0.26, .wave = WAVE_SAW, .freq0 = 180, .freq1 = 120, .filter = LP, .cut0 = 1500, .cut1 = 800, .attack = 0.01, .decay = 1.5, .am_rate = 30, .am_depth = 0.6},
        {.kind = N, .length = 0.2, .gain = 0.5, .filter = BP, .cut0 = 900, .cut1 = 900, .q = 1, .attack = 0.02},
    }},
    {.file = "e_damage.wav", .length = 0.16, .drive = 2, .layers = {
        {.kind = T, .length = 0.1, .freq0 = 220, .freq1 = 70, .decay = 3},
        {.kind = N, .length = 0.08, .gain = 0.9, .filter = BP, .cut0 = 2500, .cut1 = 900, .q = 0.8, .decay = 3},
        {.kind = N, .length = 0.012, .gain = 0.5, .filter = HP, .cut0 = 5000, .cut1 = 5000},
    }},
    {.file = "e_damage2", .length = 0.26, .drive = 3, .layers = {
        {.kind = T, .length = 0.18, .freq0 = 150, .freq1 = 45, .decay = 2.5},
        {.kind = N, .length = 0.15, .gain = 0.9, .filter = LP, .cut0 = 4000, .cut1 = 600},
        {.kind = T, .length = 0.05, .gain = 0.3, .wave = WAVE_SQUARE, .freq0 = 300, .freq1 = 200, .filter = LP, .cut0 = 2000, .cut1 = 2000},
    }},
    {.file = "e_death1.wav", .length = 0.45, .drive = 1.5, .layers = {
        {.kind = N, .length = 0.35, .gain = 0.9, .filter = LP, .cut0 = 6000, .cut1 = 300, .decay = 3},
        {.kind = T, .length = 0.25, .gain = 0.6, .freq0 = 500, .freq1 = 120, .glide = 0.5},
        {.kind = T, .start = 0.03, .length = 0.08, .gain = 0.25, .freq0 = 2093, .freq1 = 2093, .repeats = 4, .repeat_gap = 0.05, .repeat_pitch = 0.84, .repeat_gain = 0.8},
    }},
    // First boss: the flash slash, the charge (shared by every boss), the dash, the sweep, the spirits.
    {.file = "velka_issen1.wav", .length = 1.4, .echo_delay = 0.11, .echo_feedback = 0.45, .echo_mix = 0.35, .layers = {
        {.kind = N, .length = 0.35, .glide = 0.3, .filter = BP, .cut0 = 400, .cut1 = 6000, .q = 1.5, .attack = 0.08},
        {.kind = T, .start = 0.12, .length = 1.1, .gain = 0.5, .freq0 = 2637, .freq1 = 2637, .fm_ratio = 2.76, .fm_index0 = 2, .fm_index1 = 0.3, .decay = 3},
        {.kind = T, .start = 0.12, .length = 0.9, .gain = 0.3, .freq0 = 3951, .freq1 = 3951, .fm_ratio = 1.41, .fm_index0 = 1, .fm_index1 = 0.2, .decay = 3},
        {.kind = N, .start = 0.1, .length = 1.0, .gain = 0.7, .filter = LP, .cut0 = 200, .cut1 = 120},
        {.kind = T, .start = 0.1, .length = 0.6, .gain = 0.8, .freq0 = 70, .freq1 = 40},
    }},
    {.file = "boss_tame.wav", .length = 1.0, .layers = {
        {.kind = N, .length = 1.0, .filter = BP, .cut0 = 300, .cut1 = 3000, .q = 3, .attack = 0.7, .decay = 0.5},
        {.kind = T, .length = 1.0, .gain = 0.6, .wave = WAVE_SAW, .freq0 = 55, .freq1 = 220, .filter = LP, .cut0 = 400, .cut1 = 2500, .attack = 0.6, .decay = 1, .am_rate = 10, .am_depth = 0.5},
        {.kind = T, .length = 1.0, .gain = 0.25, .freq0 = 440, .freq1 = 1760, .attack = 0.8, .decay = 1},
    }},
    // Second boss: knives and the time stop.
    {.file = "dorin_knife.wav", .length = 0.3, .layers = {
        {.kind = N, .length = 0.12, .filter = BP, .cut0 = 5000, .cut1 = 2500, .q = 6, .attack = 0.005},
        {.kind = T, .length = 0.1, .gain = 0.4, .freq0 = 3200, .freq1 = 2200, .attack = 0.005},
        {.kind = T, .length = 0.22, .gain = 0.35, .freq0 = 4186, .freq1 = 4186, .fm_ratio = 3.5, .fm_index0 = 1.5, .decay = 4},
    }},
    {.file = "dorin_time_stop.wav", .length = 1.6, .echo_delay = 0.2, .echo_feedback = 0.5, .echo_mix = 0.4, .layers = {
        {.kind = N, .length = 0.45, .gain = 0.6, .filter = BP, .cut0 = 2000, .cut1 = 500, .q = 2, .attack = 0.35, .decay = 4},
        {.kind = T, .start = 0.35, .length = 1.2, .freq0 = 392, .freq1 = 370, .fm_ratio = 3.01, .fm_index0 = 4, .fm_index1 = 0.5, .decay = 2.5, .vib_rate = 3, .vib_depth = 0.01},
        {.kind = T, .start = 0.35, .length = 1.2, .gain = 0.7, .freq0 = 98, .freq1 = 80},
        {.kind = T, .start = 0.45, .length = 0.015, .gain = 0.3, .wave = WAVE_SQUARE, .freq0 = 2500, .freq1 = 2500, .filter = LP, .cut0 = 6000, .cut1 = 6000, .attack = 0.001, .repeats = 4, .repeat_gap = 0.25, .repeat_gain = 0.7},
    }},
    // Third boss: the guard clang and the dash cut.
    {.file = "pellar_gurd2.wav", .length = 0.7, .drive = 1.2, .layers = {
        {.kind = T, .length = 0.6, .freq0 = 1180, .freq1 = 1180, .fm_ratio = 1.414, .fm_index0 = 6, .fm_index1 = 0.5, .attack = 0.001, .decay = 3},
        {.kind = T, .length = 0.4, .gain = 0.5, .freq0 = 2830, .freq1 = 2830, .fm_ratio = 2.1, .fm_index0 = 2, .attack = 0.001, .decay = 4},
        {.kind = N, .length = 0.03, .gain = 0.6, .filter = HP, .cut0 = 3000, .cut1 = 3000},
        {.kind = T, .length = 0.3, .gain = 0.3, .freq0 = 415, .freq1 = 415},
    }},
    {.file = "pellar_dash_cut.wav", .length = 0.4, .layers = {
        {.kind = N, .length = 0.2, .glide = 0.5, .filter = BP, .cut0 = 1200, .cut1 = 7000, .q = 2, .attack = 0.02},
        {.kind = N, .length = 0.3, .gain = 0.5, .filter = BP, .cut0 = 600, .cut1 = 1500, .q = 1, .attack = 0.03},
        {.kind = T, .start = 0.1, .length = 0.28, .gain = 0.4, .freq0 = 3136, .freq1 = 3136, .fm_ratio = 2.4, .fm_index0 = 1.5, .decay = 3},
    }},
    // Fifth boss: an energy shot.
    {.file = "rovena_shot1.wav", .length = 0.35, .layers = {
        {.kind = T, .length = 0.3, .freq0 = 1600, .freq1 = 300, .glide = 0.4, .fm_ratio = 0.5, .fm_index0 = 4, .fm_index1 = 1},
        {.kind = T, .length = 0.2, .gain = 0.3, .wave = WAVE_SQUARE, .freq0 = 800, .freq1 = 200, .filter = LP, .cut0 = 3000, .cut1 = 3000},
        {.kind = N, .length = 0.05, .gain = 0.4, .filter = BP, .cut0 = 3000, .cut1 = 3000, .q = 1},
    }},
    // The title menu's confirm: a rising chime in fifths.
    {.file = "decide2.wav", .length = 0.5, .layers = {
        {.kind = T, .length = 0.3, .freq0 = 1046.5, .freq1 = 1046.5, .fm_ratio = 2, .fm_index0 = 1, .decay = 3, .repeats = 3, .repeat_gap = 0.055, .repeat_pitch = 1.498, .repeat_gain = 0.85},
        {.kind = T, .start = 0.11, .length = 0.3, .gain = 0.15, .wave = WAVE_TRIANGLE, .freq0 = 4186, .freq1 = 4186},
    }},
    // Boss movement: a dash and a jump. A dash may restart the dash sound frame after frame, so it
    // is at full rush within a frame.
    {.file = "bdash.wav", .length = 0.4, .layers = {
        {.kind = N, .length = 0.35, .filter = BP, .cut0 = 250, .cut1 = 900, .q = 1.5, .attack = 0.006},
        {.kind = N, .length = 0.3, .gain = 0.7, .filter = LP, .cut0 = 150, .cut1 = 150, .attack = 0.004},
        {.kind = T, .length = 0.15, .gain = 0.6, .freq0 = 70, .freq1 = 45},
    }},
    {.file = "velka_cut.wav", .length = 0.45, .echo_delay = 0.07, .echo_feedback = 0.3, .echo_mix = 0.25, .layers = {
        {.kind = N, .length = 0.3, .filter = BP, .cut0 = 900, .cut1 = 3500, .q = 2, .attack = 0.06},
        {.kind = T, .start = 0.05, .length = 0.35, .gain = 0.3, .freq0 = 740, .freq1 = 1480, .attack = 0.05, .vib_rate = 8, .vib_depth = 0.02},
        {.kind = T, .start = 0.08, .length = 0.3, .gain = 0.25, .freq0 = 2349, .freq1 = 2349, .fm_ratio = 1.41, .fm_index0 = 1, .decay = 3},
    }},
    {.file = "bjump.wav", .length = 0.3, .layers = {
        {.kind = T, .length = 0.2, .wave = WAVE_TRIANGLE, .freq0 = 110, .freq1 = 330, .glide = 0.6},
        {.kind = N, .length = 0.2, .gain = 0.5, .filter = BP, .cut0 = 500, .cut1 = 1500, .q = 1, .attack = 0.02},
        {.kind = T, .length = 0.08, .gain = 0.6, .freq0 = 60, .freq1 = 60},
    }},
    {.file = "velka_onryo.wav", .length = 1.3, .echo_delay = 0.18, .echo_feedback = 0.5, .echo_mix = 0.4, .layers = {
        {.kind = T, .length = 1.1, .freq0 = 330, .freq1 = 494, .glide = 0.5, .attack = 0.3, .decay = 1.5, .vib_rate = 5, .vib_depth = 0.04},
        {.kind = T, .length = 1.1, .gain = 0.7, .freq0 = 338, .freq1 = 506, .glide = 0.5, .attack = 0.3, .decay = 1.5, .vib_rate = 4.3, .vib_depth = 0.04},
        {.kind = T, .length = 1.0, .gain = 0.2, .wave = WAVE_TRIANGLE, .freq0 = 990, .freq1 = 1480, .attack = 0.3, .vib_rate = 6.5, .vib_depth = 0.03},
        {.kind = N, .length = 1.1, .gain = 0.3, .filter = BP, .cut0 = 1800, .cut1 = 1800, .q = 8, .attack = 0.4, .am_rate = 4, .am_depth = 0.8},
    }},
    // Third boss: her own crisp slash with a ringing edge.
    {.file = "pellar_cut1.wav", .length = 0.3, .layers = {
        {.kind = N, .length = 0.2, .filter = BP, .cut0 = 1800, .cut1 = 5000, .q = 2.2, .attack = 0.03},
        {.kind = T, .start = 0.05, .length = 0.25, .gain = 0.35, .freq0 = 2489, .freq1 = 2489, .fm_ratio = 2.76, .fm_index0 = 1.2, .decay = 3},
        {.kind = N, .length = 0.12, .gain = 0.3, .filter = BP, .cut0 = 900, .cut1 = 900, .q = 1},
    }},
    // Fourth boss: the iron ball whirling (as long as the spin), landing and thrown.
    {.file = "gantha_tekkyu_mawasi.wav", .length = 2.9, .layers = {
        {.kind = N, .length = 2.9, .filter = BP, .cut0 = 300, .cut1 = 500, .q = 0.8, .attack = 0.2, .hold = 2.3, .decay = 1, .am_rate = 3.5, .am_depth = 0.9},
        {.kind = T, .length = 2.9, .gain = 0.4, .freq0 = 90, .freq1 = 90, .attack = 0.2, .hold = 2.3, .decay = 1, .am_rate = 3.5, .am_depth = 0.8},
        {.kind = N, .start = 0.05, .length = 0.03, .gain = 0.5, .filter = BP, .cut0 = 5200, .cut1 = 5200, .q = 3, .decay = 3, .repeats = 20, .repeat_gap = 0.14},
    }},
    {.file = "gantha_tekkyu.wav", .length = 0.6, .drive = 2.5, .layers = {
        {.kind = T, .length = 0.5, .freq0 = 80, .freq1 = 35, .decay = 2.5},
        {.kind = N, .length = 0.3, .gain = 0.9, .filter = LP, .cut0 = 2500, .cut1 = 300, .decay = 3},
        {.kind = T, .length = 0.25, .gain = 0.35, .freq0 = 620, .freq1 = 620, .fm_ratio = 1.73, .fm_index0 = 3, .decay = 4},
    }},
    {.file = "gantha_tekkyu_nage.wav", .length = 0.7, .layers = {
        {.kind = N, .length = 0.55, .filter = BP, .cut0 = 200, .cut1 = 1200, .q = 1.3, .attack = 0.1},
        {.kind = N, .length = 0.5, .gain = 0.6, .filter = LP, .cut0 = 300, .cut1 = 300, .attack = 0.05},
        {.kind = N, .start = 0.05, .length = 0.025, .gain = 0.5, .filter = BP, .cut0 = 4400, .cut1 = 4400, .q = 3, .repeats = 6, .repeat_gap = 0.045, .repeat_gain = 0.8},
        {.kind = T, .length = 0.12, .gain = 0.5, .freq0 = 100, .freq1 = 50},
    }},
    // Fifth boss: the pillar of light widening and appearing, and the wings.
    {.file = "rovena_kakuhou.wav", .length = 2.0, .drive = 1.5, .layers = {
        {.kind = T, .length = 2.0, .wave = WAVE_SAW, .freq0 = 55, .freq1 = 55, .filter = LP, .cut0 = 300, .cut1 = 1800, .attack = 0.1, .hold = 1.3, .decay = 1},
        {.kind = T, .length = 2.0, .wave = WAVE_SAW, .freq0 = 55.6, .freq1 = 55.6, .filter = LP, .cut0 = 300, .cut1 = 1800, .attack = 0.1, .hold = 1.3, .decay = 1},
        {.kind = N, .length = 2.0, .gain = 0.6, .filter = BP, .cut0 = 800, .cut1 = 2500, .q = 0.7, .attack = 0.2, .hold = 1.2, .decay = 1},
        {.kind = T, .length = 1.9, .gain = 0.2, .freq0 = 880, .freq1 = 1760, .attack = 0.3, .hold = 1.0, .decay = 1, .vib_rate = 6, .vib_depth = 0.01},
    }},
    {.file = "rovena_kakuhou1.wav", .length = 1.1, .echo_delay = 0.13, .echo_feedback = 0.45, .echo_mix = 0.35, .layers = {
        {.kind = T, .length = 0.95, .freq0 = 523, .freq1 = 523, .fm_ratio = 3, .fm_index1 = 3, .attack = 0.4},
        {.kind = T, .length = 0.9, .gain = 0.3, .wave = WAVE_TRIANGLE, .freq0 = 1046, .freq1 = 2093, .attack = 0.3, .vib_rate = 9, .vib_depth = 0.02},
        {.kind = N, .length = 0.9, .gain = 0.35, .filter = HP, .cut0 = 2000, .cut1 = 6000, .attack = 0.5},
    }},
    {.file = "rovena_wing.wav", .length = 0.8, .layers = {
        {.kind = N, .length = 0.16, .filter = LP, .cut0 = 900, .cut1 = 700, .attack = 0.05, .repeats = 4, .repeat_gap = 0.17, .repeat_gain = 0.85},
        {.kind = T, .length = 0.12, .gain = 0.4, .freq0 = 70, .freq1 = 60, .attack = 0.03, .repeats = 4, .repeat_gap = 0.17, .repeat_gain = 0.85},
    }},
    // Healing pick-up, the highland gust, the ending's drum.
    {.file = "hp_up.wav", .length = 0.7, .echo_delay = 0.09, .echo_feedback = 0.3, .echo_mix = 0.3, .layers = {
        {.kind = T, .length = 0.22, .freq0 = 1046.5, .freq1 = 1046.5, .fm_ratio = 2, .fm_index0 = 0.8, .decay = 2.5, .repeats = 2, .repeat_gap = 0.14, .repeat_pitch = 1.498},
        {.kind = T, .start = 0.07, .length = 0.22, .freq0 = 1318.5, .freq1 = 1318.5, .fm_ratio = 2, .fm_index0 = 0.8, .decay = 2.5, .repeats = 2, .repeat_gap = 0.14, .repeat_pitch = 1.587},
        {.kind = T, .start = 0.2, .length = 0.4, .gain = 0.12, .wave = WAVE_TRIANGLE, .freq0 = 4186, .freq1 = 5274, .am_rate = 18, .am_depth = 0.6},
    }},
    {.file = "wind.wav", .length = 2.0, .layers = {
        {.kind = N, .length = 2.0, .filter = BP, .cut0 = 400, .cut1 = 1200, .q = 2, .attack = 0.7, .hold = 0.2, .decay = 1.5, .am_rate = 0.8, .am_depth = 0.3},
        {.kind = N, .length = 1.8, .gain = 0.35, .filter = BP, .cut0 = 1500, .cut1 = 900, .q = 5, .attack = 0.5, .decay = 1.5},
        {.kind = N, .length = 2.0, .gain = 0.5, .filter = LP, .cut0 = 250, .cut1 = 250, .attack = 0.6},
    }},
    {.file = "taiko.wav", .length = 1.6, .drive = 1.2, .echo_delay = 0.09, .echo_feedback = 0.25, .echo_mix = 0.2, .layers = {
        {.kind = T, .length = 1.5, .freq0 = 95, .freq1 = 62, .glide = 0.35, .decay = 2.5},
        {.kind = T, .length = 0.5, .gain = 0.3, .freq0 = 190, .freq1 = 124, .glide = 0.35, .decay = 3},
        {.kind = N, .length = 0.12, .gain = 0.7, .filter = LP, .cut0 = 1200, .cut1 = 200, .decay = 3},
        {.kind = N, .length = 0.6, .gain = 0.3, .filter = BP, .cut0 = 300, .cut1 = 300, .q = 1, .decay = 3},
    }},
};
// clang-format on
