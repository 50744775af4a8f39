// Enemies: the pool and its spawning, their kinds, shots, hits, deaths and healing items.
#pragma once

#include "world/world.h"

inline Enemy (&enemies)[1000] = world.enemies.enemies;
inline EnemyShotGroup (&shot_groups)[512] = world.enemies.shot_groups;
inline Item (&items)[128] = world.enemies.items;

// Sprite frames of each sprite group (the armour has six, of which 0..3 are shown) and the shot.
extern int enemy_sprites[4][6];
extern int shot_picture;

// ---------------------------------------------------------------- pool, spawning, update, drawing
void EnemyLoadGraphics();  // scene 0
void EnemiesClear();       // the enemy pool
int EnemyFindFree();       // lowest free slot, -1 when all 1000 are in use
void EnemySpawnDue();
void EnemySpawnRandom();
void EnemyUpdateAll();
void EnemyMoveBoxes();
void EnemyMarkDying();
void EnemyDrawAll();

// Shared by the kind scripts, the shots and the hits.
int HeroineRightOf(int slot);     // 1 when the heroine is strictly right of the enemy
double AngleToHeroine(int slot);  // radians, from the enemy towards the heroine
double RandSpread(double m);      // RandInt(10000) * 2m / 10000 - m

// ---------------------------------------------------------------- shots
void ShotGroupsClear();
void ShotGroupStart(int slot, int group_kind);
void ShotGroupsUpdate();
void ShotGroupsDraw();

// ---------------------------------------------------------------- hits, deaths and items
void ItemsClear();
void EnemyHitResolution();
void EnemyHurtUpdate(int slot);
void EnemyDyingUpdate(int slot);
void ItemDrop(int slot);
void ItemsUpdate();
