// Start-up: the whole program from its launch to the first presented frame and its end, headless,
// drawn (every shared picture loaded) and without drawing. The game runs as its own process, as a
// player starts it, so nothing of an earlier run is warm in it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

void BM_BootToFirstFrame(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    const std::string command = std::string("'") + GAME_BUILD_DIR + "/game' --headless --frames 1 --data '" +
                                GAME_BUILD_DIR + "'" + (drawn ? "" : " --no-draw") + " >/dev/null 2>&1";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not run");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(drawn ? "drawn" : "no-draw");
}
BENCHMARK(BM_BootToFirstFrame)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
