// What the effect files share: the pool's helpers, the named kinds and the random spreads.
#pragma once

#include "effects/effects.h"
#include "world/game_pi.h"
#include "world/random_spread.h"

constexpr int kEffectKindCount = 28;
constexpr int kEmitterKindCount = 4;

// Kinds: each selects a rule of motion and removal and the draw pass it is drawn in.
enum : int {
    EFFECT_BURST = 0,       // grows and fades: death bursts, guard spark
    EFFECT_RING = 1,        // a ring that widens for ten frames
    EFFECT_FRAGMENT = 2,    // boss defeat fragments
    EFFECT_POWER_RING = 3,  // the heroine's death: pulsing sparks flying out
    EFFECT_HIT_FLASH = 4,   // sword hit on an enemy or lava
    EFFECT_HIT_SPARK = 5,
    EFFECT_BOSS_HIT_FLASH = 6,  // sword hit on the boss
    EFFECT_BOSS_HIT_SPARK = 7,
    EFFECT_FLASH_SLASH = 11,  // flickering slash light and the dash trail
    EFFECT_CHARGE_MOTE = 12,  // flies into the boss
    EFFECT_WHITE_OUT = 13,
    EFFECT_OPENING_STREAK = 14,  // section opening: loose streaks
    EFFECT_STREAK_ACROSS = 15,   // section opening: stretches to the right
    EFFECT_STAGE_TITLE = 16,
    EFFECT_STREAK_DOWN = 17,  // section opening: stretches downwards
    EFFECT_START_TITLE = 18,
    EFFECT_WISP = 20,        // item sparkle
    EFFECT_HEAL_BURST = 21,  // healing: eight sparks round her
    EFFECT_HEAL_SPARKLE = 22,
    EFFECT_SLASH = 23,  // the heroine's slash trails
    EFFECT_BOSS_SLASH = 24,
    EFFECT_LIGHT = 25,
    EFFECT_WIND = 26,
    EFFECT_PILLAR = 27,
};

enum : int { EFFECT_BLEND_ADD = 1, EFFECT_BLEND_ALPHA = 2 };

enum : int {
    DRAW_PICTURE = 0,
    DRAW_LIGHT = -1,  // drawn as a plain picture
    DRAW_BEAM = 4,
    DRAW_RECT = 5,  // from the top-left corner by width and height
    DRAW_BOX = 6,   // the rect_ edges
    DRAW_SLASH = 7,
    DRAW_SPIN = 8,
    DRAW_BOSS_SLASH = 9,
};

enum : int {
    EMITTER_BOSS_DEFEAT = 0,
    EMITTER_BOSS_CHARGE = 1,
    EMITTER_SECTION_OPENING = 2,
    EMITTER_HEAL = 3,
};

// A random direction: Uniform(-2 pi, 2 pi).
double AnyAngle();

// Takes the first free entry, zeroes it and fills the defaults (scale 1, additive); nullptr when
// the pool is full, and then the caller simply skips this effect.
Effect* EffectSpawn(int kind, int picture, double x, double y, int blend_level);

// The rule of each kind, run once per frame after the common motion.
using EffectRule = void (*)(Effect&, const EffectAnchors&);
extern const EffectRule effect_kinds[kEffectKindCount];

// The rule of each emitter kind, run once per frame before its age advances.
using EmitterRule = void (*)(EffectEmitter&, const EffectAnchors&);
extern const EmitterRule emitter_kinds[kEmitterKindCount];

// The slash sheet frame shown at `age` of a trail that lasts `lifetime` frames.
int SlashFrame(int age, int lifetime);

// Reduced flashes (drawing only): FlashLimitFrame once per drawn frame before the effects,
// then the level each effect is drawn with.
void FlashLimitFrame();
int FlashDrawLevel(const Effect& e, int slot);
