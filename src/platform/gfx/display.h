// The one display of the kit and its back buffer, shared by the window and the drawing. Only kit
// sources include this.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The one display of the kit. Drawing in memory (headless, or a window without a real graphics
// processor) goes straight into `surface` through SDL's software renderer, and a window shows that
// surface at every present; a window with an accelerated renderer draws into the render-target
// texture `back_buffer` and scales it into the window at every present.
struct KitDisplay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;      // drawing in memory
    SDL_Texture* back_buffer = nullptr;  // accelerated window only
    bool headless = false;
    bool fullscreen = false;
};
extern KitDisplay kit_display;

// Sends drawing to the back buffer (the surface headless, the texture in a window).
void BackBufferBind();
// Reads a rectangle of the back buffer as 0xAARRGGBB pixels, `rect.w` per row.
bool BackBufferRead(const SDL_Rect& rect, uint32_t* argb);
