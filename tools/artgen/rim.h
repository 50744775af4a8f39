// Rim light: a thin band of colour laid around a character's silhouette, under the figure, so its
// shape stays readable on every stage (a light or vivid edge where the stage is dark, the figure's
// own dark outline just inside it where the stage is light).
#pragma once

#include <cairo.h>

#include "draw.h"
#include "pictures.h"

struct RimLight {
    Colour colour;  // its alpha is the rim's strength
    double width;   // pixels beyond the figure's edge
};

// The rim a picture of the table gets; width 0 for none.
RimLight RimOf(const PictureLayout& layout, int variant);

// Lays the rim under what is already painted in the w x h cell at (x0, y0) of `surface`: the
// figure's coverage grown by `rim.width` (a round grey-scale dilation, so faint strokes keep a
// faint rim) in the rim's colour, with the figure drawn over it.
void AddRim(cairo_surface_t* surface, int x0, int y0, int w, int h, const RimLight& rim);

// Additive pictures fade to black over their last `width` pixels on every side (per frame), so no
// effect shows the border of its picture, whatever it is stretched to. The full-screen white-out
// (its border is the screen's) and the opening's streak (which paints its own) are left alone.
bool FadesAtBorder(const PictureLayout& layout, int variant);
void FadeBorder(cairo_surface_t* surface, int x0, int y0, int w, int h, double width);
