// Every mutable record of the game in one object: one call resets it for a test, one call
// hashes it, and a copy of it is a snapshot. Each subsystem owns its part and exposes its
// records under their usual names as references into this object (see the subsystem headers).
#pragma once

#include <cstdint>
#include <type_traits>

#include "world/audio_state.h"
#include "world/bosses_state.h"
#include "world/effects_state.h"
#include "world/enemies_state.h"
#include "world/hazards_state.h"
#include "world/input_state.h"
#include "world/player_state.h"
#include "world/progress.h"
#include "world/screens_state.h"
#include "world/stage_state.h"

// The members lie in the order the state hash has always walked the bytes: the hazards and the
// bosses' action speeds came after the boss's pools when all three were one record.
struct World {
    Progress progress;
    InputState input;
    AudioState audio;
    StageState stage;
    PlayerState player;
    EffectsState effects;
    EnemiesState enemies;
    BossesState bosses;
    HazardsState hazards;
    BossSpeeds boss_speeds;
    ScreensState screens;
};
static_assert(std::is_trivially_copyable_v<World>, "the world must stay plain data");

extern World world;

// Zero every byte of the world (the state at program start).
void WorldReset();
// FNV-1a over the world's bytes and the random generator's state.
uint64_t WorldHash();
// The same over the play alone: the menus' cursors and pictures and the music track's handle
// count as zero, so a replay started from any menu ends on the hash its recording ended on.
uint64_t WorldPlayHash();

// The progress records, under the names every subsystem uses.
inline int& scene = world.progress.scene;
inline int& scene_timer = world.progress.scene_timer;
inline int& stage_no = world.progress.stage_no;
inline int& section_no = world.progress.section_no;
inline int& fade_level = world.progress.fade_level;
inline int& fade_counter = world.progress.fade_counter;
inline int& score_total = world.progress.score_total;
inline int& section_spawn_count = world.progress.section_spawn_count;
