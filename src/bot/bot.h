// The game's own player, used only by the harness (--bot). Each frame it reads the world as a
// player reads the screen and says which keys are down; it presses through the logo, the title
// and the game-over picture, plays one game and then leaves from the title. It draws nothing at
// random, so one seed and one build always give the same game.
#pragma once

#include "bot/bot_skill.h"

// Plays at one of the levels of bot_skill.h: 1 beginner, 2 average, 3 good, 4 excellent.
void BotStart(int level = BOT_AVERAGE);
// The keyboard of this frame: 1 for a key that is down (kit scan codes).
void BotFrame(unsigned char keys[256]);
