// The back buffer: clearing it, presenting it (scaled and letterboxed into the window), reading
// it back for captures, screenshots and tests.
#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

// One frame of the back buffer, kept for screenshots so that writing one allocates nothing
// beyond what the PNG writer needs.
uint32_t screenshot_pixels[kScreenWidth * kScreenHeight];

// The largest 4:3 rectangle that fits the window, centred; the rest stays black.
SDL_Rect LetterboxRect() {
    int out_w = kScreenWidth;
    int out_h = kScreenHeight;
    SDL_GetRendererOutputSize(kit_display.renderer, &out_w, &out_h);
    const double scale =
        std::min(static_cast<double>(out_w) / kScreenWidth, static_cast<double>(out_h) / kScreenHeight);
    SDL_Rect rect;
    rect.w = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
    rect.h = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
    rect.x = (out_w - rect.w) / 2;
    rect.y = (out_h - rect.h) / 2;
    return rect;
}

void PresentWindow() {
    SDL_Renderer* renderer = kit_display.renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect dst = LetterboxRect();
    SDL_RenderCopy(renderer, kit_display.back_buffer, nullptr, &dst);
    SDL_RenderPresent(renderer);
#ifndef __EMSCRIPTEN__  // a browser page is paced by its animation callbacks (KitRunFrames)
    if (!PacerFrameDone()) SDL_RenderSetVSync(renderer, 0);
#endif
    SDL_SetRenderTarget(renderer, kit_display.back_buffer);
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
    if (!KitDrawEnabled()) return 0;
    SDL_SetRenderDrawColor(kit_display.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(kit_display.renderer) == 0 ? 0 : -1;
}

void ScreenPresent() {
    if (kit_display.renderer == nullptr) return;
    DebugOverlayFrame();
    // Headless: the surface is what a player would see; nothing to show and nothing to wait for.
    if (!kit_display.headless) PresentWindow();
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
