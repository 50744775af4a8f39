// The heroine: movement, sword attacks, damage and lives, and the status display.
#pragma once

#include "main/world.h"

inline Player& player = world.player.player;
inline AttackBox& attack_box = world.player.attack_box;

void PlayerLoadSprites();   // scene 0: her sheets, the slash sheets and the status pictures
void PlayerNewGame();       // a new game: record zeroed, three lives, score_total 0
void PlayerSectionReset();  // start of every section and boss fight
void PlayerUpdate();
void PlayerDraw();          // status display, then her body
void AttackUpdate();
void AttackMotion();

// Damage, healing and lives.
void PlayerTakeHits();
void PlayerDeathStep();
using HurtReaction = void (*)();
extern const HurtReaction hurt_reactions[3];

// The defeated-count digits 0..9, loaded with her sprites; the section tally draws them too.
extern int hit_digit_images[10];

// Status display, drawn from PlayerDraw.
void StatusDraw();
