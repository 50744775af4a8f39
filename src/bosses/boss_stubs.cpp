// The boss routines until the boss fights land: no boss appears.
#include <cstring>

#include "bosses/bosses.h"

namespace {
void Nothing() {}
}  // namespace

const BossRoutine boss_setups[5] = {Nothing, Nothing, Nothing, Nothing, Nothing};
const BossRoutine boss_choosers[5] = {Nothing, Nothing, Nothing, Nothing, Nothing};
const BossRoutine special_routines[4] = {Nothing, Nothing, Nothing, Nothing};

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
