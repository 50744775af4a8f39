// The stage world: stage files, terrain collision, stage set-up and the background.
#pragma once

#include "main/world.h"

inline TerrainSegment (&terrain_segments)[16] = world.stage.terrain_segments;
inline int& terrain_segment_count = world.stage.terrain_segment_count;
inline BlockGrid& block_grid = world.stage.block_grid;
inline SpawnEntry (&spawn_table)[1000] = world.stage.spawn_table;
inline StagePoint& terrain_prev_point = world.stage.terrain_prev_point;

// Stage files.
int ReadTerrainFile(const char* path);  // 0, or -1 when the file cannot be opened
void ReadBlockFile(const char* path);
void ReadSpawnFile();
void ClearSpawnTable();  // every byte 0xFF: no entry is due

// Terrain collision: the one terrain query of the game.
int TerrainCollide(const ProbeCircle* foot_circles, int foot_count, const TerrainSegment** floor_hit,
                   const TerrainSegment** wall_hit, const TerrainSegment** ceiling_hit, ProbeCircle head_circle,
                   ProbeCircle body_circle);
double LineYAt(const TerrainSegment& segment, double x);

// Stage set-up (scene 9) and the first layer of every play frame.
using StageRoutine = void (*)();
extern const StageRoutine stage_loaders[5];
void DrawBackground();
