// The heroine's routines until she lands: she does nothing and draws nothing.
#include "player/player.h"

void PlayerLoadSprites() {}
void PlayerNewGame() {}
void PlayerSectionReset() {}
void PlayerUpdate() {}
void PlayerDraw() {}
void AttackUpdate() {}
void AttackMotion() {}
