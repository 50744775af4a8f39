// Shared between the bot's menu and fight halves.
#pragma once

#include "bot/bot_geometry.h"
#include "bot/bot_skill.h"

struct BotKeys {
    unsigned char* down;        // this frame's keyboard
    const unsigned char* prev;  // what the bot held last frame

    void Hold(int key) { down[key] = 1; }
    // A fresh press: down only when it was up last frame, so repeated calls tap the key.
    void Press(int key) { down[key] = prev[key] ? 0 : 1; }
};

// The skill the bot plays with in this game.
const BotSkill& Skill();

// Forgets what the fight remembered of earlier frames.
void BotFightStart();
// One frame of play in a section or a boss fight.
void BotFight(BotKeys& keys);

// Steps or jumps out of the way of the bosses' projectiles and slash boxes when standing still
// would be hit within two thirds of a second; true when it chose this frame's keys.
bool EvadeUnblockable(BotKeys& keys);
// Whether walking one way (-1, +1) this frame is no worse than standing still, against what
// EvadeUnblockable last foresaw.
bool StepIsSafe(int dir);
// Walks, or dashes when far, towards an x, unless the step would meet a projectile.
void MoveTowardX(BotKeys& keys, double x);
// During a boss's dangerous moves, keeps her where they cannot reach; true when it did.
bool KeepClearOfBoss(BotKeys& keys);
// Whether EvadeUnblockable foresaw any of the bosses' things this frame: no time for a
// stroke that carries her away.
bool HardThreatForeseen();
// The third boss still guards in earnest: a strike would only be turned aside.
bool BossGuardHolds();
// A slash box the boss is about to make: where, and the frames from now it will stand.
struct ForeseenBox {
    Box box;
    int from, until;
    bool soft;  // a body a stroke of hers stops
};
// The boxes of the boss's coming slashes within the horizon; returns how many were written.
int ForeseeSlashes(int horizon, ForeseenBox out[], int room);
