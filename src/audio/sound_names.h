// Every sound-effect slot by what it is for. A slot marked "never requested" is loaded all the same.
#pragma once

#include "world/sound_table.h"  // kSoundSlotCount

enum SoundName : int {
    SOUND_DECIDE = 0,           // never requested
    SOUND_CURSOR = 1,           // never requested (the title menu's cursor is SOUND_MENU_CURSOR)
    SOUND_CANCEL = 2,           // never requested
    SOUND_JUMP = 3,             // a jump; the rising slash
    SOUND_DASH = 4,             // she starts a dash
    SOUND_SLASH = 5,            // sword strikes 1 to 4
    SOUND_HEAVY_OR_DEATH = 6,   // the heavy slashes (rising, spinning), and the start of her death
    SOUND_SLASH_FINISH = 7,     // the fifth strike, the plunging and dash slashes
    SOUND_CHARGE = 8,           // never requested
    SOUND_WISP = 9,             // never requested
    SOUND_HURT = 10,            // she is hurt
    SOUND_DEATH_CRY = 11,       // never requested: her death starts SOUND_HEAVY_OR_DEATH
    SOUND_ENEMY_SHOT = 12,      // never requested
    SOUND_ENEMY_ATTACK = 13,    // never requested
    SOUND_HIT = 14,             // an enemy or the boss is hit, a lava blob is struck away
    SOUND_HIT_ALT = 15,         // never requested
    SOUND_DEFEAT = 16,          // an enemy is removed after its death motion; the dying boss's beats
    SOUND_BOSS_FLASH_CUT = 17,  // the first boss's shockwave, the last leg of the third boss's star
    SOUND_BOSS_CHARGE = 18,     // a boss charges up
    SOUND_BOSS_KNIFE = 19,      // the second boss hovers or throws its knives
    SOUND_BOSS_TIME_STOP = 20,  // the second boss stops time
    SOUND_BOSS_GUARD = 21,      // a strike lands on a guarding boss
    SOUND_BOSS_DASH_CUT = 22,   // the third boss's dash slash and star legs
    SOUND_BOSS_SHOT = 23,       // the fifth boss fires an aimed shot
    SOUND_MENU_CURSOR = 24,     // the title menu's cursor moves
    SOUND_MENU_CONFIRM = 25,    // a title menu item is chosen
    SOUND_BOSS_DASH = 26,       // a boss dashes
    SOUND_BOSS_CUT = 27,        // the first boss's slash
    SOUND_BOSS_JUMP = 28,       // a boss jumps or drops
    SOUND_BOSS_SPIRITS = 29,    // the first boss calls its spirits
    SOUND_BOSS_SLASH = 30,      // the third boss's slashes in a row
    SOUND_BALL_SPIN = 31,       // the fourth boss's ball starts spinning overhead
    SOUND_BALL = 32,            // never requested
    SOUND_BALL_THROW = 33,      // the fourth boss's ball is let fly
    SOUND_PILLAR_WIDEN = 34,    // the fifth boss's pillar of light starts to widen
    SOUND_PILLAR_DROP = 35,     // the pillar appears under the fifth boss
    SOUND_BOSS_RISE = 36,       // the fifth boss flies up out of the screen
    SOUND_HEAL = 37,            // she picks up a healing item
    SOUND_WIND = 38,            // a gust of the stage-3 wind
    SOUND_ENDING_DRUM = 39,     // the ending's drum
};
static_assert(SOUND_ENDING_DRUM + 1 == kSoundSlotCount, "one name per loaded slot");
