// How a presented frame waits for its moment: on the desktop the frame pacer decides
// (screen_pacing_desktop.cpp); a browser page is paced by its animation callbacks (KitRunFrames)
// and waits for nothing here (screen_pacing_browser.cpp). Only the screen includes this.
#pragma once

// After a frame drawn by the renderer is presented: the pacer waits, and turns the display's
// wait off when it finds the display not keeping time.
void PaceAcceleratedFrame();
// Before a frame drawn in memory is presented: the finished frame waits for its moment, and the
// wait is recorded.
void PaceInMemoryFrame();
