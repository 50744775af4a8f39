// The boss fights, their object pools, and the stage hazards.
#pragma once

#include "main/world.h"

inline Boss& boss = world.bosses.boss;
inline BossObject (&boss_objects)[128] = world.bosses.boss_objects;
inline int& special_active = world.bosses.special_active;
inline int& special_kind = world.bosses.special_kind;
inline int& special_counter = world.bosses.special_counter;
inline int& special_duration = world.bosses.special_duration;
inline SpecialObject (&special_objects)[248] = world.bosses.special_objects;
inline HazardObject (&hazard_objects)[128] = world.bosses.hazard_objects;

using BossRoutine = void (*)();
extern const BossRoutine boss_setups[5];
extern const BossRoutine stage_updaters[5];
extern const BossRoutine special_routines[4];

void BossReset();  // the boss record, its objects and the special block
void HazardsClear();
void BossObjectsMove();
void BossUpdate();
void SpecialObjectsMove();
void BossDraw();
void SpecialObjectsDraw();
void BossObjectsDraw();
void HazardsDraw();
