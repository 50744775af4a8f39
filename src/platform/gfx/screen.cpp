// The back buffer: clearing it, presenting it (scaled and letterboxed into the window), reading
// it back for captures, screenshots and tests.
#include <algorithm>
#include <cmath>

#include "platform/gfx/display.h"
#include "platform/gfx/png_io.h"
#include "platform/gfx/screen_pacing.h"
#include "platform/gfx/text.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "platform/window/frame_record.h"

namespace {

// One frame of the back buffer, kept for screenshots so that writing one allocates nothing
// beyond what the PNG writer needs.
uint32_t screenshot_pixels[kScreenWidth * kScreenHeight];

// The largest 4:3 rectangle that fits the window, centred; the rest stays black.
SDL_Rect LetterboxRect(int out_w, int out_h) {
    const double scale =
        std::min(static_cast<double>(out_w) / kScreenWidth, static_cast<double>(out_h) / kScreenHeight);
    SDL_Rect rect;
    rect.w = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
    rect.h = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
    rect.x = (out_w - rect.w) / 2;
    rect.y = (out_h - rect.h) / 2;
    return rect;
}

// Drawn by the graphics processor: the back-buffer texture scaled into the window.
void PresentAccelerated() {
    SDL_Renderer* renderer = kit_display.renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int out_w = kScreenWidth;
    int out_h = kScreenHeight;
    SDL_GetRendererOutputSize(renderer, &out_w, &out_h);
    const SDL_Rect dst = LetterboxRect(out_w, out_h);
    SDL_RenderCopy(renderer, kit_display.back_buffer, nullptr, &dst);
    SDL_RenderPresent(renderer);
}

// Drawn in memory: the surface copied into the window's own, scaled when the window is not
// 800 x 600.
void PresentInMemory() {
    SDL_Surface* shown = SDL_GetWindowSurface(kit_display.window);
    if (shown == nullptr) return;
    if (shown->w == kScreenWidth && shown->h == kScreenHeight) {
        SDL_BlitSurface(kit_display.surface, nullptr, shown, nullptr);
    } else {
        SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 0, 0, 0));
        SDL_Rect dst = LetterboxRect(shown->w, shown->h);
        SDL_BlitScaled(kit_display.surface, nullptr, shown, &dst);
    }
    SDL_UpdateWindowSurface(kit_display.window);
}

}  // namespace

void BackBufferBind() {
    if (kit_display.renderer != nullptr) SDL_SetRenderTarget(kit_display.renderer, kit_display.back_buffer);
}

bool BackBufferRead(const SDL_Rect& rect, uint32_t* argb) {
    if (kit_display.renderer == nullptr) return false;
    SDL_Texture* target = SDL_GetRenderTarget(kit_display.renderer);
    if (target != kit_display.back_buffer) BackBufferBind();
    const bool ok =
        SDL_RenderReadPixels(kit_display.renderer, &rect, SDL_PIXELFORMAT_ARGB8888, argb, rect.w * 4) == 0;
    if (target != kit_display.back_buffer) SDL_SetRenderTarget(kit_display.renderer, target);
    return ok;
}

int ScreenSetTarget(int target) {
    if (kit_display.renderer == nullptr || target != -2) return -1;
    BackBufferBind();
    return 0;
}

int ScreenClear() {
    if (kit_display.renderer == nullptr) return -1;
    if (!KitFrameDrawn()) return 0;
    SDL_SetRenderDrawColor(kit_display.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(kit_display.renderer) == 0 ? 0 : -1;
}

void ScreenPresent() {
    if (kit_display.renderer == nullptr) return;
    DebugOverlayFrame();
    // An update whose picture nobody sees shows nothing and waits for nothing.
    if (!KitFrameDrawn() && KitDrawEnabled()) {
        KitAudioAdvanceFrame();
        return;
    }
    // Headless: the surface is what a player would see; nothing to show and nothing to wait for.
    if (kit_display.headless) {
        FrameRecordPresented();
    } else {
        SDL_RenderFlush(kit_display.renderer);
        if (kit_display.back_buffer != nullptr) {
            PresentAccelerated();
            FrameRecordPresented();
            PaceAcceleratedFrame();
            SDL_SetRenderTarget(kit_display.renderer, kit_display.back_buffer);
        } else {
            // Drawn in memory, nothing waits for the display: the finished frame waits for its
            // moment and is shown then, so frames are shown at an even pace whatever each one's
            // work took.
            PaceInMemoryFrame();
            PresentInMemory();
            FrameRecordPresented();
        }
    }
    FrameRecordFrameStarts();
    KitAudioAdvanceFrame();
}

bool KitSaveScreenshot(const char* path) {
    const SDL_Rect all{0, 0, kScreenWidth, kScreenHeight};
    if (!BackBufferRead(all, screenshot_pixels)) return false;
    for (uint32_t& p : screenshot_pixels) p |= 0xFF000000u;  // what a player sees is opaque
    return PngWriteFile(path, screenshot_pixels, kScreenWidth, kScreenHeight);
}

uint32_t KitReadPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
    const SDL_Rect one{x, y, 1, 1};
    uint32_t pixel = 0;
    if (!BackBufferRead(one, &pixel)) return 0;
    return pixel & 0xFFFFFFu;
}
