// On the desktop the frame pacer keeps the time of every presented frame.
#include "platform/gfx/display.h"
#include "platform/gfx/screen_pacing.h"
#include "platform/window/frame_pacing.h"
#include "platform/window/frame_record.h"

void PaceAcceleratedFrame() {
    if (!PacerFrameDone()) SDL_RenderSetVSync(kit_display.renderer, 0);
}

void PaceInMemoryFrame() {
    const uint64_t wait_start = SDL_GetPerformanceCounter();
    PacerFrameDone();
    FrameRecordWaited(SDL_GetPerformanceCounter() - wait_start);
}
