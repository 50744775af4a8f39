// The status display comes later.
#include "player/player.h"

void StatusDraw() {}
