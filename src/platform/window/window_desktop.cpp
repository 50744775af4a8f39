// On the desktop the display is a window of its own: full screen or the player's size, drawn by
// the accelerated renderer where one runs on the graphics chip, in memory elsewhere.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gfx/display.h"
#include "platform/window/window_start.h"

namespace {

// SDL's own software renderer, or OpenGL answered by a rasteriser that runs on the processor.
bool RasterisesOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (get_string == nullptr) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(get_string(kGlRenderer));
    if (name == nullptr) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (std::strstr(name, software) != nullptr) return true;
    }
    return false;
}

// Vsync only paces the game where the display runs at 60 Hz; elsewhere the limiter does.
bool DisplayRunsAt60Hz(SDL_Window* window) {
    // The desktop's mode is the one a window and a desktop-sized full screen both run in.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return false;
    return mode.refresh_rate >= 59 && mode.refresh_rate <= 61;
}

}  // namespace

bool StartWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "video: %s\n", SDL_GetError());
        return false;
    }
    kit_display.fullscreen = !window_settings.windowed;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kit_display.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen starts as large as the desktop, where it is, so that it covers the display even
    // where no window manager enlarges it.
    SDL_Rect place = WindowPlace();
    if (kit_display.fullscreen && SDL_GetDisplayBounds(0, &place) != 0) {
        place = SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight};
    }
    kit_display.window = SDL_CreateWindow(window_settings.title, place.x, place.y, place.w, place.h, flags);
    if (kit_display.window == nullptr) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(kit_display.window, kScreenWidth / 4, kScreenHeight / 4);
    ShowPointer();
    const RendererChoice choice = RequestedRenderer();
    if (choice == RendererChoice::kSoftware) return StartWindowInMemory();
    const bool vsync = DisplayRunsAt60Hz(kit_display.window);
    const Uint32 renderer_flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    kit_display.renderer = SDL_CreateRenderer(kit_display.window, -1, renderer_flags);
    if (kit_display.renderer == nullptr) {
        std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
        return choice == RendererChoice::kAuto && StartWindowInMemory();
    }
    if (choice == RendererChoice::kAuto && RasterisesOnTheProcessor(kit_display.renderer)) {
        SDL_DestroyRenderer(kit_display.renderer);
        kit_display.renderer = nullptr;
        return StartWindowInMemory();
    }
    return MakeBackBuffer(vsync);
}

bool WindowInBrowser() {
    return false;
}
