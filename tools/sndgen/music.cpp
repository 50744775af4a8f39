#include "music.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dsp.h"
#include "loudness.h"
#include "ogg_file.h"
#include "score.h"
#include "world/sound_table.h"

namespace {

// The note file of each of the game's music tracks (world/sound_table.h), in its order.
constexpr const char* kTrackNotes[] = {
    "title.txt", "stage.txt", "boss1.txt", "boss2.txt", "boss3.txt", "boss4.txt", "boss5.txt",
};
static_assert(sizeof kTrackNotes / sizeof kTrackNotes[0] == MUSIC_TRACK_COUNT, "one note file per track");

constexpr double kTargetLufs = -16.0;
constexpr double kCeilingDbfs = -1.5;  // leaves room for the encoder's overshoot
constexpr float kQuality = 0.5f;
constexpr int kBlock = 64;  // the synthesiser applies events on these block boundaries
constexpr double kSeamFadeSeconds = 0.5;
constexpr double kWarmUpSeconds = 12.0;  // longer than any held note and reverb tail

struct Event {
    long long sample = 0;
    int on = 0;  // 0 note off (sorted first), 1 note on
    int channel = 0;
    int key = 0;
    int velocity = 0;
};

long long BlockAligned(double seconds) {
    return std::llround(seconds * kSampleRate / kBlock) * kBlock;
}

std::vector<Event> PassEvents(const Score& score, long long offset) {
    const double seconds_per_beat = 60.0 / score.tempo;
    std::vector<Event> events;
    events.reserve(score.notes.size() * 2);
    for (const ScoreNote& n : score.notes) {
        const long long on = BlockAligned(n.beat * seconds_per_beat) + offset;
        const long long off =
            std::max(on + kBlock, BlockAligned((n.beat + n.length) * seconds_per_beat) + offset);
        events.push_back({on, 1, n.channel, n.key, n.velocity});
        events.push_back({off, 0, n.channel, n.key, 0});
    }
    return events;
}

void Silence(int, const char*, void*) {}

// Renders the form twice and keeps the second pass: what rings on past the end of the first
// pass is already in the start of the second. The synthesiser's chorus and reverb drift a little
// from pass to pass, so the kept loop's first moments are cross-faded from what truly follows its
// end (the start of a third pass) into the second pass: the end joins the start sample for sample.
bool RenderLoop(const Score& score, const std::string& soundfont, std::vector<float>& out,
                std::string& error) {
    fluid_set_log_function(FLUID_WARN, Silence, nullptr);
    fluid_set_log_function(FLUID_INFO, Silence, nullptr);
    fluid_set_log_function(FLUID_DBG, Silence, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.3);
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setnum(settings, "synth.reverb.room-size", score.reverb_room);
    fluid_settings_setnum(settings, "synth.reverb.level", score.reverb_level);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.8);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.3);
    fluid_settings_setint(settings, "synth.chorus.active", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + soundfont;
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return false;
    }
    for (const Instrument& inst : score.instruments) {
        if (!inst.drums) fluid_synth_program_change(synth, inst.channel, inst.program);
        fluid_synth_cc(synth, inst.channel, 7, inst.volume);
        fluid_synth_cc(synth, inst.channel, 10, inst.pan);
        fluid_synth_cc(synth, inst.channel, 91, inst.reverb);
        fluid_synth_cc(synth, inst.channel, 93, inst.chorus);
    }
    const long long loop = BlockAligned(score.total_beats * 60.0 / score.tempo);
    const long long fade = std::min(BlockAligned(kSeamFadeSeconds), loop / 4 / kBlock * kBlock);
    // Of the first pass only its last seconds matter: what still rings when the second begins.
    const long long warm_up = std::max(0LL, loop - BlockAligned(kWarmUpSeconds));
    std::vector<Event> events;
    for (int pass = 0; pass < 3; ++pass) {
        for (const Event& e : PassEvents(score, pass * loop)) {
            if (e.sample >= warm_up) events.push_back(e);
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.sample != b.sample ? a.sample < b.sample : a.on < b.on;
    });

    // Everything from the start of the second pass to a little into the third.
    const long long end = 2 * loop + fade;
    std::vector<float> kept(static_cast<size_t>(loop + fade) * 2, 0.0f);
    std::vector<float> scratch(static_cast<size_t>(kBlock) * 2);
    long long cursor = warm_up;
    auto render_to = [&](long long until) {
        for (; cursor < until; cursor += kBlock) {
            float* target = cursor >= loop ? &kept[static_cast<size_t>(cursor - loop) * 2] : scratch.data();
            fluid_synth_write_float(synth, kBlock, target, 0, 2, target, 1, 2);
        }
    };
    for (const Event& e : events) {
        if (e.sample >= end) break;
        render_to(e.sample);
        if (e.on) {
            fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        } else {
            fluid_synth_noteoff(synth, e.channel, e.key);
        }
    }
    render_to(end);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    out.assign(kept.begin(), kept.begin() + static_cast<long>(loop) * 2);
    for (long long i = 0; i < fade; ++i) {
        const double w = static_cast<double>(i) / fade;  // 0: what follows the end; 1: the second pass
        for (int ch = 0; ch < 2; ++ch) {
            const size_t at = static_cast<size_t>(i) * 2 + ch;
            const size_t after_end = static_cast<size_t>(loop + i) * 2 + ch;
            out[at] = static_cast<float>(w * kept[at] + (1 - w) * kept[after_end]);
        }
    }
    return true;
}

// Brings the loop to the common loudness with its peaks held under the ceiling; returns the
// loudness reached and how far (dB) the loudest peak had to be pulled down.
double MasterLoop(std::vector<float>& stereo, double& limited_db) {
    const double ceiling = DecibelsToGain(kCeilingDbfs);
    limited_db = 0;
    for (int round = 0; round < 3; ++round) {
        ApplyGain(stereo, DecibelsToGain(kTargetLufs - IntegratedLoudness(stereo)));
        limited_db = std::max(limited_db, GainToDecibels(PeakOf(stereo) / ceiling));
        LimitPeaksLooped(stereo, ceiling);
    }
    return IntegratedLoudness(stereo);
}

bool ReadText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

bool WriteMusic(const std::string& notes_dir, const std::string& soundfont, const std::string& out_dir) {
    const std::string folder = out_dir + "/" + kMusicFolder;
    std::filesystem::create_directories(folder);
    int serial = 0x52617800;
    for (int t = 0; t < MUSIC_TRACK_COUNT; ++t) {
        char file[64];
        MusicTrackFile(kMusicTracks[t], file, sizeof file);
        const std::string notes_path = notes_dir + "/" + kTrackNotes[t];
        std::string text, error;
        Score score;
        if (!ReadText(notes_path, text)) {
            std::fprintf(stderr, "sndgen: cannot read %s\n", notes_path.c_str());
            return false;
        }
        if (!ParseScore(text, score, error)) {
            std::fprintf(stderr, "%s: %s\n", notes_path.c_str(), error.c_str());
            return false;
        }
        std::vector<float> stereo;
        if (!RenderLoop(score, soundfont, stereo, error)) {
            std::fprintf(stderr, "sndgen: %s\n", error.c_str());
            return false;
        }
        double limited_db = 0;
        const double lufs = MasterLoop(stereo, limited_db);
        if (!WriteOggVorbis(folder + file, stereo, kSampleRate, kQuality, ++serial, file)) {
            std::fprintf(stderr, "sndgen: cannot write %s%s\n", folder.c_str(), file);
            return false;
        }
        std::printf("  bgm %-28s %6.2f s  peak %6.2f dBFS  %6.2f LUFS  limited %4.1f dB  (%zu notes)\n", file,
                    static_cast<double>(stereo.size() / 2) / kSampleRate, GainToDecibels(PeakOf(stereo)),
                    lufs, limited_db, score.notes.size());
        std::fflush(stdout);
    }
    return true;
}
