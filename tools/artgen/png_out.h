// Writes a cairo image surface as an RGBA PNG, byte for byte the same on every run.
#pragma once

#include <cairo.h>

// `additive` keeps the premultiplied colour (a glow fades to black as well as to transparent),
// so the picture looks the same whether the game adds it with or without its alpha.
bool WritePng(cairo_surface_t* surface, const char* path, bool additive);
