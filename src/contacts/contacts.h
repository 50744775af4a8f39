// Who touches whom, and what it costs: the heroine against everything that hurts or heals her,
// her sword against the enemies, the lava and the boss, and struck hazards against the enemies.
// The frames in src/main call these steps (or hand them down) in the order of play.
#pragma once

#include "player/player.h"

// Handed to PlayerUpdate: she takes her hits between her attack's motion and the terrain.
extern const HeroineContacts kHeroineContacts;
void PlayerTakeHits();
// Whether anything PlayerTakeHits would count against her in the normal state touches her now.
bool PlayerTouchesHarm();

// Struck hazards, then the sword, against every enemy in its normal state, enemy by enemy.
void EnemyHitResolution();
// The sword against the lava blobs: right after the lava's own motion in stage 4.
void LavaStrike();
// The sword against the boss's hurt box: handed to BossUpdate.
void BossTakeHits();
