// Changing the language from an options screen: every picture with words already loaded is read
// again from the other language's file, between two frames. Measured with the start-up's pictures
// and the first stage's loaded, drawn in memory as headless runs draw.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/effects.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "screens/screens.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

void BM_LanguageChange(benchmark::State& state) {
    KitOptions options;
    options.headless = true;
    options.data_dir = GAME_BUILD_DIR;
    KitConfigure(options);
    ScreenSetWindowed(1);
    if (MediaInit() != 0 || ScreenSetTarget(-2) != 0) std::abort();
    WorldReset();
    PlayerLoadSprites();
    EffectsLoadImages();
    LoadTitleImages();
    LoadConfigImages();
    LoadScreenImages();
    LoadClearImages();
    stage_loaders[0]();
    bool english = false;
    for (auto _ : state) {
        english = !english;
        if (!LanguageSet(english ? "en" : "ja")) state.SkipWithError("no English catalogue");
    }
    LanguageSet("ja");
    MediaEnd();
}
BENCHMARK(BM_LanguageChange)->Unit(benchmark::kMillisecond);

}  // namespace
