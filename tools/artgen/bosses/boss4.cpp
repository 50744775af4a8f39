// Fourth boss: a broad brute in bronze and leather who fights with an iron ball on a chain. The
// ball and the chain links are pictures of their own; his sheets show him holding the chain.
#include <cmath>
#include <initializer_list>

#include "../painters.h"
#include "boss_common.h"

namespace {

Outfit Brute() {
    Outfit o;
    o.size = 1.12;
    o.bulk = 1.8;
    o.head_scale = 1.15;
    o.skin = Hex(0xc8885a);
    o.hair = Hex(0x5a3418);
    o.eyes = Hex(0xffd040);
    // Polished bronze over dark leather, a crimson mantle: warm, but brighter and cleaner than the
    // basalt and embers behind him.
    o.coat = Hex(0xd89a40);
    o.trim = Hex(0xfff0a0);
    o.legs = Hex(0x2e2436);
    o.boots = Hex(0x4a3a52);
    o.scarf = Hex(0xa8202a);  // a short mantle
    o.hair_style = HAIR_BALD;
    o.beard = true;
    o.weapon = WEAPON_NONE;
    o.has_scarf = false;
    o.armour = true;
    o.coat_tails = true;
    o.cape = true;
    return o;
}

Pose Base(double cx, double floor) {
    Pose p;
    p.x = cx;
    p.y = StandHip(floor, 1.12) + 1;
    p.lean = 10;
    p.head = 5;
    p.ua_n = 20;
    p.fa_n = 50;
    p.ua_f = -10;
    p.fa_f = 30;
    p.th_n = 20;
    p.sh_n = 0;
    p.th_f = -16;
    p.sh_f = -8;
    p.sword_hand = 0;
    p.flow = -30;
    return p;
}

// A short length of chain hanging from his fist towards `angle` (our pose convention).
void ChainEnd(cairo_t* cr, double x, double y, double angle, double len) {
    const double dx = std::sin(Rad(angle)), dy = std::cos(Rad(angle));
    for (double t = 4; t < len; t += 7) {
        PathEllipse(cr, x + dx * t, y + dy * t, 3.6, 2.2, std::atan2(dy, dx));
        cairo_set_line_width(cr, 1.6);
        SetColour(cr, Hex(0x5a5a64));
        cairo_stroke(cr);
    }
}

void PaintBrute(cairo_t* cr, double w, const Pose& p, double chain_angle, double chain_len) {
    const Outfit o = Brute();
    cairo_save(cr);
    FaceLeft(cr, w);
    DrawFigure(cr, p, o);
    if (chain_len > 0) {
        const FigurePoints fp = Locate(p, o);
        ChainEnd(cr, fp.hand_near_x, fp.hand_near_y, chain_angle, chain_len);
    }
    cairo_restore(cr);
}

}  // namespace

void PaintBoss4(cairo_t* cr, int frame, int sheet) {
    const int step = 3 - frame;
    Pose p = Base(40, 80);
    switch (sheet) {
        case BOSS_SHEET_IDLE:
            p.y += 0.8 * std::sin(step * kPi / 2);
            p.ua_n = 25 + 3 * std::sin(step * kPi / 2);
            PaintBrute(cr, 80, p, 10, 18);
            return;
        case BOSS_SHEET_DAMAGE:
            p.lean = -18;
            p.head = -20;
            p.ua_n = -40;
            p.fa_n = -60;
            p.eyes_shut = true;
            PaintBrute(cr, 80, p, 0, 0);
            return;
        case BOSS_SHEET_CHARGE:
            // Spinning the ball over his head: his fist circles, the chain whips round above.
            p.ua_n = 165;
            p.fa_n = 175 + 25 * std::sin(step * kPi / 2);
            p.ua_f = -30;
            p.fa_f = 10;
            p.lean = 0;
            PaintBrute(cr, 80, p, 180 + step * 90, 16);
            return;
        case BOSS_SHEET_DASH:
        case BOSS_SHEET_GUARD:
            p.lean = sheet == BOSS_SHEET_DASH ? 30 : 15;
            p.ua_n = sheet == BOSS_SHEET_DASH ? -40 : 80;
            p.fa_n = sheet == BOSS_SHEET_DASH ? -20 : 140;
            p.ua_f = 60;
            p.fa_f = 120;
            p.th_n = 25 * std::sin(frame * kPi / 2);
            p.th_f = -p.th_n;
            p.sh_n = p.th_n - 20;
            p.sh_f = p.th_f - 20;
            PaintBrute(cr, 80, p, 0, 0);
            return;
        case BOSS_SHEET_JUMP:
            // 80 x 90: a heavy hop, knees up.
            p = Base(40, 84);
            p.y -= 6 + 2 * step;
            p.th_n = 70;
            p.sh_n = -10;
            p.th_f = 40;
            p.sh_f = -30;
            p.ua_n = 120;
            p.fa_n = 160;
            p.ua_f = 100;
            p.fa_f = 150;
            PaintBrute(cr, 80, p, 0, 0);
            return;
        case BOSS_SHEET_ATTACK: {
            // The throw; frame 0 (arm out, chain taut towards the ball) holds the longest.
            constexpr double kUa[4] = {85, 150, -150, -120};
            constexpr double kFa[4] = {90, 120, -160, -150};
            p.ua_n = kUa[frame];
            p.fa_n = kFa[frame];
            p.lean = frame == 0 ? 22 : 4;
            p.th_n = frame == 0 ? 36 : 20;
            PaintBrute(cr, 80, p, frame == 0 ? 90 : kFa[frame], frame == 0 ? 30 : 14);
            return;
        }
        case BOSS_SHEET_RUN: {
            // Six frames; shown 5, 4, 3, 2 while he runs.
            const double ph = (5 - frame) * 2 * kPi / 4;
            p.lean = 24;
            p.y -= 1.5 * std::fabs(std::sin(ph));
            p.th_n = 35 * std::sin(ph);
            p.th_f = -p.th_n;
            p.sh_n = p.th_n - 10 - 35 * std::max(0.0, std::cos(ph));
            p.sh_f = p.th_f - 10 - 35 * std::max(0.0, -std::cos(ph));
            p.ua_n = -p.th_n * 0.8 + 10;
            p.fa_n = p.ua_n + 60;
            p.ua_f = p.th_n * 0.8;
            p.fa_f = p.ua_f + 60;
            PaintBrute(cr, 80, p, 20, 16);
            return;
        }
        case BOSS_SHEET_SWING: {
            // Eight frames shown from the right: a full turn of wide loops, arms whirling.
            const int k = 7 - frame;
            const double a = k * 45.0;
            p.ua_n = 90 + 70 * std::sin(Rad(a));
            p.fa_n = p.ua_n + 10;
            p.ua_f = 80 + 60 * std::sin(Rad(a));
            p.fa_f = p.ua_f + 20;
            p.lean = 8 + 8 * std::cos(Rad(a));
            p.th_n = 30;
            p.sh_n = 5;
            p.th_f = -25;
            p.sh_f = -15;
            PaintBrute(cr, 80, p, p.fa_n, 22);
            return;
        }
        case BOSS_SHEET_BALL: {
            // A spiked iron ball, 64 pixels across its spikes.
            PathStar(cr, 32, 32, 10, 24, 31, 0.1);
            FillOutline(cr, Hex(0x4a4a54), Hex(0x1a1a20), 1.5);
            PathEllipse(cr, 32, 32, 24, 24);
            cairo_pattern_t* g = cairo_pattern_create_radial(24, 22, 3, 32, 32, 25);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.75, 0.8);
            cairo_pattern_add_color_stop_rgb(g, 0.5, 0.38, 0.38, 0.44);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.16, 0.16, 0.2);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            SetColour(cr, Hex(0x141418));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            PathEllipse(cr, 24, 22, 6, 3.5, -0.6);
            SetColour(cr, Hex(0xffffff, 0.5));
            cairo_fill(cr);
            return;
        }
        case BOSS_SHEET_CHAIN: {
            // One link of 50 pixels along x, with half links at the ends so links meet.
            PathEllipse(cr, 25, 10, 17, 6.5);
            cairo_set_line_width(cr, 3.2);
            SetColour(cr, Hex(0x2a2a30));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.6);
            SetColour(cr, Hex(0x9a9aa8));
            cairo_stroke(cr);
            for (double x : {0.0, 50.0}) {
                cairo_move_to(cr, x - 8, 10);
                cairo_line_to(cr, x + 8, 10);
            }
            cairo_set_line_width(cr, 3.5);
            SetColour(cr, Hex(0x2a2a30));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.8);
            SetColour(cr, Hex(0x8a8a98));
            cairo_stroke(cr);
            return;
        }
        default:
            return;
    }
}

void PaintBoss4Bust(cairo_t* cr, double x, double y, double scale) {
    Pose p = Base(0, 29);
    p.ua_n = 30;
    p.fa_n = 140;
    PaintBust(cr, p, Brute(), x, y + 4, scale * 0.92, true);
}
