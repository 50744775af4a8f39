// Effect pictures are loaded once at start-up; the tally screen's pictures come with them.
#include "effects/effects.h"
#include "world/startup_loads.h"

void EffectsLoadImages() {
    LoadStartupPictures(STARTUP_EFFECTS);
}
