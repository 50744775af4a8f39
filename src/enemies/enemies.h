// Enemies: the pool and its spawning, their kinds, shots, hits, deaths and healing items.
#pragma once

#include "main/world.h"

inline Enemy (&enemies)[1000] = world.enemies.enemies;
inline EnemyShotGroup (&shot_groups)[512] = world.enemies.shot_groups;
inline Item (&items)[128] = world.enemies.items;

void EnemyLoadGraphics();  // scene 0
void EnemiesClear();       // the enemy pool
void ShotGroupsClear();
void ItemsClear();
void EnemyHitResolution();
void EnemySpawnDue();
void EnemySpawnRandom();
void EnemyUpdateAll();
void EnemyMoveBoxes();
void EnemyMarkDying();
void ShotGroupsUpdate();
void ItemsUpdate();
void EnemyDrawAll();
void ShotGroupsDraw();
