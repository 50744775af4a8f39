// The stage hazards until they land: no stage has any.
#include <cstring>

#include "bosses/bosses.h"

namespace {
void Nothing() {}
}  // namespace

const BossRoutine stage_updaters[5] = {Nothing, Nothing, Nothing, Nothing, Nothing};

void HazardsClear() { std::memset(static_cast<void*>(hazard_objects), 0, sizeof hazard_objects); }
int HazardAlloc() { return -1; }
void HazardsDraw() {}
