// The draw state every picture is drawn with. Only kit sources include this.
#pragma once

#include <SDL.h>

// Set by GfxSetBlend, GfxSetBright and GfxSetFilter; holds for every following draw.
struct DrawState {
    int blend_mode = 0;  // a BLEND_ mode
    int blend_param = 255;
    int bright_r = 255;
    int bright_g = 255;
    int bright_b = 255;
    int filter = 0;  // a FILTER_ mode
};
extern DrawState draw_state;
void DrawStateReset();
// Blend, brightness and filter of the draw state on a picture's texture.
void DrawStateApply(SDL_Texture* texture, int transparent);
