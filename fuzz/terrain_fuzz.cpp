// Any terrain file: the reader stays inside its table, and the terrain query copes with
// whatever segments it stored.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "fuzz_support.h"
#include "player/player.h"
#include "stage/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("dat/mapdat/stage1map.txt", data, size);
    // Whatever the bytes, the reader must return 0 here; damaged text is no excuse for a failure
    // code.
    if (ReadTerrainFile("dat/mapdat/stage1map.txt") != 0) __builtin_trap();
    if (terrain_segment_count < 0 || terrain_segment_count > 16) __builtin_trap();
    for (double y : {100.0, 260.0, 460.0}) {
        for (double x : {20.0, 400.0, 780.0}) {
            player.x = x;
            player.y = y;
            // At x = 400, y = 460 the feet are at (380, 500) and (420, 500).
            const ProbeCircle feet[2] = {{x - 20, y + 40, 15}, {x + 20, y + 40, 15}};
            // Cleared for each of the nine positions, so a hit from the previous one cannot carry
            // over.
            const TerrainSegment* floor = nullptr;
            const TerrainSegment* wall = nullptr;
            const TerrainSegment* ceiling = nullptr;
            TerrainCollide(feet, 2, &floor, &wall, &ceiling, {x, y - 20, 10}, {x, y, 30},
                           {player.x, player.y});
            // The height is discarded; the call only exercises the line arithmetic on segments
            // taken from arbitrary input.
            if (floor != nullptr) LineYAt(*floor, x);
            if (ceiling != nullptr) LineYAt(*ceiling, x);
        }
    }
    return 0;
}
