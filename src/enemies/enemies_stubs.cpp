// The enemy routines until the enemies land: the pools stay empty.
#include <cstring>

#include "enemies/enemies.h"

// Only the three clears act, each zeroing its own pool; loading, updating and drawing do nothing.
void EnemyLoadGraphics() {}
// Zero is ENEMY_FREE, and sizeof through the array reference covers all 1000 slots.
void EnemiesClear() { std::memset(static_cast<void*>(enemies), 0, sizeof enemies); }
// State 0 makes ForEachLiveShot skip the group.
void ShotGroupsClear() { std::memset(static_cast<void*>(shot_groups), 0, sizeof shot_groups); }
void ItemsClear() { std::memset(static_cast<void*>(items), 0, sizeof items); }
void EnemyHitResolution() {}
void EnemySpawnDue() {}
void EnemySpawnRandom() {}
void EnemyUpdateAll() {}
void EnemyMoveBoxes() {}
void EnemyMarkDying() {}
void ShotGroupsUpdate() {}
void ItemsUpdate() {}
void EnemyDrawAll() {}
void ShotGroupsDraw() {}
