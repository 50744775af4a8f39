// The stage hazards' own routines: each stage's updater and its steps, usable alone.
#pragma once

#include "bosses/bosses.h"

enum : int {
    HAZARD_FREE = 0,
    HAZARD_LIVE = 1,    // harms the heroine
    HAZARD_STRUCK = 2,  // struck by her sword: harms enemies only
};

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
void LavaStrike();
void RockSpawn();
void RockRoll();

// Moves a blob or a rock by its speed, its hit box with it.
void HazardMove(HazardObject& h);

// The drawing rotation of a lava blob or a rock of this age rolling at vx.
double HazardTurn(int age, double vx);
