// The boss routines until the boss fights land: no boss appears.
#include <cstring>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {
// Fills all five set-up slots with something callable that leaves the boss record as it was. After
// BossReset the state therefore stays at BOSS_NONE when a set-up is called.
void Nothing() {}
}  // namespace

const BossRoutine boss_setups[5] = {Nothing, Nothing, Nothing, Nothing, Nothing};
const BossRoutine boss_choosers[5] = {Boss1Choose, Boss2Choose, Boss3Choose, Boss4Choose, Boss5Choose};
const BossRoutine special_routines[4] = {Boss1SpiritSpecial, Boss2HoverKnives, Boss2ThrownKnives,
                                         Boss5AimedShot};

// The services the boss actions call, in their plain form until the framework lands.
int BossObjectAlloc() {
    // The slot is returned with its old contents and is not marked as taken. The caller must fill
    // it and set alive, or the next call returns the same index.
    for (int i = 0; i < 128; ++i)
        if (boss_objects[i].alive == 0) return i;
    return -1;
}
int SpecialAlloc() {
    // As with the boss objects, the slot stays free until the caller sets its state, and its old
    // fields are still in it.
    for (int i = 0; i < 248; ++i)
        if (special_objects[i].state == 0) return i;
    return -1;
}
void SpecialStart(int kind, int duration) {
    if (special_active != 0) return;
    special_active = 1;
    special_kind = kind;
    special_counter = 0;
    special_duration = duration;
}
void BossChooseAction() {
    if (action_active == 0) action_type = RandInt(9);
}
int BossRunAction(BossActionBody body, int length) {
    if (action_active == 0) {
        action_active = 1;
        action_length = length;
        action_frame = 0;
    }
    if (action_active <= 0) return 0;
    // The body gets a copy of the counter, and the next frame is computed from that copy, whatever
    // the body does to action_frame.
    const int f = action_frame;
    body(f);
    action_frame = f + 1;
    if (f + 1 >= action_length) action_active = 0;
    return 1;
}
int HeroineRightOfBoss() {
    return player.x - boss.x > 0 ? 1 : 0;
}
// Takes the speed but leaves facing and vx untouched, so a caller that needs her side must use
// BossFaceHeroine.
void BossStepTowardHeroine(double) {}
void BossJump(double v) {
    boss.hopping = 1;
    boss.vy = -v;
    boss.pose = POSE_JUMP;
    sound_requests[28] = 1;
}
void BossFaceHeroine() {
    boss.facing = static_cast<unsigned char>(HeroineRightOfBoss());
}
void BossCharge() {
    boss.pose = POSE_CHARGE;
    StartBossChargeEmitter();
    sound_requests[18] = 1;
}
void BossSetup1() {}
void BossSetup2() {}
void BossSetup4() {}
void BossSetup5() {}

// Zero is both BOSS_NONE and the mark of a free slot, so clearing the bytes removes the boss and
// empties both pools at once.
void BossReset() {
    std::memset(static_cast<void*>(&boss), 0, sizeof boss);
    std::memset(static_cast<void*>(boss_objects), 0, sizeof boss_objects);
    special_active = 0;
    special_kind = 0;
    special_counter = 0;
    special_duration = 0;
    std::memset(static_cast<void*>(special_objects), 0, sizeof special_objects);
}
void BossObjectsMove() {
    for (BossObject& o : boss_objects) {
        if (o.alive <= 0) continue;
        o.age += 1;
        o.x += o.vx;
        o.y += o.vy;
        // The box edges move by the same step as the position, so the box keeps its size and its
        // offset from the object.
        o.left += o.vx;
        o.right += o.vx;
        o.top += o.vy;
        o.bottom += o.vy;
        // Tested after the move: an object with lifetime 3 moves three times, and its slot is free
        // again at the end of the third.
        if (o.age >= o.lifetime) o.alive = 0;
    }
}
void BossUpdate() {}
void SpecialObjectsMove() {}
void BossDraw() {}
void SpecialObjectsDraw() {}
void BossObjectsDraw() {}
