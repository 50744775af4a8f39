// The boss record, its object pools and the stage hazards. Filled in with the boss fights.
#pragma once

#include "stage/stage_state.h"

enum : int {
    BOSS_NONE = 0,
    BOSS_DYING = 1,
    BOSS_FIGHTING = 2,
    BOSS_PAUSE = 3,
    BOSS_GUARD = 5,
    BOSS_GUARD_RECOIL = 6,
};

struct Boss {
    int state;
    double x, y;
    double vx, vy;
    int hp, hp_max;
    int pose;
    int action_type;
    int action_frame;
};

struct BossObject {
    int alive;
};

struct SpecialObject {
    int state;
};

struct HazardObject {
    int state;
};

struct BossesState {
    Boss boss;
    BossObject boss_objects[128];
    int special_active;
    int special_kind;
    int special_counter;
    int special_duration;
    SpecialObject special_objects[248];
    HazardObject hazard_objects[128];
};
