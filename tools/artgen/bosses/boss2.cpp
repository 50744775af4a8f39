// Second boss: a composed knife thrower in black and silver with a pocket watch. She throws thin
// silver knives and stops time, a clock glyph turning behind her.
#include <cmath>

#include "../painters.h"
#include "boss_common.h"

namespace {

// Paints every picture of this boss, from whole-figure frames to loose effects, as vector shapes
// on a cairo context. A sheet id picks a branch that changes a few angles of a common standing
// pose. Branches that break share the ending, which paints the figure and then the hip watch;
// those that return have already drawn all they need. Anything meant to sit behind her is drawn
// before the figure, since later shapes cover earlier ones. Figure frames are 80 wide and mirrored
// to face left, so points taken from the pose must be mirrored too.
Outfit KnifeThrower() {
    Outfit o;
    o.size = 1.05;
    o.skin = Hex(0xf6dccc);
    o.hair = Hex(0xc8ccd8);
    o.eyes = Hex(0xc02a4a);
    o.coat = Hex(0x262432);
    o.trim = Hex(0xd0d4e0);
    o.legs = Hex(0x1c1a24);
    o.boots = Hex(0x3a3848);
    o.scarf = Hex(0xd0d4e0);
    o.blade = Hex(0xf0f4ff);
    o.blade_edge = Hex(0xb0c0d8);
    o.hilt = Hex(0x2a2a34);
    o.hair_style = HAIR_BOB;
    o.weapon = WEAPON_KNIFE;
    o.has_scarf = true;
    return o;
}

// Supplies a whole standing pose, so a branch sets only what differs. Limb angles count from
// straight down, positive towards her front. The 1.05 repeats the outfit's size and must change
// with it, or the hip height no longer suits her legs.
Pose Base(double cx, double floor) {
    Pose p;
    p.x = cx;
    p.y = StandHip(floor, 1.05);
    p.lean = 2;
    p.ua_n = 5;
    p.fa_n = 60;
    p.ua_f = -5;
    p.fa_f = 40;
    p.th_n = 8;
    p.sh_n = 2;
    p.th_f = -6;
    p.sh_f = -4;
    p.sword = 100;
    p.flow = -30;
    return p;
}

// The pocket watch at her hip, on its chain.
void Watch(cairo_t* cr, const Pose& p, const Outfit& o) {
    const FigurePoints fp = Locate(p, o);
    // Locate answers in unmirrored coordinates, while this draws outside the mirror, hence 80
    // minus x. With the hip at 40 the chain starts at 40 and the watch hangs at 37, towards her
    // front. It fits only frames 80 wide.
    const double x = 80 - (fp.hip_x + 3), y = fp.hip_y + 2;
    cairo_move_to(cr, 80 - fp.hip_x, fp.hip_y - 2);
    cairo_curve_to(cr, x + 2, y - 4, x + 3, y - 1, x, y);
    SetColour(cr, Hex(0xe0e4f0));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    PathEllipse(cr, x, y + 2.5, 2.8, 2.8);
    FillOutline(cr, Hex(0xf4e8b0), Hex(0x6a5a20), 1);
}

// Draws face, ticks and hands in that order, each over the last. The caller's alpha scales every
// colour, and turn is in radians.
void ClockGlyph(cairo_t* cr, double cx, double cy, double r, double turn, double alpha) {
    PathEllipse(cr, cx, cy, r, r);
    SetColour(cr, Hex(0x9ab0ff, 0.18 * alpha));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xc8d8ff, 0.85 * alpha));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Every third tick is longer: at r = 30 it runs from 21.6 to 27.6, the others from 24.6.
        // All twelve join one path and are stroked once, still in the rim's colour.
        const double r0 = i % 3 == 0 ? r * 0.72 : r * 0.82;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy);
    // The short hand turns at a quarter of the long hand's rate: a quarter turn of the long one
    // moves it 22.5 degrees. At turn 0 the long hand points straight up, because y grows
    // downwards.
    cairo_line_to(cr, cx + r * 0.5 * std::cos(turn * 0.25 - 2), cy + r * 0.5 * std::sin(turn * 0.25 - 2));
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.75 * std::cos(turn - kPi / 2), cy + r * 0.75 * std::sin(turn - kPi / 2));
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, Hex(0xffffff, alpha));
    cairo_stroke(cr);
}

}  // namespace

// Frame must be 0 to 3, as the throw uses step to index tables of four. Step runs against the
// frame number, so frame 3 is the start of a movement; dash and guard use frame directly.
void PaintBoss2(cairo_t* cr, int frame, int sheet) {
    const Outfit o = KnifeThrower();
    const int step = 3 - frame;
    Pose p = Base(40, 80);
    switch (sheet) {
        case BOSS_SHEET_IDLE: {
            // Gives 0, 1, 0, -1 over the four steps, so the loop closes without a jump. The
            // forearm goes 60, 63, 60, 57.
            const double breath = std::sin(step * kPi / 2);
            p.y += 0.5 * breath;
            p.fa_n = 60 + 3 * breath;
            p.flow_wave = step;
            PaintPosed(cr, 80, p, o);
            Watch(cr, p, o);
            return;
        }
        case BOSS_SHEET_DAMAGE:
            p.lean = -22;
            p.head = -15;
            p.ua_n = -50;
            p.fa_n = -30;
            p.eyes_shut = true;
            p.sword_hand = 0;
            break;
        case BOSS_SHEET_CHARGE:
            // Knives fanned between her fingers, a slow silver swirl around her.
            cairo_save(cr);
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                // Three arcs of 70 degrees start 120 apart at radii 24, 29 and 34, and turn 30
                // degrees a step. The new path before each keeps cairo from joining it to the
                // previous one with a straight line.
                cairo_arc(cr, 40, 44, 24 + i * 5, Rad(step * 30 + i * 120), Rad(step * 30 + i * 120 + 70));
                SetColour(cr, Hex(0xd0e0ff, 0.6));
                cairo_set_line_width(cr, 1.5);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            p.ua_n = 60;
            p.fa_n = 150;
            p.ua_f = -40;
            p.fa_f = -120;
            p.sword = 160;
            p.flow_wave = step;
            break;
        case BOSS_SHEET_DASH:
            // Shown in order 0..3: a low, quick run.
            p.lean = 30;
            p.head = -18;
            // The near thigh swings 0, 30, 0, -30 and the far one mirrors it. Both shins trail
            // their thigh by 30, so the thighs must be set first.
            p.th_n = 30 * std::sin(frame * kPi / 2);
            p.th_f = -p.th_n;
            p.sh_n = p.th_n - 30;
            p.sh_f = p.th_f - 30;
            p.ua_n = -60;
            p.fa_n = -40;
            p.sword = -90;
            p.flow = -90;
            p.flow_wave = frame;
            break;
        case BOSS_SHEET_JUMP:
            p.y -= 6;
            p.th_n = 70;
            p.sh_n = -20;
            p.th_f = 30;
            p.sh_f = -40;
            p.ua_n = 120 - step * 10;
            p.fa_n = 150;
            p.flow = -150;
            p.flow_wave = step;
            break;
        case BOSS_SHEET_ATTACK:
        case BOSS_SHEET_ATTACK2: {
            // A throw: wind-up behind the head, whip forward, release, recover.
            constexpr double kUa[4] = {-150, 160, 80, 60};
            constexpr double kFa[4] = {-170, 120, 90, 70};
            p.ua_n = kUa[step];
            p.fa_n = kFa[step];
            // Keeps the knife 10 degrees on from the forearm, so it follows the whip of the arm:
            // -160 at the wind-up, then 130.
            p.sword = kFa[step] + 10;
            p.lean = step == 0 ? -8 : 12;
            p.ua_f = -30;
            p.fa_f = 0;
            p.flow_wave = step;
            if (step >= 2) p.sword_hand = 0;  // the knife has left her hand
            // The same throw made in the air: only height, legs and flow change, so both sheets
            // keep the same arm timing.
            if (sheet == BOSS_SHEET_ATTACK2) {
                p.y -= 8;
                p.th_n = 60;
                p.sh_n = -20;
                p.th_f = 20;
                p.sh_f = -40;
                p.flow = -140;
            }
            break;
        }
        case BOSS_SHEET_GUARD: {
            // Time stops: the watch held high, a clock glyph turning behind her (frames 0..3 in order).
            cairo_save(cr);
            FaceLeft(cr, 80);
            ClockGlyph(cr, 40, 34, 30, frame * kPi / 2, 1);
            cairo_restore(cr);
            p.ua_n = 160;
            p.fa_n = 175;
            p.sword_hand = 0;
            p.ua_f = -20;
            p.fa_f = 40;
            p.flow = -20 + frame * 5;
            p.flow_wave = frame;
            PaintPosed(cr, 80, p, o);
            // Taken from the finished pose, so the watch stays in her raised hand if the arm
            // angles change. Returning here skips the shared ending, which would hang a second
            // watch at her hip.
            const FigurePoints fp = Locate(p, o);
            PathEllipse(cr, 80 - fp.hand_near_x, fp.hand_near_y - 3, 4, 4);
            FillOutline(cr, Hex(0xf4e8b0), Hex(0x6a5a20), 1.2);
            Glow(cr, 80 - fp.hand_near_x, fp.hand_near_y - 3, 8, Hex(0xfff0a0), 0.3, 0.7);
            return;
        }
        case BOSS_SHEET_EFFECT: {
            // 120 x 120 beside her: silver streaks of a throw leaving her hand.
            cairo_save(cr);
            FaceLeft(cr, 120);
            const double reach = 30 + step * 20;
            const double fade = step == 3 ? 0.4 : 1.0;
            for (int i = -1; i <= 1; ++i) {
                // The gradient spans exactly the streak's length, clear at the hand and brightest
                // at the tip. Reach grows 30, 50, 70, 90, and the last step fades to 0.4.
                cairo_pattern_t* g = cairo_pattern_create_linear(50, 0, 50 + reach, 0);
                cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 0.8, 1, 0);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, fade);
                cairo_set_source(cr, g);
                // The rows lie 8 minus step apart, so the outer streaks close in on the middle
                // one, from 8 pixels to 5.
                PathEllipse(cr, 50 + reach / 2, 52 + i * 8 - i * step, reach / 2, 1.8);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            Glow(cr, 52, 52, 18 - step * 3, Hex(0xb8d0ff), 0.25, fade);
            cairo_restore(cr);
            return;
        }
        case BOSS_SHEET_MISSILE: {
            // A thin silver knife pointing right (the game turns it along its heading).
            cairo_new_path(cr);
            // Not mirrored, unlike the figure, since the heading is counted from pointing right.
            // Frame plays no part, so each frame gets the same knife.
            cairo_move_to(cr, 39, 6);
            cairo_line_to(cr, 16, 3);
            cairo_line_to(cr, 16, 9);
            cairo_close_path(cr);
            FillOutline(cr, Hex(0xf0f4ff), Hex(0x4a5060), 1);
            cairo_move_to(cr, 17, 6);
            cairo_line_to(cr, 37, 6);
            SetColour(cr, Hex(0xb0c0d8));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            PathRoundRect(cr, 13, 1.5, 3, 9, 1);
            FillAuto(cr, Hex(0xd0d4e0), 1);
            PathRoundRect(cr, 3, 4, 10, 4, 2);
            FillAuto(cr, Hex(0x2a2a34), 1);
            PathEllipse(cr, 3, 6, 2.2, 2.2);
            FillOutline(cr, Hex(0xe0e4f0), Hex(0x4a5060), 1);
            return;
        }
        default:
            return;
    }
    // The watch goes on after the figure to lie over her coat, and both calls need the same final
    // pose.
    PaintPosed(cr, 80, p, o);
    Watch(cr, p, o);
}

void PaintBoss2Bust(cairo_t* cr, double x, double y, double scale) {
    // Uses the charge sheet's near arm and knife angles, on a pose placed around x = 0 for
    // PaintBust to position.
    Pose p = Base(0, 29);
    p.ua_n = 60;
    p.fa_n = 150;
    p.sword = 160;
    PaintBust(cr, p, KnifeThrower(), x, y, scale, true);
}
