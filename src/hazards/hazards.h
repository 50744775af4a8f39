// The stage hazards: the pool, each stage's updater and its steps (usable alone), the drawing.
#pragma once

#include "stage/stage.h"
#include "world/world.h"

inline HazardObject (&hazard_objects)[kHazardObjectCount] = world.hazards.hazard_objects;
inline int& lava_vent = world.hazards.lava_vent;

extern const StageRoutine stage_updaters[5];  // by stage: its hazards' frame
constexpr int kLavaStage = 3;                 // stage 4: its blobs can be struck away

void HazardsClear();
int HazardAlloc();  // first free record, -1 when all are live
void HazardsDraw();

// One turn every 120 frames, in the direction of travel.
constexpr double kHazardTurnStep = 0.052359877166666666;

void HazardsNone();
void HazardsStage3();
void HazardsStage4();
void HazardsStage5();

void WindSpawn();
void WindPush();
void LavaSpawn();
void LavaMove();
void RockSpawn();
void RockRoll();

// Moves a blob or a rock by its speed, its hit box with it.
void HazardMove(HazardObject& h);

// The drawing rotation of a lava blob or a rock of this age rolling at vx.
double HazardTurn(int age, double vx);
