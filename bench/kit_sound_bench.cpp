// Sound kit: the time from SndLoad of a three-minute Ogg track to its first audible buffer
// (what a section start waits for), the load of a short WAV effect, one frame of mixing with
// music and effects playing, and for contrast decoding the whole track.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "sound_fixtures.h"

namespace {

constexpr int RATE = 44100;
constexpr int TRACK_SECONDS = 180;

// A track with some life in it (a chord under a moving melody and a little noise), so the encoder
// and decoder do the work real music makes them do. Encoded once per build folder.
const std::string& TrackPath() {
    static const std::string path = [] {
        const std::string p = std::string(GAME_BUILD_DIR) + "/bench_track_180s.ogg";
        if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
            std::fclose(f);
            return p;
        }
        uint32_t noise = 1;
        const auto sample = [&noise](int64_t frame, int channel) {
            const double t = static_cast<double>(frame) / RATE;
            const double melody = 220.0 * std::pow(2.0, static_cast<int>(t * 4) % 12 / 12.0);
            noise = noise * 1664525u + 1013904223u;
            return 0.2 * std::sin(2 * M_PI * 110.0 * t) + 0.15 * std::sin(2 * M_PI * 164.8 * t + channel) +
                   0.2 * std::sin(2 * M_PI * melody * t) * std::exp(-std::fmod(t, 0.25) * 8) +
                   0.02 * (static_cast<double>(noise >> 8) / (1 << 24) - 0.5);
        };
        WriteBytes(p, EncodeOgg(2, RATE, static_cast<int64_t>(RATE) * TRACK_SECONDS, 0.4f, sample));
        return p;
    }();
    return path;
}

const std::string& EffectPath() {
    static const std::string path = [] {
        const std::string p = std::string(GAME_BUILD_DIR) + "/bench_effect.wav";
        WriteBytes(p, MakeWav(16, 1, 22050, 22050 / 2, [](int64_t f, int) {
                       return 12000 * std::sin(f * 0.1) * std::exp(-f / 4000.0);
                   }));
        return p;
    }();
    return path;
}

bool Audible(const int16_t* buffer, int frames) {
    for (int i = 0; i < frames * 2; ++i) {
        if (buffer[i] != 0) return true;
    }
    return false;
}

void BM_OggLoadToFirstAudibleBuffer(benchmark::State& state) {
    const std::string& path = TrackPath();
    int16_t buffer[1024 * 2];
    for (auto _ : state) {
        const int h = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
        SndSetVolume(100, h);
        SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
        int buffers = 0;
        do {
            KitMixAudio(buffer, 1024);
            ++buffers;
        } while (!Audible(buffer, 1024) && buffers < 100);
        state.PauseTiming();
        if (h <= 0 || buffers >= 100) state.SkipWithError("track did not load or stayed silent");
        SndDelete(h);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OggLoadToFirstAudibleBuffer)->Unit(benchmark::kMillisecond);

void BM_WavEffectLoad(benchmark::State& state) {
    const std::string& path = EffectPath();
    for (auto _ : state) {
        const int h = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
        state.PauseTiming();
        if (h <= 0) state.SkipWithError("effect did not load");
        SndDelete(h);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WavEffectLoad)->Unit(benchmark::kMicrosecond);

// One game frame (735 frames at 44100 Hz) with the music streaming and 16 effects playing.
void BM_MixOneFrameMusicAnd16Effects(benchmark::State& state) {
    const int music = SndLoad(TrackPath().c_str(), SND_BUFFERS, SND_UNUSED);
    SndPlay(music, PLAY_LOOP, PLAY_FROM_START);
    int effects[16];
    for (int& h : effects) {
        h = SndLoad(EffectPath().c_str(), SND_BUFFERS, SND_UNUSED);
        SndSetVolume(128, h);
    }
    int16_t buffer[735 * 2];
    int64_t frame = 0;
    for (auto _ : state) {
        // Effects restart in turn, as the game's requests do.
        const int h = effects[frame % 16];
        SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
        KitMixAudio(buffer, 735);
        ++frame;
        benchmark::DoNotOptimize(buffer);
    }
    for (int h : effects) SndDelete(h);
    SndDelete(music);
}
BENCHMARK(BM_MixOneFrameMusicAnd16Effects)->Unit(benchmark::kMicrosecond);

// What loading would cost if the track were decoded whole before it could play.
void BM_OggDecodeWholeTrack(benchmark::State& state) {
    const std::string& path = TrackPath();
    static int16_t buffer[RATE * 2];
    for (auto _ : state) {
        const int h = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
        SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
        int seconds = 0;
        while (SndIsPlaying(h) != 0 && seconds < TRACK_SECONDS + 2) {
            KitMixAudio(buffer, RATE);
            ++seconds;
        }
        if (seconds < TRACK_SECONDS) state.SkipWithError("track ended early");
        SndDelete(h);
    }
}
BENCHMARK(BM_OggDecodeWholeTrack)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
