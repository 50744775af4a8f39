// In a browser page the display is the page's canvas.
#include <SDL.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

#include "platform/gfx/display.h"
#include "platform/window/window_start.h"

namespace {

// A page's canvas keeps one size; the page scales it to fit and goes full screen itself. Drawn in
// memory (the default: see the README's measurements), the canvas is the 800 x 600 picture
// itself; drawn by WebGL, its drawing buffer is the picture times the device pixel ratio, at most
// 2, and never the page's whole size.
constexpr double kMostCanvasScale = 2.0;

}  // namespace

bool StartWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return false;
    }
    kit_display.fullscreen = false;
    const bool webgl = RequestedRenderer() == RendererChoice::kAccelerated;
    const double scale = webgl ? std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostCanvasScale) : 1.0;
    kit_display.window = SDL_CreateWindow(window_settings.title, 0, 0, static_cast<int>(kScreenWidth * scale),
                                          static_cast<int>(kScreenHeight * scale), 0);
    if (kit_display.window == nullptr) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    if (!webgl) return StartWindowInMemory();
    kit_display.renderer = SDL_CreateRenderer(kit_display.window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (kit_display.renderer == nullptr) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return false;
    }
    return MakeBackBuffer(false);
}

bool WindowInBrowser() {
    return true;
}
