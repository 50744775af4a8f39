// Rotated, scaled and mirrored pictures drawn in memory. Only kit sources include this.
#pragma once

#include <SDL.h>

#include <cstdint>

// One rotated, scaled or mirrored draw into an in-memory back buffer.
struct TransformedDraw {
    float centre_x;
    float centre_y;
    double width;  // on screen
    double height;
    double angle;  // radians, clockwise on screen
    bool mirror;
    bool bilinear;
    SDL_BlendMode blend;  // none, blend or add
    bool tinted;          // red, green or blue below 255
    uint32_t red, green, blue, alpha;
};
// `pixels` are the whole texture (0xAARRGGBB, `pitch` per row); `source` the part drawn.
void DrawTransformed(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
                     const TransformedDraw& draw);
// The same draw one pixel at a time, as builds without SSE2 make it: the wide path must match it.
void DrawTransformedOnePixelAtATime(SDL_Surface* target, const uint32_t* pixels, int pitch,
                                    const SDL_Rect& source, const TransformedDraw& draw);
