// Boxes as the bot sees them: the heroine's, and anything that could touch her.
#pragma once

#include "player/player.h"
#include "world/box.h"

inline Box HeroineBox() {
    return player.box;
}
