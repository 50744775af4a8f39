// What each source of a contact costs: the change to the hit points of whoever is touched, her
// hurt reaction, the sound and the effect. One row per source; every contact file reads them.
#pragma once

#include "audio/audio.h"
#include "effects/effects.h"
#include "player/player.h"

enum ContactSource {
    SOURCE_HAZARD,          // a live wind gust, lava blob or rock on her
    SOURCE_ENEMY,           // an enemy's body on her
    SOURCE_ENEMY_SHOT,      // an enemy's shot on her
    SOURCE_BOSS_BODY,       // the boss's body on her
    SOURCE_SPECIAL_OBJECT,  // a projectile of the boss's special
    SOURCE_PILLAR,          // a pillar of light: only once it is older than 120 frames, every frame
    SOURCE_BOSS_OBJECT,     // any other boss object
    SOURCE_ITEM,            // a healing item she takes
    SOURCE_STRUCK_HAZARD,   // a hazard her sword knocked away, on an enemy
    SOURCE_SWORD_ON_ENEMY,  // her sword on an enemy: the strike's own damage
    SOURCE_SWORD_ON_LAVA,   // her sword on a lava blob: knocked away, no damage
    SOURCE_SWORD_ON_BOSS,   // her sword on a fighting boss: the strike's own damage
    SOURCE_SWORD_ON_GUARD,  // her sword on a guarding boss: recoil, no damage
    SOURCE_COUNT,
};

enum ContactEffect {
    CONTACT_NO_EFFECT,
    CONTACT_HEAL_EMITTER,  // the healing sparkle around her
    CONTACT_HIT_SPARK,     // the hit on an enemy or a blob
    CONTACT_BOSS_HIT,      // the hit on the boss
    CONTACT_GUARD_SPARK,   // the spark of a strike on the guard
};

constexpr int kNotHer = -1;  // the hurt kind of a contact that does not touch her

struct ContactCost {
    int hp_change;  // on whoever is touched; 0 where the sword's strike brings its own damage
    int hurt_kind;  // HURT_FLINCH, HURT_SPIN or HURT_SLOW for her, kNotHer for the others
    SoundName sound;
    ContactEffect effect;
};

constexpr ContactCost kContactCosts[] = {
    {-5, HURT_FLINCH, SOUND_HURT, CONTACT_NO_EFFECT},     // SOURCE_HAZARD
    {-10, HURT_FLINCH, SOUND_HURT, CONTACT_NO_EFFECT},    // SOURCE_ENEMY
    {-2, HURT_FLINCH, SOUND_HURT, CONTACT_NO_EFFECT},     // SOURCE_ENEMY_SHOT
    {-20, HURT_FLINCH, SOUND_HURT, CONTACT_NO_EFFECT},    // SOURCE_BOSS_BODY
    {-10, HURT_SPIN, SOUND_HURT, CONTACT_NO_EFFECT},      // SOURCE_SPECIAL_OBJECT
    {-1, HURT_SLOW, SOUND_HURT, CONTACT_NO_EFFECT},       // SOURCE_PILLAR
    {-20, HURT_SPIN, SOUND_HURT, CONTACT_NO_EFFECT},      // SOURCE_BOSS_OBJECT
    {10, kNotHer, SOUND_HEAL, CONTACT_HEAL_EMITTER},      // SOURCE_ITEM
    {-20, kNotHer, SOUND_HIT, CONTACT_HIT_SPARK},         // SOURCE_STRUCK_HAZARD
    {0, kNotHer, SOUND_HIT, CONTACT_HIT_SPARK},           // SOURCE_SWORD_ON_ENEMY
    {0, kNotHer, SOUND_HIT, CONTACT_HIT_SPARK},           // SOURCE_SWORD_ON_LAVA
    {0, kNotHer, SOUND_HIT, CONTACT_BOSS_HIT},            // SOURCE_SWORD_ON_BOSS
    {0, kNotHer, SOUND_BOSS_GUARD, CONTACT_GUARD_SPARK},  // SOURCE_SWORD_ON_GUARD
};
static_assert(sizeof kContactCosts / sizeof kContactCosts[0] == SOURCE_COUNT);

// The effect of a contact's row at `at`.
inline void ShowContactEffect(ContactEffect effect, EffectOrigin at) {
    switch (effect) {
        case CONTACT_HEAL_EMITTER:
            StartHealEmitter(at.x, at.y);
            break;
        case CONTACT_HIT_SPARK:
            SpawnHit(at.x, at.y);
            break;
        case CONTACT_BOSS_HIT:
            SpawnBossHit(at.x, at.y);
            break;
        case CONTACT_GUARD_SPARK:
            SpawnGuardSpark(at);
            break;
        case CONTACT_NO_EFFECT:
            break;
    }
}
