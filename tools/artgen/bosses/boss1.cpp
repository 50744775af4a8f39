// First boss: a ghostly swordsman in tattered white and violet with a long katana. His legs fade
// into mist; violet spirit flames rise around him when he charges, and pale blue will-o'-wisps
// are his spirits.
#include <cmath>

#include "../painters.h"
#include "boss_common.h"

namespace {

Outfit GhostSwordsman() {
    Outfit o;
    o.size = 1.1;
    o.skin = Hex(0xe6e8f4);
    o.hair = Hex(0xf0f0fa);
    o.eyes = Hex(0xb060ff);
    // A deep violet coat under white hair: dark enough to stand out of the lavender dusk.
    o.coat = Hex(0x4a2a8a);
    o.trim = Hex(0xf0ecff);
    o.legs = Hex(0x3a2470);
    o.boots = Hex(0x2a1a50);
    o.scarf = Hex(0x7a48b8);
    o.blade = Hex(0xf0ecff);
    o.blade_edge = Hex(0xc8a0ff);
    o.hilt = Hex(0x3a2a4a);
    o.hair_style = HAIR_LONG;
    o.weapon = WEAPON_KATANA;
    o.has_scarf = false;
    o.ghost = true;
    o.blade_len = 34;
    return o;
}

Pose Base(double cx, double floor) {
    Pose p;
    p.x = cx;
    p.y = StandHip(floor, 1.1) - 4;  // he hovers a little above the ground
    p.lean = 5;
    p.ua_n = 10;
    p.fa_n = 40;
    p.ua_f = 20;
    p.fa_f = 50;
    p.sword = 100;
    p.flow = -50;
    return p;
}

void Wisp(cairo_t* cr, double cx, double cy, double flicker) {
    // A pale blue flame-shaped spirit with two dark eyes.
    Glow(cr, cx, cy, 30, Hex(0x5aa8ff), 0.15, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 13, cy + 6);
    cairo_curve_to(cr, cx - 16, cy - 10, cx - 4 + flicker, cy - 18, cx + flicker * 2, cy - 30);
    cairo_curve_to(cr, cx + 6 + flicker, cy - 16, cx + 16, cy - 8, cx + 13, cy + 6);
    cairo_arc(cr, cx, cy + 6, 13, 0, kPi);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy + 4, 2, cx, cy, 26);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.6, 0.85, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.5, 1, 0.4);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    PathEllipse(cr, cx - 4, cy + 2, 1.8, 2.6);
    PathEllipse(cr, cx + 4, cy + 2, 1.8, 2.6);
    SetColour(cr, Hex(0x1a2a6a, 0.8));
    cairo_fill(cr);
}

}  // namespace

void PaintBoss1(cairo_t* cr, int frame, int sheet) {
    const Outfit o = GhostSwordsman();
    const int step = 3 - frame;  // most of his poses run from the rightmost frame
    switch (sheet) {
        case BOSS_SHEET_IDLE: {
            Pose p = Base(40, 80);
            const double sway = std::sin(step * kPi / 2);
            p.y += sway;
            p.flow_wave = step * kPi / 2;
            p.sword = 100 + 3 * sway;
            PaintPosed(cr, 80, p, o);
            break;
        }
        case BOSS_SHEET_DAMAGE: {
            Pose p = Base(40, 80);
            p.lean = -20 - step * 3;
            p.head = -15;
            p.ua_n = -40;
            p.fa_n = -20;
            p.sword = -120;
            p.eyes_shut = true;
            PaintPosed(cr, 80, p, o);
            break;
        }
        case BOSS_SHEET_CHARGE: {
            // 140 x 120, lifted by 20: the ground is the bottom row. Katana held high, spirit fire.
            cairo_save(cr);
            FaceLeft(cr, 140);
            Flames(cr, 70, 120, 100, 70 + step * 6, Hex(0x9a5aff), step * 1.3, 7);
            Pose p = Base(70, 120);
            p.ua_n = 160;
            p.fa_n = 175;
            p.ua_f = 150;
            p.fa_f = 170;
            p.sword = 178;
            p.lean = -4;
            p.flow = -5;
            p.flow_wave = step;
            DrawFigure(cr, p, o);
            Flames(cr, 70, 120, 70, 40 + step * 4, Hex(0xc090ff), step * 1.3 + 2, 4);
            cairo_restore(cr);
            break;
        }
        case BOSS_SHEET_POSE9: {
            Pose p = Base(40, 80);
            p.y += 6;
            p.lean = 30;
            p.ua_n = 60;
            p.fa_n = 80;
            p.sword = 60;
            p.flow = -80;
            PaintPosed(cr, 80, p, o);
            break;
        }
        case BOSS_SHEET_SPIRITS: {
            // Eight frames in order: the wisp flickers and breathes as it rises.
            const double f = std::sin(frame * kPi / 4) * 3;
            Wisp(cr, 40, 44 + std::cos(frame * kPi / 4) * 2, f);
            break;
        }
        case BOSS_SHEET_DASH: {
            // Shown in order 0..3: a gliding lunge with afterimages.
            const int k = frame;
            cairo_save(cr);
            FaceLeft(cr, 80);
            for (int i = 2; i >= 1; --i) {
                cairo_push_group(cr);
                Pose ghost = Base(40 - i * 9, 80);
                ghost.lean = 35;
                ghost.ua_n = -60;
                ghost.fa_n = -80;
                ghost.sword = -100;
                DrawFigure(cr, ghost, o);
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, 0.18 * (3 - i));
            }
            Pose p = Base(42, 80);
            p.lean = 35;
            p.head = -20;
            p.ua_n = -60 + k * 4;
            p.fa_n = -80;
            p.sword = -100;
            p.flow = -95;
            p.flow_wave = k;
            DrawFigure(cr, p, o);
            cairo_restore(cr);
            break;
        }
        case BOSS_SHEET_ATTACK: {
            // 140 x 120, lifted by 20: a sweeping slash in front, from high to low.
            constexpr double kSword[4] = {-150, 170, 80, 40};
            constexpr double kArm[4] = {-150, 150, 70, 40};
            Pose p = Base(64, 120);
            p.sword = kSword[step];
            p.ua_n = kArm[step];
            p.fa_n = kArm[step] + 10;
            p.ua_f = kArm[step] - 10;
            p.fa_f = kArm[step];
            p.sword_hand = 1;
            p.lean = step >= 2 ? 28 : -6;
            p.flow = -70;
            p.flow_wave = step;
            PaintPosed(cr, 140, p, o);
            break;
        }
        case BOSS_SHEET_JUMP: {
            Pose p = Base(40, 76);
            p.lean = 15;
            p.ua_n = 100;
            p.fa_n = 130;
            p.sword = 150 - step * 10;
            p.flow = -150;
            p.flow_wave = step;
            PaintPosed(cr, 80, p, o);
            break;
        }
        case BOSS_SHEET_EFFECT: {
            // 160 x 160 beside him: a violet crescent in front, 80 pixels deep, growing then fading.
            cairo_save(cr);
            FaceLeft(cr, 160);
            const double reach = std::min(1.0, (step + 1) / 3.0);
            const double fade = step == 3 ? 0.4 : 1.0;
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                const double r = 62, a0 = Rad(-95), a1 = a0 + Rad(185) * reach;
                cairo_arc(cr, 52, 92, r, a0, a1);
                cairo_arc_negative(cr, 40, 92, r - 14 - pass * 4, a1, a0);
                cairo_close_path(cr);
                SetColour(cr, pass == 0 ? Hex(0xa070ff, 0.7 * fade) : Hex(0xffffff, 0.9 * fade));
                cairo_fill(cr);
            }
            Glow(cr, 100, 92, 40 * reach, Hex(0xb080ff), 0.2, 0.5 * fade);
            cairo_restore(cr);
            break;
        }
        default:
            break;
    }
}

void PaintBoss1Bust(cairo_t* cr, double x, double y, double scale) {
    Pose p = Base(0, 29);
    p.ua_n = 30;
    p.fa_n = 120;
    p.sword = 175;
    p.flow = -30;
    PaintBust(cr, p, GhostSwordsman(), x, y, scale, true);
}
