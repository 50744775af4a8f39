// What the five boss painters share: frames posed facing right and mirrored, auras, and the
// bust used by the portraits.
#pragma once

#include "../figure.h"

// Hip height for a figure of `size` whose soles rest on `floor`.
inline double StandHip(double floor, double size) {
    return floor - 29 * size;
}

// Mirrors the frame (`w` wide) and draws the figure, so it faces left as the game expects.
void PaintPosed(cairo_t* cr, double w, const Pose& pose, const Outfit& outfit);

// Flames licking upward around a point, for charge poses; `phase` animates them.
void Flames(cairo_t* cr, double cx, double base_y, double width, double height, Colour c, double phase,
            int count);

// Head and shoulders of a figure for a portrait: the figure is posed at the origin (hips) and
// scaled; mirrored so bosses face left, towards the heroine.
void PaintBust(cairo_t* cr, const Pose& pose, const Outfit& outfit, double x, double y, double scale,
               bool face_left);

// Boss 1 to 5 busts, one per boss file.
void PaintBoss1Bust(cairo_t* cr, double x, double y, double scale);
void PaintBoss2Bust(cairo_t* cr, double x, double y, double scale);
void PaintBoss3Bust(cairo_t* cr, double x, double y, double scale);
void PaintBoss4Bust(cairo_t* cr, double x, double y, double scale);
void PaintBoss5Bust(cairo_t* cr, double x, double y, double scale);
