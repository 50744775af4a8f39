// Boss 1 until it lands: it stands still and takes its hits.
#include "bosses/boss_cast.h"

void Boss1Choose() {}
void Boss1SpiritSpecial() {}
