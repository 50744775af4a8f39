// A browser page is paced by its animation callbacks (KitRunFrames): a presented frame waits for
// nothing.
#include "platform/gfx/screen_pacing.h"

void PaceAcceleratedFrame() {}

void PaceInMemoryFrame() {}
