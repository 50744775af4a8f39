// Boss 4 until it lands: it stands still and takes its hits.
#include "bosses/boss_cast.h"

void Boss4Choose() {}

