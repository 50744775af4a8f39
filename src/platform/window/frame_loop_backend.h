// What the frame loop leaves to its backend: frame_loop_desktop.cpp on the desktop, where the
// updates simply follow each other, and frame_loop_browser.cpp in a browser page, which calls the
// game back once per animation frame. Only the frame loop's sources include this.
#pragma once

#include "platform/kit_harness.h"

// Runs `count` updates, drawing only the last; false when the loop must end (frame_loop.cpp).
bool RunUpdates(KitFrameStep step, int count);
// True when the backend runs the frames from now on (a browser page, not headless): KitRunFrames
// returns at once and `end` is called when the game ends.
bool FrameLoopHandedOver(KitFrameStep step, KitLoopEnd end);
