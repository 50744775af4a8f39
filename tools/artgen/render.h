// Renders one entry of the picture table into a fresh image surface.
#pragma once

#include <cairo.h>

#include "pictures.h"

// The whole sheet: `frames` frames side by side, each painted clipped to its own cell.
cairo_surface_t* RenderSheet(const PictureLayout& layout, int variant);
