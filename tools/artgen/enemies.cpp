// The enemies: small winged sprites in three temperaments, the armoured knight and the shot they
// fire. Enemy frames are shown in order 0, 1, 2, 3; all face left.
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "painters.h"

namespace {

struct FairyColours {
    Colour glow, dress, hair, wing;
};
constexpr FairyColours kFairies[3] = {
    {Hex(0x9aff6a), Hex(0x38b848), Hex(0xf0ff80), Hex(0xd8ffb0)},  // green: playful
    // Blue: calm; indigo with rose hair, so she is never mistaken for the heroine's white and navy.
    {Hex(0xa88aff), Hex(0x4a36c8), Hex(0xff9ad0), Hex(0xd8ccff)},
    {Hex(0xff7a6a), Hex(0xc0283a), Hex(0xffb070), Hex(0xffd0c8)},  // red: fierce
};

void Wing(cairo_t* cr, double x, double y, double len, double width, double angle, Colour c) {
    PathEllipse(cr, x + std::cos(angle) * len * 0.5, y + std::sin(angle) * len * 0.5, len * 0.5, width,
                angle);
    SetColour(cr, WithAlpha(c, 0.55));
    cairo_fill_preserve(cr);
    SetColour(cr, WithAlpha(Darker(c, 0.5), 0.9));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A vein along the wing.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle) * len * 0.85, y + std::sin(angle) * len * 0.85);
    SetColour(cr, WithAlpha(Hex(0xffffff), 0.6));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

}  // namespace

void PaintFairy(cairo_t* cr, int frame, int colour) {
    const FairyColours& c = kFairies[colour];
    constexpr double kOpen[4] = {1.0, 0.55, 0.12, 0.55};
    const double open = kOpen[frame];
    const double bob = (frame == 2) ? -1.5 : (frame == 0 ? 1 : 0);
    const double cx = 32, cy = 33 + bob;
    // Painted a little larger than drawn so the sprite fills its 64-pixel box.
    cairo_translate(cr, 32, 32);
    cairo_scale(cr, 1.3, 1.3);
    cairo_translate(cr, -32, -32);
    Glow(cr, cx, cy + 1, 23, c.glow, 0.12, 0.55);
    // Wings behind the body, swinging between open and folded.
    const double up = Rad(-60 - 50 * (1 - open)), down = Rad(-15 + 20 * (1 - open));
    Wing(cr, cx + 3, cy - 3, 24, 7 * (0.4 + 0.6 * open), up, c.wing);
    Wing(cr, cx + 3, cy - 1, 17, 5 * (0.4 + 0.6 * open), down, c.wing);
    // Dress.
    const double dress[] = {cx - 1,  cy - 4, cx + 6,  cy + 10, cx + 1,
                            cy + 13, cx - 6, cy + 13, cx - 9,  cy + 10};
    PathPolygon(cr, dress, 5);
    FillAuto(cr, c.dress, 1.4);
    // Legs dangling, arms reaching forward (to the left).
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    PathCapsule(cr, cx - 2, cy + 13, cx - 3, cy + 19, 1.4, 1.1);
    PathCapsule(cr, cx + 2, cy + 13, cx + 3, cy + 18, 1.4, 1.1);
    FillAuto(cr, Hex(0xf4dcc8), 1.0);
    PathCapsule(cr, cx - 2, cy - 1, cx - 9, cy + 3 - 2 * open, 1.5, 1.2);
    FillAuto(cr, Hex(0xf4dcc8), 1.0);
    // Head with big eyes looking left, hair in the variant's colour.
    const double hx = cx - 1, hy = cy - 11;
    PathEllipse(cr, hx, hy, 7.5, 7);
    FillAuto(cr, Hex(0xf8e2d0), 1.4);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 8, Rad(150), Rad(390));
    cairo_line_to(cr, hx + 4, hy - 2);
    cairo_line_to(cr, hx - 1, hy - 4);
    cairo_line_to(cr, hx - 6, hy - 1);
    cairo_close_path(cr);
    FillAuto(cr, c.hair, 1.4);
    PathEllipse(cr, hx - 3.5, hy + 1.5, 1.6, 2.3);
    SetColour(cr, Darker(c.dress, 0.6));
    cairo_fill(cr);
    PathEllipse(cr, hx - 4, hy + 0.6, 0.6, 0.6);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
    // Antennae and the glowing core at the chest.
    cairo_move_to(cr, hx + 1, hy - 7);
    cairo_curve_to(cr, hx, hy - 13, hx - 4, hy - 14, hx - 6, hy - 13);
    SetColour(cr, Darker(c.hair, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Glow(cr, hx - 6, hy - 13, 3, c.glow, 0.3, 1);
    Glow(cr, cx - 1, cy + 3, 6, c.glow, 0.3, 1);
}

void PaintKnight(cairo_t* cr, int frame, int) {
    // A hulking suit of plate armour; frames 0..3 are its heavy walk (the only ones shown),
    // 4 and 5 raise the shield and strike.
    Outfit o;
    o.size = 2.15;
    o.bulk = 2.0;
    o.coat = Hex(0x8a94a8);
    o.trim = Hex(0xc8a040);
    o.legs = Hex(0x5a6274);
    o.boots = Hex(0x6a7284);
    o.skin = Hex(0x7a8294);
    o.scarf = Hex(0x8a1c24);
    o.hilt = Hex(0x3a2a20);
    o.blade = Hex(0xd0d8e0);
    o.blade_edge = Hex(0xf0f4ff);
    o.hair_style = HAIR_BALD;
    o.has_scarf = false;
    o.armour = true;
    o.weapon = WEAPON_SWORD;
    o.blade_len = 30;
    FaceLeft(cr, 180);
    Pose p;
    p.x = 90;
    p.y = 156 - 29 * o.size + 1;
    p.lean = 10;
    const double ph = frame * kPi / 2;
    const double swing = frame < 4 ? 16 * std::sin(ph) : 0;
    p.th_n = 8 + swing;
    p.th_f = 8 - swing;
    p.sh_n = p.th_n - 6 - 12 * std::max(0.0, std::cos(ph));
    p.sh_f = p.th_f - 6 - 12 * std::max(0.0, -std::cos(ph));
    p.y += frame < 4 ? -2 * std::fabs(std::cos(ph)) : 0;
    p.ua_n = 40;
    p.fa_n = 80;
    p.ua_f = -20;
    p.fa_f = 30;
    p.sword = 140;
    p.sword_hand = 2;
    if (frame == 4) {
        p.ua_n = 70;
        p.fa_n = 120;
        p.ua_f = -150;
        p.fa_f = -170;
        p.sword = -160;
    } else if (frame == 5) {
        p.lean = 25;
        p.ua_n = 20;
        p.fa_n = 50;
        p.ua_f = 80;
        p.fa_f = 100;
        p.sword = 95;
        p.th_n = 35;
        p.sh_n = 10;
        p.th_f = -25;
        p.sh_f = -25;
    }
    DrawFigure(cr, p, o);
    const FigurePoints fp = Locate(p, o);
    // Breastplate over the chest, catching the light on its upper edge.
    const double mx = (fp.hip_x + fp.neck_x) / 2, my = (fp.hip_y + fp.neck_y) / 2 - 3;
    PathEllipse(cr, mx + 2, my, 15, 19, Rad(p.lean));
    cairo_pattern_t* plate = cairo_pattern_create_linear(mx - 15, my - 19, mx + 15, my + 19);
    cairo_pattern_add_color_stop_rgb(plate, 0, 0.85, 0.88, 0.94);
    cairo_pattern_add_color_stop_rgb(plate, 0.5, 0.55, 0.6, 0.7);
    cairo_pattern_add_color_stop_rgb(plate, 1, 0.3, 0.34, 0.42);
    cairo_set_source(cr, plate);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    SetColour(cr, Hex(0x2a3040));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, mx + 2, my - 17);
    cairo_line_to(cr, mx + 2, my + 17);
    SetColour(cr, Hex(0xc8a040));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Helmet with a crest and a glowing visor slit.
    const double r = fp.head_r * 1.25;
    PathEllipse(cr, fp.head_x, fp.head_y, r, r * 1.05);
    FillOutline(cr, Hex(0x9aa4b8), Hex(0x2a3040), 2.2);
    cairo_rectangle(cr, fp.head_x + r * 0.05, fp.head_y - r * 0.12, r * 0.95, r * 0.22);
    SetColour(cr, Hex(0x141820));
    cairo_fill(cr);
    Glow(cr, fp.head_x + r * 0.6, fp.head_y, 6, Hex(0xff4a3a), 0.3, 1);
    cairo_new_path(cr);
    cairo_move_to(cr, fp.head_x - r * 0.2, fp.head_y - r);
    cairo_curve_to(cr, fp.head_x - r * 1.2, fp.head_y - r * 1.7, fp.head_x - r * 2.2, fp.head_y - r * 0.8,
                   fp.head_x - r * 2.0, fp.head_y + r * 0.2);
    cairo_curve_to(cr, fp.head_x - r * 1.6, fp.head_y - r * 0.6, fp.head_x - r, fp.head_y - r * 0.9,
                   fp.head_x - r * 0.2, fp.head_y - r * 0.6);
    cairo_close_path(cr);
    FillAuto(cr, Hex(0xb02a30), 1.6);
    // The great shield on the near arm, covering the front of the body.
    const double sx = fp.hand_near_x + 4, sy = fp.hand_near_y - 6;
    cairo_new_path(cr);
    cairo_move_to(cr, sx - 16, sy - 38);
    cairo_line_to(cr, sx + 16, sy - 38);
    cairo_curve_to(cr, sx + 18, sy + 10, sx + 10, sy + 30, sx, sy + 44);
    cairo_curve_to(cr, sx - 10, sy + 30, sx - 18, sy + 10, sx - 16, sy - 38);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(sx - 16, 0, sx + 16, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.1, 0.14);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.7, 0.16, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.08, 0.1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0xd8b050));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x3a2410));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    PathStar(cr, sx, sy, 4, 4, 11, 0);
    FillOutline(cr, Hex(0xe8c860), Hex(0x5a3a10), 1.2);
}

void PaintEnemyShot(cairo_t* cr, int, int) {
    // A bolt of violet light; its head points left, the way the game turns it.
    cairo_pattern_t* tail = cairo_pattern_create_linear(4, 0, 24, 0);
    cairo_pattern_add_color_stop_rgba(tail, 0, 1, 0.6, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(tail, 1, 0.7, 0.2, 1, 0);
    cairo_set_source(cr, tail);
    PathEllipse(cr, 12, 6, 11, 3.5);
    cairo_fill(cr);
    cairo_pattern_destroy(tail);
    Glow(cr, 7, 6, 6, Hex(0xe060ff), 0.35, 1);
    PathEllipse(cr, 6.5, 6, 3, 2.6);
    SetColour(cr, Hex(0xffffff));
    cairo_fill(cr);
}
