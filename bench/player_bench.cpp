// The heroine's frame (her update and her attack update) on a full table of 16 segments, with
// her buttons changing every few frames so every step does real work.
#include <benchmark/benchmark.h>

#include <cmath>

#include "audio/audio.h"
#include "contacts/contacts.h"
#include "input/input.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

void FullTerrain() {
    terrain_segment_count = 0;
    auto add = [](double x1, double y1, double x2, double y2) {
        terrain_segments[terrain_segment_count++] =
            TerrainSegment{x1, y1, x2, y2, std::atan2(y2 - y1, x2 - x1)};
    };
    add(0, 500, 800, 500);
    for (int i = 0; i < 13; ++i) add(40 + i * 55, 300 + (i % 3) * 20, 80 + i * 55, 300 + (i % 3) * 20);
    add(10, 600, 10, 0);
    add(790, 0, 790, 600);
}

void BM_HeroineFrame(benchmark::State& state) {
    WorldReset();
    SetDefaultButtons();
    PlayerNewGame();
    FullTerrain();
    long long frame = 0;
    for (auto _ : state) {
        // A cycle of 64 frames: runs both ways, jumps, strikes and specials.
        const int phase = static_cast<int>(frame % 64);
        button_hold[button_map.right] = phase < 24 ? button_hold[button_map.right] + 1 : 0;
        button_hold[button_map.left] = phase >= 32 && phase < 56 ? button_hold[button_map.left] + 1 : 0;
        button_hold[button_map.jump] = phase % 16 < 6 ? button_hold[button_map.jump] + 1 : 0;
        button_hold[button_map.attack] = phase % 8 == 0 ? 1 : 0;
        button_hold[button_map.special] = phase == 40 ? 1 : 0;
        for (int& request : sound_requests) request = 0;
        PlayerUpdate(kHeroineContacts);
        AttackUpdate();
        benchmark::DoNotOptimize(player.x);
        ++frame;
    }
}
BENCHMARK(BM_HeroineFrame);

}  // namespace
