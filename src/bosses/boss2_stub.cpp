// Boss 2 until it lands: it stands still and takes its hits.
#include "bosses/boss_cast.h"

void Boss2Choose() {}
void Boss2HoverKnives() {}
void Boss2ThrownKnives() {}
