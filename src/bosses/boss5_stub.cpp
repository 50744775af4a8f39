// Boss 5 until it lands: it stands still and takes its hits.
#include "bosses/boss_cast.h"

void Boss5Choose() {}
void Boss5AimedShot() {}
