// The stage world: stage files, terrain collision, stage set-up and the background.
#pragma once

#include "world/picture_handles.h"
#include "world/world.h"

inline TerrainSegment (&terrain_segments)[kTerrainSegmentCount] = world.stage.terrain_segments;
inline int& terrain_segment_count = world.stage.terrain_segment_count;
inline BlockGrid& block_grid = world.stage.block_grid;
inline SpawnEntry (&spawn_table)[kSpawnEntryCount] = world.stage.spawn_table;
inline StagePoint& terrain_prev_point = world.stage.terrain_prev_point;
inline StagePoint (&blocks)[4] = world.stage.blocks;
inline int& block_count = world.stage.block_count;

// ---------------------------------------------------------------- stage files
int ReadTerrainFile(const char* path);  // 0, or -1 when the file cannot be opened
void ReadBlockFile(const char* path);   // shows the read-error box itself when the file is missing
void ReadSpawnFile();                   // dat/csv/honban/stage<stage_no>-<section_no>.csv
void ClearSpawnTable();                 // every byte 0xFF: no entry is due
void ShowStageReadError();              // the "読み込みエラー" message box

// ---------------------------------------------------------------- terrain collision
// The one terrain query of the game. Fills the slots it is given with the first floor, wall and
// ceiling in file order (nullptr when none); floor_hit and wall_hit are written only when a
// floor_hit slot is given. Returns 1 when anything was found. The movement tested against floors
// is always the heroine's, whichever body asks: from where she stood at the last query to
// `heroine`, her centre now.
int TerrainCollide(const ProbeCircle* foot_circles, int foot_count, const TerrainSegment** floor_hit,
                   const TerrainSegment** wall_hit, const TerrainSegment** ceiling_hit,
                   ProbeCircle head_circle, ProbeCircle body_circle, StagePoint heroine);
double LineYAt(const TerrainSegment& segment, double x);
int CircleTouchesSegment(const ProbeCircle& circle, const TerrainSegment& segment);
int TerrainSideTest(const TerrainSegment& segment, StagePoint point);  // 1 on the positive side (cross >= 0)
int SegmentsCross(const TerrainSegment& segment, StagePoint from, StagePoint to);

// ---------------------------------------------------------------- stage set-up and background
using StageRoutine = void (*)();
extern const StageRoutine stage_loaders[5];
// Asks for stage `stage`'s (0..4) pictures to be decoded ahead of its loader.
void StagePrefetch(int stage);
void DrawBackground(int shake_x, int shake_y);  // the blocks and the ground shake with the screen

// The pictures each stage loader puts into its slots: world/picture_handles.h.
