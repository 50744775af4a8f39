// The frame loop on the desktop: the updates follow each other, a window's presents wait for the
// display, and nothing outside the game asks for a pause.
#include "platform/kit_harness.h"
#include "platform/window/frame_loop_backend.h"

bool FrameLoopHandedOver(KitFrameStep /*step*/, KitLoopEnd /*end*/) {
    return false;
}

bool KitTakePauseRequest() {
    return false;
}

bool KitProgramCanEnd() {
    return true;
}
