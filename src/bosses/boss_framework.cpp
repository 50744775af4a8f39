// The boss framework: its tables of routines, the object pools and specials, and the
// per-frame boss update with defeat (the sword's strikes on the boss are among the contacts).
#include <cmath>
#include <cstring>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/game_math.h"
#include "player/player.h"
#include "world/object_box.h"

constexpr BossRoutine boss_setups[5] = {
    BossSetup1,  // stage 1
    BossSetup2,  // stage 2
    BossSetup2,  // stage 3 starts like the second boss
    BossSetup4,  // stage 4
    BossSetup5,  // stage 5
};
static_assert(sizeof boss_setups / sizeof boss_setups[0] == 5);

constexpr BossRoutine boss_choosers[5] = {
    Boss1Choose,  // stage 1
    Boss2Choose,  // stage 2
    Boss3Choose,  // stage 3
    Boss4Choose,  // stage 4
    Boss5Choose,  // stage 5
};
static_assert(sizeof boss_choosers / sizeof boss_choosers[0] == 5);

constexpr const BossActionTable* boss_action_tables[5] = {
    &boss1_rows,  // stage 1
    &boss2_rows,  // stage 2
    &boss3_rows,  // stage 3
    &boss4_rows,  // stage 4
    &boss5_rows,  // stage 5
};
static_assert(sizeof boss_action_tables / sizeof boss_action_tables[0] == 5);

constexpr BossRoutine special_routines[4] = {
    Boss1SpiritSpecial,  // 0 the first boss's rising spirits
    Boss2HoverKnives,    // 1 the second boss's hovering knives
    Boss2ThrownKnives,   // 2 its thrown knives
    Boss5AimedShot,      // 3 the fifth boss's aimed shot
};
static_assert(sizeof special_routines / sizeof special_routines[0] == 4);

namespace {

constexpr int kStageClearAfter = 300;

void SpecialBlockClear() {
    special_active = 0;
    special_kind = 0;
    special_counter = 0;
    special_duration = 0;
    std::memset(static_cast<void*>(special_objects), 0, sizeof special_objects);
}

void BossObjectsClear() {
    std::memset(static_cast<void*>(boss_objects), 0, sizeof boss_objects);
}

}  // namespace

void BossReset() {
    std::memset(static_cast<void*>(&boss), 0, sizeof boss);
    BossObjectsClear();
    SpecialBlockClear();
}

// Clears what every set-up starts without: the objects, the special, the running action and the
// hop speeds the first boss's actions keep beside it.
void BossFightClear() {
    action_active = 0;
    action_length = 0;
    action_frame = 0;
    action_type = 0;
    shockwave_hop_speed = 0;
    spirits_hop_speed = 0;
    BossObjectsClear();
    SpecialBlockClear();
}

int BossObjectAlloc() {
    for (int i = 0; i < kBossObjectCount; ++i) {
        if (boss_objects[i].alive != 0) continue;
        std::memset(static_cast<void*>(&boss_objects[i]), 0, sizeof boss_objects[i]);
        return i;
    }
    return -1;
}

int SpecialAlloc() {
    for (int i = 0; i < kSpecialObjectCount; ++i) {
        if (special_objects[i].state != 0) continue;
        std::memset(static_cast<void*>(&special_objects[i]), 0, sizeof special_objects[i]);
        return i;
    }
    return -1;
}

void SpecialStart(int kind, int duration) {
    if (special_active != 0) return;  // a running special is neither restarted nor replaced
    special_active = 1;
    special_kind = kind;
    special_counter = 0;
    special_duration = duration;
}

void BossObjectsMove() {
    for (BossObject& object : boss_objects) {
        if (object.alive <= 0) continue;
        if (boss.state == BOSS_PAUSE && Boss4WaitsOutPause(object)) continue;
        object.age += 1;
        MoveWithBox(object);
        if (object.age >= object.lifetime) object.alive = 0;
    }
}

void SpecialObjectsMove() {
    for (SpecialObject& object : special_objects) {
        if (object.state <= 0) continue;
        object.age += 1;
        object.x += MathCos(object.heading) * object.speed + object.vx;
        object.y += MathSin(object.heading) * object.speed + object.vy;
        CentreBox(object);
        if (object.x < -400 || object.x > 1040 || object.y < -400 || object.y > 880 ||
            object.age > object.lifetime) {
            object.state = 0;
        }
    }
    if (boss.state == BOSS_DYING) special_active = 0;
    if (special_counter >= special_duration) special_active = 0;
}

void BossDyingUpdate() {
    if (boss.state != BOSS_DYING) return;
    if (boss.timer == 1) {
        StartBossDefeatEmitter(boss.x, boss.y);
        EnemiesClear();
        ShotGroupsClear();
        SpecialBlockClear();
        BossObjectsClear();
        return;
    }
    if (boss.timer >= 2 && boss.timer <= 99 && boss.timer % 10 == 0) RequestSound(SOUND_DEFEAT);
    if (boss.timer > kStageClearAfter) {
        scene = SCENE_STAGE_CLEAR;
        scene_timer = 0;
    }
}

// The heroine's strikes land between the boxes' placing and the defeat; they are handed down.
void BossUpdate(void (*strikes_on_boss)()) {
    BossPhysics();
    BossPlaceBoxes();
    strikes_on_boss();
    // Only a fighting boss is defeated; a pause or recoil defers it to its next fighting frame.
    if (boss.state == BOSS_FIGHTING && boss.hp < 0) {
        boss.state = BOSS_DYING;
        boss.timer = 0;
    }
    BossDyingUpdate();
}
