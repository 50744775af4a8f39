// What the five bosses share with the framework: its services to their actions, and each boss's
// own routines that fill the framework's tables.
#pragma once

#include "bosses/bosses.h"

// ---------------------------------------------------------------- framework services
int BossObjectAlloc();  // first BossObject with alive 0, -1 when all 128 are in use
int SpecialAlloc();     // first SpecialObject with state 0, -1 when all 248 are in use
void SpecialStart(int kind, int duration);  // ignored while a special runs
int HeroineRightOfBoss();                   // 1 when the heroine is strictly right of the boss
void BossStepTowardHeroine(double speed);   // faces her and sets vx = +-speed
// vx = 0 when the step would end beyond a side margin heading outward (the ground boss's rule).
void BossKeepToScreenSides();
// The shared action steps.
void BossJump(double v);   // hopping 1, vy = -v, the jump pose, the jump sound
void BossFaceHeroine();    // facing = HeroineRightOfBoss()
void BossCharge();         // the charge pose, the charge emitter, the charge sound

// The action mechanism every chooser uses. A chooser calls BossChooseAction(), then runs the
// action mapped to action_type with BossRunAction(body, L):
//     BossChooseAction();
//     switch (action_type) { case 0: BossRunAction(Boss1Shockwave, 320); break; ... }
// BossRunAction enters the action when none runs (active 1, length L, frame 0), calls body(f)
// with f = action_frame, then advances the frame and ends the action after frame L - 1. It
// returns 1 when the body ran, so work that follows the frame update can be done by the caller.
using BossActionBody = void (*)(int f);
void BossChooseAction();  // action_type = RandInt(9) when no action runs
int BossRunAction(BossActionBody body, int length);

// ---------------------------------------------------------------- set-ups (framework)
void BossSetup1();
void BossSetup2();  // stages 2 and 3
void BossSetup4();
void BossSetup5();

// ---------------------------------------------------------------- each boss's chooser and specials
void Boss1Choose();
void Boss1SpiritSpecial();
void Boss2Choose();
void Boss2HoverKnives();
void Boss2ThrownKnives();
void Boss3Choose();
void Boss4Choose();
// Its ball holds still through the boss's one-frame pause.
bool Boss4WaitsOutPause(const BossObject& object);
void Boss5Choose();
void Boss5AimedShot();
