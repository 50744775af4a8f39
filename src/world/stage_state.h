// Records of the stage world: terrain, blocks and the section's spawn schedule.
#pragma once

// One straight piece of terrain, in the direction it is written in its file.
struct TerrainSegment {
    double x1, y1, x2, y2;
    double angle;  // atan2(y2 - y1, x2 - x1)
};

struct ProbeCircle {
    double x, y, r;
};

// Rows of letters from the block file; columns 128..255 are never written.
struct BlockGrid {
    int cells[18][256];
};

// One scheduled enemy of a section.
struct SpawnEntry {
    double x;
    double y;
    double box_w;
    double box_h;
    int sprite_group;
    int kind;
    int hp;
    int spawn_frame;
};

struct StagePoint {
    double x, y;
};

constexpr int kTerrainSegmentCount = 16;
constexpr int kSpawnEntryCount = 1000;

struct StageState {
    TerrainSegment terrain_segments[kTerrainSegmentCount];
    int terrain_segment_count;
    BlockGrid block_grid;
    SpawnEntry spawn_table[kSpawnEntryCount];
    StagePoint terrain_prev_point;  // the heroine's centre at the end of the last terrain query
    StagePoint blocks[4];           // top-left corners of the decorative blocks
    int block_count;
};
