// The pool of stage hazards, the table of stage updaters, and the hazards' drawing.
#include "hazards/hazards.h"

#include <cstring>

#include "platform/kit.h"
#include "stage/stage.h"
#include "world/object_box.h"

const StageRoutine stage_updaters[5] = {
    HazardsNone,    // stage 1: nothing
    HazardsNone,    // stage 2: nothing
    HazardsStage3,  // stage 3: wind
    HazardsStage4,  // stage 4: lava
    HazardsStage5,  // stage 5: rocks
};
static_assert(sizeof stage_updaters / sizeof stage_updaters[0] == 5);

void HazardsNone() {}

void HazardsStage3() {
    WindSpawn();
    WindPush();
}

void HazardsStage4() {
    LavaSpawn();
    LavaMove();
}

void HazardsStage5() {
    RockSpawn();
    RockRoll();
}

void HazardsClear() {
    std::memset(static_cast<void*>(hazard_objects), 0, sizeof hazard_objects);
}

int HazardAlloc() {
    for (int i = 0; i < kHazardObjectCount; ++i) {
        if (hazard_objects[i].state == HAZARD_FREE) {
            hazard_objects[i] = HazardObject{};
            return i;
        }
    }
    return -1;
}

void HazardMove(HazardObject& h) {
    MoveWithBox(h);
}

double HazardTurn(int age, double vx) {
    const double turn = (age % 120) * kHazardTurnStep;
    return vx > 0 ? turn : -turn;
}

// Gusts have no picture of their own (stage 3 loads none); the screen shake does not move hazards.
void HazardsDraw() {
    for (const HazardObject& h : hazard_objects) {
        if (h.state <= 0) continue;
        GfxDrawRotated(static_cast<float>(h.x), static_cast<float>(h.y), 1.0, h.angle,
                       hazard_images[(h.age % 40) / 10], DRAW_TRANSPARENT, MIRROR_NONE);
    }
}
