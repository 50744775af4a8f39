// Short-lived pictures, their emitters and the screen shake.
#pragma once

#include "world/world.h"

inline Effect (&effects)[1028] = world.effects.effects;
inline EffectEmitter (&effect_emitters)[16] = world.effects.effect_emitters;
inline int& shake_on = world.effects.shake_on;
inline int& shake_timer = world.effects.shake_timer;
inline int& shake_duration = world.effects.shake_duration;
inline int& shake_amplitude = world.effects.shake_amplitude;
inline int& shake_x = world.effects.shake_x;
inline int& shake_y = world.effects.shake_y;

// Effect pictures, loaded once at start-up.
extern int burst_picture;
extern int ring_picture;
extern int fragment_picture;
extern int heroine_death_picture;
extern int hit_flash_picture;
extern int hit_spark_picture;
extern int flash_slash_picture;
extern int charge_mote_picture;
extern int white_picture;
extern int streak_picture;
extern int stage_title_picture;
extern int start_title_picture;
extern int wisp_picture;
extern int power_picture;
extern int guard_picture;
extern int light_picture;
extern int wind_picture;
extern int pillar_pictures[3];  // the fifth boss's pillar, layers 1, 2, 3

// Pictures drawn by the tally screen, loaded with the effect pictures.
extern int tally_panel_image;
extern int tally_label1_image;
extern int tally_label2_image;
extern int tally_prompt_image;

void EffectsLoadImages();  // scene 0
void EffectsClear();       // the pool and the emitters
void EffectsUpdate();
constexpr int kEffectPasses = 28;  // the kinds, drawn one after another
void EffectsDrawAllPasses();
int EffectFindFree();

void ShakeUpdate();

// Spawners and emitter starters: the only way other subsystems create effects.
void SpawnEnemyDeathBurst(int slot);  // enemy slot
void SpawnEnemyHit(int slot);
void SpawnBossHit();
void SpawnHazardHit(double x, double y);  // a sword hit on a lava blob
void SpawnHeroineDeathBurst();
void SpawnSlashEffect(int kind);  // attack kind: the row of slash_frames
void SpawnSpinEffect();
void SpawnItemSparkle(int item);  // items index
void SpawnFlashSlash();
void SpawnWhiteOut();
void SpawnDashTrail(double length);  // along the boss's draw_angle
void SpawnBossSlash(int object);     // boss_objects index: lasts its lifetime
void SpawnThrowEffect();
void SpawnGuardSpark();
void SpawnLightFlash(int object);      // special_objects index: the aimed shot
void SpawnWind(double vx, double vy);  // the gust's speed
void SpawnPillarEffects(int object);   // boss_objects index: the pillar
void StartBossDefeatEmitter();
void StartBossChargeEmitter();
void StartSectionOpeningEmitter();
void StartHealEmitter();
