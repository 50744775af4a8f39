// What the five bosses share with the framework: its services to their actions, and each boss's
// own routines that fill the framework's tables.
#pragma once

#include "bosses/boss_action_table.h"
#include "bosses/bosses.h"

// ---------------------------------------------------------------- framework services
int BossObjectAlloc();                      // first BossObject with alive 0, -1 when all 128 are in use
int SpecialAlloc();                         // first SpecialObject with state 0, -1 when all 248 are in use
void SpecialStart(int kind, int duration);  // ignored while a special runs
int HeroineRightOfBoss();                   // 1 when the heroine is strictly right of the boss
void BossStepTowardHeroine(double speed);   // faces her and sets vx = +-speed
// vx = 0 when the step would end beyond a side margin heading outward (the ground boss's rule).
void BossKeepToScreenSides();
// Where a boss at x sliding at vx comes to rest after `frames` steps, the side margins stopping it.
double BossSlideEnd(double x, double vx, int frames);
// The shared action steps.
void BossJump(double v);  // hopping 1, vy = -v, the jump pose, the jump sound
void BossFaceHeroine();   // facing = HeroineRightOfBoss()
void BossCharge();        // the charge pose, the charge emitter, the charge sound

// The action mechanism. Every boss's chooser walks its rows with BossChooseFromRows: a new draw
// action_type = RandInt(9) only when no action runs, then the row of that draw is played with
// BossRunRow. BossRunAction enters the action when none runs (active 1, length L, frame 0), calls
// body(f) with f = action_frame, then advances the frame and ends the action after frame L - 1; it
// returns 1 when the body ran. BossRunRow then runs the row's `after` work, if any.
void BossChooseAction();  // action_type = RandInt(9) when no action runs
int BossRunAction(BossActionBody body, int length);
int BossRunRow(const BossActionRow& row);
void BossChooseFromRows(const BossActionTable& table);

// Each boss's rows, filled in its own file.
extern const BossActionTable boss1_rows;
extern const BossActionTable boss2_rows;
extern const BossActionTable boss3_rows;
extern const BossActionTable boss4_rows;
extern const BossActionTable boss5_rows;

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
