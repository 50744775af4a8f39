// The stage hazards: wind gusts, lava blobs and rolling rocks.
#pragma once

#include "world/box.h"
#include "world/stage_state.h"

enum : int {
    HAZARD_FREE = 0,
    HAZARD_LIVE = 1,    // harms the heroine
    HAZARD_STRUCK = 2,  // struck by her sword: harms enemies only
};

// Wind gusts, lava blobs and rolling rocks of the stage sections.
struct HazardObject {
    double x, y;
    double vx, vy;
    Box box;
    double w, h;
    ProbeCircle probe;  // the rock's terrain probe
    double angle;
    int state;  // HAZARD_FREE, HAZARD_LIVE or HAZARD_STRUCK
    int age;
    int lifetime;  // gusts only
};

constexpr int kHazardObjectCount = 128;

struct HazardsState {
    HazardObject hazard_objects[kHazardObjectCount];
    int lava_vent;  // the vent of the current lava cycle: kept across sections and stages
};
