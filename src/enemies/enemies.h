// Enemies: the pool and its spawning, their kinds, shots, hits, deaths and healing items.
#pragma once

#include "world/picture_handles.h"
#include "world/world.h"

inline Enemy (&enemies)[kEnemyCount] = world.enemies.enemies;
inline EnemyShotGroup (&shot_groups)[kShotGroupCount] = world.enemies.shot_groups;
inline Item (&items)[kItemCount] = world.enemies.items;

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

// ---------------------------------------------------------------- shots

void ShotGroupsClear();
void ShotGroupStart(int slot, int group_kind);
void ShotGroupsUpdate();
void ShotGroupsDraw();
void ShotGroupMove(int g);
void ShotFireSingle(int g);
void ShotFireFan(int g);
double ShotAimAngle(int g);  // from the group's enemy towards the heroine
int ShotFreeSlot(int g);     // lowest free shot of group g, -1 when all 248 fly

using ShotFireRoutine = void (*)(int g);
extern const ShotFireRoutine shot_group_kinds[2];

// Visits every flying shot, group by group in index order, as visit(g, i, shot). Only started
// groups are looked into: a group is started before it fires and only a table clear stops it,
// and the clear empties its shots, so a group that has not started holds no flying shot and
// skipping it gives the same visits as looking at all 512 x 248.
template <class Visit>
void ForEachLiveShot(Visit&& visit) {
    for (int g = 0; g < kShotGroupCount; ++g) {
        EnemyShotGroup& group = shot_groups[g];
        if (group.state <= 0) continue;
        for (int i = 0; i < kShotsPerGroup; ++i) {
            if (group.shots[i].alive > 0) visit(g, i, group.shots[i]);
        }
    }
}

// ---------------------------------------------------------------- hits, deaths and items
void ItemsClear();
void EnemyHurtUpdate(int slot);
void EnemyDyingUpdate(int slot);
void ItemDrop(int slot);
void ItemsUpdate();
