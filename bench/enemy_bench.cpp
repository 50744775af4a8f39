// The enemies of one section frame with the pool full (1000 live enemies of every kind over the
// first stage's terrain), and drawing 60 enemies headless with the game's own sprites.
#include <benchmark/benchmark.h>

#include <cstring>

#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

// 1000 enemies of kinds 0..92 in turn: walkers on the floor at 500, fliers above it.
void FillPool(int count) {
    std::memset(static_cast<void*>(spawn_table), 0xFF, sizeof spawn_table);
    for (int i = 0; i < count; ++i) {
        const bool armour = i % 93 == 19 || i % 93 == 20 || i % 93 == 33 || (i % 93 >= 36 && i % 93 <= 38);
        const double y = armour ? 430 : 120 + (i % 7) * 40;
        spawn_table[i] = SpawnEntry{
            40.0 + (i * 37) % 720, y, armour ? 100.0 : 64.0, armour ? 140.0 : 64.0, i % 4, i % 93, 10, 1};
    }
    scene_timer = 1;
    EnemySpawnDue();
}

void SetUpSection() {
    WorldReset();
    KitSeedRandom(7);
    terrain_segments[0] = {-300, 500, 1100, 500, 0};
    terrain_segment_count = 1;
    player.x = 400;
    player.y = 460;
}

// EnemySpawnDue over the whole table, the update, the box shift and the death marking. Every 250
// frames the pool is filled afresh (untimed) so that it stays full.
void BM_EnemySectionFrameFullPool(benchmark::State& state) {
    SetUpSection();
    FillPool(1000);
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 250) {
            state.PauseTiming();
            SetUpSection();
            FillPool(1000);
            frames = 0;
            state.ResumeTiming();
        }
        scene_timer = 2;  // nothing more is due
        EnemySpawnDue();
        EnemyUpdateAll();
        EnemyMoveBoxes();
        EnemyMarkDying();
        benchmark::DoNotOptimize(enemies[0].x);
    }
}
BENCHMARK(BM_EnemySectionFrameFullPool)->Unit(benchmark::kMicrosecond);

// 60 enemies of the four sprite sets drawn on the headless back buffer (SDL's software renderer).
void BM_EnemyDrawSixty(benchmark::State& state) {
    static const bool kit_ready = [] {
        KitOptions options;
        options.headless = true;
        options.data_dir = GAME_BUILD_DIR;
        KitConfigure(options);
        ScreenSetWindowed(1);
        return MediaInit() == 0 && ScreenSetTarget(-2) == 0;
    }();
    if (!kit_ready) {
        state.SkipWithError("the kit did not start");
        return;
    }
    SetUpSection();
    EnemyLoadGraphics();
    FillPool(60);
    for (int i = 0; i < 60; ++i) {
        enemies[i].anim_frame = i % 4;
        enemies[i].facing = static_cast<unsigned char>(i % 2);
    }
    for (auto _ : state) {
        ScreenClear();
        EnemyDrawAll();
        ScreenPresent();
    }
}
BENCHMARK(BM_EnemyDrawSixty)->Unit(benchmark::kMillisecond);

}  // namespace
