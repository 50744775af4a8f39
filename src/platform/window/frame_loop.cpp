// The frame loop. On the desktop, and headless anywhere, the updates simply follow each other:
// a window's presents wait for the display. A browser page cannot wait; its backend
// (frame_loop_browser.cpp) runs the updates the 60-per-second schedule says are due at each
// animation frame of the display and draws only the last of them.
#include "platform/kit_harness.h"
#include "platform/window/frame_loop_backend.h"

namespace {
bool frame_drawn = true;
}

bool RunUpdates(KitFrameStep step, int count) {
    for (int i = 0; i < count; ++i) {
        frame_drawn = i == count - 1;
        if (!step()) {
            frame_drawn = true;
            return false;
        }
    }
    frame_drawn = true;
    return true;
}

bool KitFrameDrawn() {
    return frame_drawn && !KitGetOptions().no_draw;
}

void KitRunFrames(KitFrameStep step, KitLoopEnd end) {
    if (FrameLoopHandedOver(step, end)) return;
    const int group = KitGetOptions().updates_per_picture > 1 ? KitGetOptions().updates_per_picture : 1;
    while (RunUpdates(step, group)) {
    }
    end();
}
