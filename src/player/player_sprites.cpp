// The heroine's pictures: her body sheets, the slash sheets and the status display, as the start-up
// list names them.
#include "player/player.h"
#include "world/startup_loads.h"

void PlayerLoadSprites() {
    LoadStartupPictures(STARTUP_HEROINE);
}
