// The boss routines until the boss fights land: no boss appears.
#include <cstring>

#include "bosses/boss_cast.h"

namespace {
void Nothing() {}
}  // namespace

const BossRoutine boss_setups[5] = {Nothing, Nothing, Nothing, Nothing, Nothing};
const BossRoutine boss_choosers[5] = {Boss1Choose, Boss2Choose, Boss3Choose, Boss4Choose, Boss5Choose};
const BossRoutine special_routines[4] = {Boss1SpiritSpecial, Boss2HoverKnives, Boss2ThrownKnives,
                                         Boss5AimedShot};

int BossObjectAlloc() {
    return -1;
}
int SpecialAlloc() {
    return -1;
}
void SpecialStart(int, int) {}
int HeroineRightOfBoss() {
    return 0;
}
void BossStepTowardHeroine(double) {}
void BossJump(double) {}
void BossFaceHeroine() {}
void BossCharge() {}
void BossSetup1() {}
void BossSetup2() {}
void BossSetup4() {}
void BossSetup5() {}

void BossReset() {
    std::memset(static_cast<void*>(&boss), 0, sizeof boss);
    std::memset(static_cast<void*>(boss_objects), 0, sizeof boss_objects);
    special_active = 0;
    special_kind = 0;
    special_counter = 0;
    special_duration = 0;
    std::memset(static_cast<void*>(special_objects), 0, sizeof special_objects);
}
void BossObjectsMove() {}
void BossUpdate() {}
void SpecialObjectsMove() {}
void BossDraw() {}
void SpecialObjectsDraw() {}
void BossObjectsDraw() {}
