// A busy play frame as the game draws it: stage 1's background, 60 enemies in the pool, 150
// effects of the game's own kinds and the status display, headless (the software renderer of
// tests and screenshots) or, with KIT_BENCH_WINDOW=1, in a window with the default renderer.
// Also the effects' own update over a full pool.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/effects.h"
#include "enemies/enemies.h"
#include "main/effect_inputs.h"
#include "main/game_main.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

int LiveEffects() {
    int n = 0;
    for (const Effect& e : effects) n += e.active != 0;
    return n;
}

// Spawns effects round the spawners that run in a section until `count` are live.
void FillEffects(int count) {
    for (int i = 0; LiveEffects() < count; ++i) {
        const int slot = i % 60;
        switch (i % 6) {
            case 0:
                SpawnHit(enemies[slot].x, enemies[slot].y);
                break;
            case 1:
                SpawnEnemyDeathBurst(enemies[slot].x, enemies[slot].y);
                break;
            case 2:
                SpawnSlashEffect(i % 5, {player.x, player.y, player.facing}, attack_box.duration);
                break;
            case 3:
                SpawnItemSparkle(items[i % 4].x, items[i % 4].y, items[i % 4].alpha);
                break;
            case 4:
                SpawnSpinEffect({player.x, player.y, player.facing}, attack_box.duration);
                break;
            default:
                StartHealEmitter(player.x, player.y);
                break;
        }
    }
    int live = 0;  // exactly `count`: a spawner may have made a few too many
    for (Effect& e : effects) {
        if (e.active != 0 && ++live > count) e.active = 0;
    }
}

// The section's 40th frame of play with a crowd: the opening titles running, enemies all over.
void SetUpBusyFrame() {
    static bool kit_ready = false;
    if (!kit_ready) {
        KitOptions options;
        options.headless = std::getenv("KIT_BENCH_WINDOW") == nullptr;
        options.data_dir = GAME_BUILD_DIR;
        KitConfigure(options);
        ScreenSetWindowed(1);
        if (MediaInit() != 0 || ScreenSetTarget(-2) != 0) std::abort();
        PlayerLoadSprites();
        EnemyLoadGraphics();
        EffectsLoadImages();
        kit_ready = true;
    }
    WorldReset();
    KitSeedRandom(1);
    stage_no = 0;
    section_no = 0;
    stage_loaders[0]();
    PlayerNewGame();
    PlayerSectionReset();
    player.x = 300;
    player.y = 460;
    player.facing = 1;
    player.state = PLAYER_NORMAL;
    attack_box.duration = 17;
    for (int i = 0; i < 60; ++i) {
        Enemy& e = enemies[i];
        e.state = ENEMY_NORMAL;
        e.kind = i % 10;
        e.x = 40 + (i % 12) * 65;
        e.y = 80 + (i / 12) * 90;
        e.hp = 30;
        e.facing = static_cast<unsigned char>(i % 2);
        e.sprite_group = i % 5;
        e.age = i * 7;
    }
    for (int i = 0; i < 4; ++i) {
        items[i].alive = 1;
        items[i].x = 200 + i * 120;
        items[i].y = 420;
        items[i].alpha = 255;
    }
    StartSectionOpeningEmitter();
    for (int f = 0; f < 40; ++f) EffectsUpdate(EffectAnchorsNow());
    FillEffects(150);
    EffectsUpdate(EffectAnchorsNow());  // a frame of growth and fading
    FillEffects(150);
}

void BM_BusyPlayFrame(benchmark::State& state) {
    SetUpBusyFrame();
    for (auto _ : state) {
        ScreenClear();
        DrawFrame();
        // Reading a pixel waits for the renderer to finish the frame, in a window too.
        benchmark::DoNotOptimize(KitReadPixel(400, 300));
    }
    state.SetLabel(KitRendererName());
    state.counters["effects"] = LiveEffects();
}
BENCHMARK(BM_BusyPlayFrame)->Unit(benchmark::kMillisecond);

// The 28 effect passes alone over the same 150 effects.
void BM_EffectPasses(benchmark::State& state) {
    SetUpBusyFrame();
    for (auto _ : state) {
        EffectsDrawAllPasses(EffectDrawSourcesNow());
        benchmark::DoNotOptimize(KitReadPixel(400, 300));
    }
    state.SetLabel(KitRendererName());
}
BENCHMARK(BM_EffectPasses)->Unit(benchmark::kMillisecond);

// The update of a full pool of 1028 effects and 16 emitters, refilled as they go.
void BM_EffectsUpdateFullPool(benchmark::State& state) {
    WorldReset();
    FillEffects(1028);
    for (int i = 0; i < 16; ++i) effect_emitters[i] = EffectEmitter{1, i * 20, i % 4, 400, 300};
    static EffectsState full;
    full = world.effects;
    for (auto _ : state) {
        state.PauseTiming();
        world.effects = full;
        state.ResumeTiming();
        EffectsUpdate(EffectAnchorsNow());
        benchmark::DoNotOptimize(effects[0].x);
    }
}
BENCHMARK(BM_EffectsUpdateFullPool)->Unit(benchmark::kMicrosecond);

}  // namespace
