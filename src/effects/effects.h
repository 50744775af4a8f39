// Short-lived pictures, their emitters and the screen shake.
#pragma once

#include <array>

#include "world/picture_handles.h"
#include "world/world.h"

inline Effect (&effects)[kEffectCount] = world.effects.effects;
inline EffectEmitter (&effect_emitters)[kEmitterCount] = world.effects.effect_emitters;
inline int& shake_on = world.effects.shake_on;
inline int& shake_timer = world.effects.shake_timer;
inline int& shake_duration = world.effects.shake_duration;
inline int& shake_amplitude = world.effects.shake_amplitude;
inline int& shake_x = world.effects.shake_x;
inline int& shake_y = world.effects.shake_y;

// How the player wants the play field drawn (the options screen): drawing only, play never
// reads them. Without the shake the play field stays still; with reduced flashes the full-screen
// flashes are soft and spaced out.
struct DrawSettings {
    int screen_shake = 1;
    int reduced_flashes = 0;
};
extern DrawSettings draw_settings;

// Where the actors some effects ride with stand at the frame's effect update: the frame reads
// them there and hands them in.
struct EffectAnchors {
    double heroine_x, heroine_y;
    double heroine_vx, heroine_vy;
    double boss_x, boss_y;
    double boss_vx, boss_vy;
};

// What the effects are drawn with but do not load, handed in by the frame's drawing.
struct EffectDrawSources {
    const FrameHandles* slash_sheets;   // by attack kind (the heroine's sheets)
    const int* boss_slash_frames;       // four frames (the stage's boss)
    double boss_draw_dx, boss_draw_dy;  // the boss sprite's offset from its centre
};

// Where an effect starts: a centre and the way its actor faces (1 right).
struct EffectOrigin {
    double x, y;
    int facing;
};

void EffectsLoadImages();  // scene 0
void EffectsClear();       // the pool and the emitters
void EffectsUpdate(const EffectAnchors& anchors);
constexpr int kEffectPasses = 28;  // the kinds, drawn one after another
void EffectsDrawAllPasses(const EffectDrawSources& sources);
int EffectFindFree();

void ShakeUpdate();

// Spawners and emitter starters: the only way other subsystems create effects.
void SpawnEnemyDeathBurst(double x, double y);
void SpawnHit(double x, double y);  // on an enemy or a lava blob
void SpawnBossHit(double x, double y);
void SpawnHeroineDeathBurst(double x, double y);
// The heroine's slash trails, lasting `lifetime` frames; kind is the attack kind: its slash sheet.
void SpawnSlashEffect(int kind, EffectOrigin heroine, int lifetime);
void SpawnSpinEffect(EffectOrigin heroine, int lifetime);
void SpawnItemSparkle(double x, double y, int alpha);
void SpawnFlashSlash(double boss_y);
void SpawnWhiteOut();
void SpawnDashTrail(double x, double y, double angle, double length);  // from (x, y) along angle
void SpawnBossSlash(EffectOrigin boss, int lifetime);
void SpawnGuardSpark(EffectOrigin boss);
void SpawnLightFlash(EffectOrigin shot);  // at the aimed shot, facing as the boss does
void SpawnWind(double vx, double vy);     // the gust's speed
void SpawnPillarEffects(double x);
void StartBossDefeatEmitter(double x, double y);
void StartBossChargeEmitter(double x, double y);
void StartSectionOpeningEmitter();
void StartHealEmitter(double x, double y);
