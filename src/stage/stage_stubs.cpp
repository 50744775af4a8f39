// An empty stage until the stage world lands.
#include <cstring>

#include "stage/stage.h"

// Gives the stage functions bodies that do almost nothing: terrain reading reports failure,
// collision finds nothing and the five loaders are empty. Only ClearSpawnTable does real work,
// setting every byte of the table.
int ReadTerrainFile(const char*) { return -1; }
void ReadBlockFile(const char*) {}
void ReadSpawnFile() {}
void ClearSpawnTable() { std::memset(static_cast<void*>(spawn_table), 0xFF, sizeof spawn_table); }
int TerrainCollide(const ProbeCircle*, int, const TerrainSegment**, const TerrainSegment**,
                   const TerrainSegment**, ProbeCircle, ProbeCircle) {
    return 0;
}
double LineYAt(const TerrainSegment&, double) { return 0.0; }

namespace {
void LoadNothing() {}
}  // namespace
const StageRoutine stage_loaders[5] = {LoadNothing, LoadNothing, LoadNothing, LoadNothing, LoadNothing};
void DrawBackground() {}
