// The boss fights and their object pools.
#pragma once

#include "world/world.h"

// These references give short names to parts of the one world object, so a write through them
// changes the world itself.
inline Boss& boss = world.bosses.boss;
inline int& action_active = world.bosses.action.action_active;
inline int& action_length = world.bosses.action.action_length;
inline int& action_frame = world.bosses.action.action_frame;
inline int& action_type = world.bosses.action.action_type;
inline BossObject (&boss_objects)[kBossObjectCount] = world.bosses.boss_objects;
// While this is nonzero, SpecialStart returns at once, so a running special keeps its kind and
// duration.
inline int& special_active = world.bosses.special_active;
inline int& special_kind = world.bosses.special_kind;
inline int& special_counter = world.bosses.special_counter;
inline int& special_duration = world.bosses.special_duration;
inline SpecialObject (&special_objects)[kSpecialObjectCount] = world.bosses.special_objects;
inline double& air_speed = world.boss_speeds.air_speed;
inline double& shockwave_hop_speed = world.boss_speeds.shockwave_hop_speed;
inline double& spirits_hop_speed = world.boss_speeds.spirits_hop_speed;

using BossRoutine = void (*)();
extern const BossRoutine boss_setups[5];
// Indexed by stage_no from 0, so entry 0 serves stage 1.
extern const BossRoutine boss_choosers[5];
extern const BossRoutine special_routines[4];

// ---------------------------------------------------------------- the boss framework
void BossReset();  // the boss record, its objects and the special block
void BossObjectsMove();
// The callback must not be null; defeat needs hp below 0, so a boss at exactly 0 fights on.
void BossUpdate(void (*strikes_on_boss)());
// With a lifetime of 10 a special object goes at age 11, a boss object at age 10.
void SpecialObjectsMove();
void BossDraw();
void SpecialObjectsDraw();
void BossObjectsDraw();
