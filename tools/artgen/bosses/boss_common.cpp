/*
 * Draws posed figures, rows of flames and scaled busts onto a cairo context owned by the caller.
 * Figures and busts set up their transform between a save and a restore, so no mirroring or
 * scaling leaks into later drawing, and DrawFigure does the rest. PaintBossBust hands a character
 * to that boss's own bust painter.
 */
#include "boss_common.h"

#include <cmath>

#include "../painters.h"

void PaintPosed(cairo_t* cr, double w, const Pose& pose, const Outfit& outfit) {
    cairo_save(cr);
    FaceLeft(cr, w);
    DrawFigure(cr, pose, outfit);
    cairo_restore(cr);
}

void Flames(cairo_t* cr, double cx, double base_y, double width, double height, Colour c, double phase,
            int count) {
    for (int i = 0; i < count; ++i) {
        // Spreads the flames evenly from edge to edge; a lone flame stands in the middle, which
        // also avoids dividing by zero. Three flames over a width of 60 stand at cx - 30, cx and
        // cx + 30.
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
        const double x = cx - width / 2 + width * t;
        // Stays between 0.55 and 1 times the height, so no flame dies out entirely.
        const double h = height * (0.55 + 0.45 * std::fabs(std::sin(phase * 1.7 + i * 2.1)));
        const double sway = 4 * std::sin(phase + i);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 6, base_y);
        cairo_curve_to(cr, x - 8, base_y - h * 0.5, x + sway - 2, base_y - h * 0.7, x + sway, base_y - h);
        cairo_curve_to(cr, x + sway + 3, base_y - h * 0.6, x + 8, base_y - h * 0.4, x + 6, base_y);
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, base_y, 0, base_y - h);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void PaintBust(cairo_t* cr, const Pose& pose, const Outfit& outfit, double x, double y, double scale,
               bool face_left) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (face_left) {
        // Shifts before any scaling, so the 20 is in the caller's units whatever the scale.
        cairo_translate(cr, 20, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_scale(cr, scale, scale);
    Pose p = pose;
    p.x = 0;
    p.y = 0;
    DrawFigure(cr, p, outfit);
    cairo_restore(cr);
}

void PaintBossBust(cairo_t* cr, int character, double x, double y, double scale) {
    switch (character) {
        case CHAR_BOSS1:
            PaintBoss1Bust(cr, x, y, scale);
            break;
        case CHAR_BOSS2:
            PaintBoss2Bust(cr, x, y, scale);
            break;
        case CHAR_BOSS3:
            PaintBoss3Bust(cr, x, y, scale);
            break;
        case CHAR_BOSS4:
            PaintBoss4Bust(cr, x, y, scale);
            break;
        default:
            PaintBoss5Bust(cr, x, y, scale);
            break;
    }
}
