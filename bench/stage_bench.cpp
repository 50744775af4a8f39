// The terrain query with a full table, and the stage file readers on the game's own files.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

// Called before the timing loops, so the setup stays out of the measured time.
void UseBuildData() {
    KitOptions options;
    options.headless = true;
    options.no_draw = true;
    options.data_dir = GAME_BUILD_DIR;
    KitConfigure(options);
}

// Sixteen floors, walls and ceilings, every one of them touched by some circle.
void BM_TerrainCollideFullTable(benchmark::State& state) {
    WorldReset();
    for (int i = 0; i < 16; ++i) {
        const double x = 50.0 * i;
        TerrainSegment& s = terrain_segments[i];
        // The order of the ends sets the angle computed below: floors run left to right (0), walls
        // downward (pi/2), ceilings right to left (pi). For i = 2, x is 100 and the ceiling runs
        // from 400 to -200.
        if (i % 3 == 0) s = {x - 100, 500, x + 200, 500, 0};
        if (i % 3 == 1) s = {x + 30, 300, x + 30, 600, 0};
        if (i % 3 == 2) s = {x + 300, 430, x - 300, 430, 0};
        s.angle = std::atan2(s.y2 - s.y1, s.x2 - s.x1);
    }
    terrain_segment_count = 16;
    player.x = 400;
    player.y = 460;
    const ProbeCircle feet[2] = {{380, 500, 15}, {420, 500, 15}};
    const TerrainSegment* floor = nullptr;
    const TerrainSegment* wall = nullptr;
    const TerrainSegment* ceiling = nullptr;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TerrainCollide(feet, 2, &floor, &wall, &ceiling, {400, 440, 10},
                                                {400, 460, 30}, {player.x, player.y}));
        benchmark::DoNotOptimize(floor);
    }
}
BENCHMARK(BM_TerrainCollideFullTable);

void BM_ReadSpawnFileLastSection(benchmark::State& state) {
    UseBuildData();
    WorldReset();
    stage_no = 4;
    section_no = 2;
    for (auto _ : state) {
        // Clearing sits inside the loop, so each pass fills an emptied table and the measured time
        // includes the clearing.
        ClearSpawnTable();
        ReadSpawnFile();
        benchmark::DoNotOptimize(spawn_table[0].spawn_frame);
    }
    // Puts the default options back, so a benchmark run later does not inherit this data folder.
    KitConfigure(KitOptions{});
}
BENCHMARK(BM_ReadSpawnFileLastSection);

void BM_StageFiles(benchmark::State& state) {
    UseBuildData();
    WorldReset();
    for (auto _ : state) {
        // Map file names count from 1, so stage4 here goes with stage_no 3, not with the stage_no
        // 4 of the spawn benchmark.
        benchmark::DoNotOptimize(ReadTerrainFile("dat/mapdat/stage4map.txt"));
        ReadBlockFile("dat/blockmat/stage4.txt");
    }
    KitConfigure(KitOptions{});
}
BENCHMARK(BM_StageFiles);

}  // namespace
