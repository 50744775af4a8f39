// Short-lived pictures, their emitters and the screen shake.
#pragma once

#include "main/world.h"

inline Effect (&effects)[1028] = world.effects.effects;
inline EffectEmitter (&effect_emitters)[16] = world.effects.effect_emitters;
inline int& shake_on = world.effects.shake_on;
inline int& shake_timer = world.effects.shake_timer;
inline int& shake_duration = world.effects.shake_duration;
inline int& shake_amplitude = world.effects.shake_amplitude;
inline int& shake_x = world.effects.shake_x;
inline int& shake_y = world.effects.shake_y;

// Pictures drawn by the tally screen, loaded with the effect pictures.
extern int tally_panel_image;
extern int tally_label1_image;
extern int tally_label2_image;
extern int tally_prompt_image;

void EffectsLoadImages();  // scene 0
void EffectsClear();       // the pool and the emitters
void EffectsUpdate();
void EffectsDrawPass(int kind);
int EffectFindFree();

void StartSectionOpeningEmitter();
void SpawnSlashEffect(int kind);
void SpawnSpinEffect();
void SpawnHeroineDeathBurst();
void StartHealEmitter();
