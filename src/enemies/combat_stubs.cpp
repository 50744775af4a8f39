// Shots, hits and items until they land: nothing is fired or dropped.
#include <cstring>

#include "enemies/enemies.h"

void ShotGroupsClear() { std::memset(static_cast<void*>(shot_groups), 0, sizeof shot_groups); }
void ShotGroupStart(int, int) {}
void ShotGroupsUpdate() {}
void ShotGroupsDraw() {}
void ItemsClear() { std::memset(static_cast<void*>(items), 0, sizeof items); }
void EnemyHitResolution() {}
void EnemyHurtUpdate(int) {}
void EnemyDyingUpdate(int) {}
void ItemDrop(int) {}
void ItemsUpdate() {}
