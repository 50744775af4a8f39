// The heroine: a young swordswoman with a silver ponytail, a deep-blue coat and a red scarf.
// Every motion sheet is posed here. Sheets are shown from the rightmost frame to the leftmost,
// so `step` below counts in the order the player sees the frames.
#include <cmath>

#include "figure.h"
#include "painters.h"

namespace {

// She wears the defaults of Outfit unchanged, so editing a default colour, flag or size in
// figure.h restyles every motion sheet as well as the bust and the title figure.
Outfit HeroineOutfit() {
    return Outfit{};
}

struct SheetShape {
    int frames;
    double w, h;
    double floor;  // row the soles rest on when she stands
};

// PaintHeroine indexes this table directly with the sheet number, so the rows must stay in the
// order of HeroineSheet: rows 4 to 8 are the ground strikes and rows 9 to 13 the air strikes.
// Strike rows need exactly four frames, because kStrikes holds four entries per motion.
constexpr SheetShape kShapes[] = {
    {4, 80, 80, 75},    // stand
    {6, 80, 80, 75},    // walk
    {4, 80, 80, 75},    // dash
    {4, 100, 100, 85},  // air
    {4, 100, 80, 75},  {4, 100, 80, 75},  {4, 100, 80, 75},  {4, 100, 80, 75},
    {4, 100, 80, 75},  {4, 100, 100, 85}, {4, 100, 100, 85}, {4, 100, 100, 85},
    {4, 100, 100, 85}, {4, 100, 100, 85}, {4, 100, 110, 90},  // rising slash
    {4, 100, 110, 90},                                        // plunging slash
    {4, 100, 80, 75},                                         // dash slash
    {6, 100, 80, 75},                                         // spinning slash
    {4, 80, 80, 75},                                          // hurt
};
// This catches a missing or extra row, but not two rows that have changed places.
static_assert(sizeof kShapes / sizeof kShapes[0] == HEROINE_HURT + 1, "one shape per heroine sheet");

// Hip height for a standing pose whose soles rest on `floor`.
double HipOver(double floor) {
    // The hips sit 29 pixels above the soles. A floor of 75 gives 46, which is also the default y
    // of a Pose.
    return floor - 29;
}

// This is the base that most motions start from and then partly overwrite, so a field a motion
// leaves alone keeps its guard value, and a change here shows up in all of them. As y grows
// downwards, adding 1.5 sinks the hips slightly into the bent knees.
Pose Guard(double cx, double floor) {
    Pose p;
    p.x = cx - 2;
    p.y = HipOver(floor) + 1.5;
    p.lean = 8;
    p.head = -4;
    p.ua_n = 25;
    p.fa_n = 85;
    p.ua_f = -15;
    p.fa_f = 20;
    p.th_n = 22;
    p.sh_n = 2;
    p.th_f = -16;
    p.sh_f = -10;
    p.sword = 122;
    p.flow = -70;
    return p;
}

// Speed lines trailing behind a fast motion (drawn in the right-facing frame).
void SpeedLines(cairo_t* cr, double x, double y, double len, int count, double alpha, int seed) {
    // The seed decides the scatter, so callers animate the lines by passing a different seed for
    // each frame. The draws below happen in a fixed order; adding or moving one changes every line
    // after it.
    Rng rng(static_cast<uint64_t>(seed) + 17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double yy = y + rng.Range(-22, 22);
        const double l = len * rng.Range(0.5, 1.0);
        const double xx = x - rng.Range(0, 10);
        // The gradient fades from white at the leading end to clear at the tail. Both y values are
        // 0 because a linear gradient varies only along its axis, and this one is horizontal.
        cairo_pattern_t* g = cairo_pattern_create_linear(xx, 0, xx - l, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.9, 1, 0);
        cairo_set_source(cr, g);
        cairo_set_line_width(cr, rng.Range(1.0, 2.2));
        cairo_move_to(cr, xx, yy);
        cairo_line_to(cr, xx - l, yy);
        cairo_stroke(cr);
        // The context holds its own reference to the pattern, so dropping ours here frees nothing
        // still in use.
        cairo_pattern_destroy(g);
    }
}

// A pale blur along the blade's path, between two blade directions.
void BladeSmear(cairo_t* cr, const Pose& pose, const Outfit& o, double from, double to, double alpha) {
    // Only the hand position and the blade length are taken from the pose. The direction the blade
    // points in is ignored, since the sweep is given by `from` and `to`.
    double hx, hy, tx, ty;
    WeaponPoints(pose, o, &hx, &hy, &tx, &ty);
    const double len = std::hypot(tx - hx, ty - hy);
    cairo_new_path(cr);
    // Taking the angle from 90 converts it and reverses its sense. A cut from 150 to 80 becomes
    // -60 to 10 degrees, which grows and takes the second branch; a rising cut from 40 to 165
    // becomes 50 to -75, which shrinks and takes the first.
    const double a0 = Rad(90 - from), a1 = Rad(90 - to);
    // Our angles run from straight down towards the front; cairo's from +x clockwise.
    if (a1 < a0) {
        // The arc call must match the direction of travel, because the other one would go the long
        // way round the circle. The inner arc is walked backwards so that the two arcs enclose a
        // ring segment, with cairo adding the straight edge between them.
        cairo_arc_negative(cr, hx, hy, len, a0, a1);
        cairo_arc(cr, hx, hy, len * 0.45, a1, a0);
    } else {
        cairo_arc(cr, hx, hy, len, a0, a1);
        cairo_arc_negative(cr, hx, hy, len * 0.45, a1, a0);
    }
    cairo_close_path(cr);
    // The radii match the two arcs, so the smear is clear at its inner edge and strongest where
    // the blade tip passes.
    cairo_pattern_t* g = cairo_pattern_create_radial(hx, hy, len * 0.45, hx, hy, len);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.8, 0.97, 1, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

Pose StandPose(int step, const SheetShape& sh) {
    Pose p = Guard(sh.w / 2, sh.floor);
    // Quarter turns give 0, 1, 0 and -1 over the four frames, so the last frame leads back into
    // the first without a jump.
    const double breath = std::sin(step * kPi / 2);
    p.y += 0.6 * breath;
    p.fa_n += 2 * breath;
    p.sword += 2 * breath;
    p.flow = -68 + 6 * breath;
    p.flow_wave = step * kPi / 2;
    return p;
}

Pose WalkPose(int step, const SheetShape& sh) {
    const double ph = step * 2 * kPi / 6;
    Pose p;
    p.x = sh.w / 2;
    p.lean = 12;
    // The hips ride highest as the legs pass each other and sink as they spread: with the floor at
    // 75, y is 45.5 at step 0 and 46.25 at step 1.
    p.y = HipOver(sh.floor) + 1 - 1.5 * std::fabs(std::cos(ph));
    const double swing = 28 * std::sin(ph);
    p.th_n = swing;
    p.th_f = -swing;
    // The extra knee bend applies only while that thigh is swinging forward, which is when the
    // cosine is positive for the near leg and negative for the far one. At step 0 the near shin is
    // at -38 and the far one at -8.
    p.sh_n = swing - 8 - 30 * std::max(0.0, std::cos(ph));
    p.sh_f = -swing - 8 - 30 * std::max(0.0, -std::cos(ph));
    // Each arm swings against the leg on its own side, and the forearm is set relative to the
    // upper arm so the elbow stays bent by a constant angle.
    p.ua_n = -swing * 0.6 + 5;
    p.fa_n = p.ua_n + 35;
    p.ua_f = swing * 0.7;
    p.fa_f = p.ua_f + 30;
    p.sword = -70 + swing * 0.3;
    p.flow = -75 + 8 * std::sin(ph * 2);
    p.flow_wave = ph;
    return p;
}

Pose DashPose(int step, const SheetShape& sh) {
    const double ph = step * 2 * kPi / 4;
    Pose p;
    p.x = sh.w / 2 + 2;
    p.lean = 38;
    p.head = -22;
    p.y = HipOver(sh.floor) + 4 - 1.5 * std::fabs(std::sin(ph));
    const double swing = 42 * std::sin(ph);
    // Both thighs swing about 20 degrees forward rather than about the vertical, to suit the deep
    // lean. At step 1 they stand at 62 and -22.
    p.th_n = 20 + swing;
    p.th_f = 20 - swing;
    p.sh_n = p.th_n - 35 - 25 * std::max(0.0, std::cos(ph));
    p.sh_f = p.th_f - 35 - 25 * std::max(0.0, -std::cos(ph));
    p.ua_n = -55;
    p.fa_n = -35;
    p.ua_f = -30;
    p.fa_f = 10;
    p.sword = -95;
    p.flow = -92;
    p.flow_wave = ph;
    return p;
}

Pose AirPose(int step, const SheetShape& sh) {
    const double ph = step * 2 * kPi / 4;
    Pose p;
    p.x = sh.w / 2;
    // In the air there are no soles to rest on the floor, so the hips are placed from the frame
    // height: 54 in a frame 100 high.
    p.y = sh.h / 2 + 4;
    p.lean = 14;
    p.head = -6;
    p.th_n = 75;
    p.sh_n = -15;
    p.th_f = 35;
    p.sh_f = -45;
    p.ua_n = 50 + 6 * std::sin(ph);
    p.fa_n = 110;
    p.ua_f = -40;
    p.fa_f = -10;
    p.sword = 150;
    p.flow = -122 + 10 * std::sin(ph);
    p.flow_wave = ph;
    return p;
}

// The five strikes of the chain, as blade sweeps from wind-up to follow-through: each row is the
// blade angle, the near upper arm and forearm, the lean and a forward step of the hips.
struct Strike {
    double sword[4], ua[4], fa[4], lean[4], step[4];
    double smear_from, smear_to;
};
// Frames are looked up and never blended, so the first cut can go from -150, the same direction as
// 210, to 150 over the top without unwrapping the angle.
constexpr Strike kStrikes[5] = {
    // Diagonal down-cut from over the shoulder.
    {{-150, 150, 80, 45}, {-160, 150, 70, 40}, {-120, 150, 90, 60}, {-5, 10, 28, 24}, {-2, 2, 6, 5}, 150, 50},
    // Rising cut from low in front.
    {{45, 100, 165, 175}, {35, 75, 140, 160}, {55, 100, 170, 175}, {25, 15, 0, -5}, {2, 4, 5, 5}, 40, 170},
    // Horizontal sweep from behind.
    {{-95, 25, 95, 105}, {-60, 40, 75, 80}, {-40, 60, 95, 105}, {0, 15, 20, 15}, {-3, 2, 6, 6}, -60, 110},
    // Thrust.
    {{95, 92, 90, 90}, {-30, 40, 80, 85}, {40, 80, 90, 90}, {0, 15, 24, 20}, {-4, 2, 10, 9}, 90, 90},
    // Overhead finisher.
    {{180, 170, 70, 40}, {170, 165, 60, 40}, {180, 175, 80, 55}, {-12, -8, 35, 32}, {-2, 0, 8, 7}, 175, 35},
};

Pose StrikePose(int strike, int step, double cx, double floor, bool airborne) {
    const Strike& s = kStrikes[strike];
    Pose p = Guard(cx, floor);
    p.x = cx - 4 + s.step[step];
    p.sword = s.sword[step];
    p.ua_n = s.ua[step];
    p.fa_n = s.fa[step];
    p.lean = s.lean[step];
    // The far arm follows the lean as a counterweight: a lean of 28 brings it from -20 to 8.
    p.ua_f = -20 + s.lean[step];
    p.fa_f = 10;
    p.flow = -80 - s.lean[step] * 0.5;
    p.flow_wave = step;
    if (step >= 2) {
        p.th_n = 38;
        p.sh_n = 8;
        p.th_f = -28;
        p.sh_f = -30;
        p.y += 3;
    }
    // The finisher adds to the lunge above, so its hips drop by 6 in all and the near leg reaches
    // further forward.
    if (strike == 4 && step >= 2) {
        p.y += 3;
        p.th_n = 55;
        p.sh_n = -5;
    }
    // This has to come last. It replaces the lunge legs and sets y outright, discarding the drops
    // added above, so every air strike keeps its hips at 48 for a floor of 85.
    if (airborne) {
        p.y = floor - 40 + 3;
        p.th_n = 55;
        p.sh_n = -5;
        p.th_f = 10;
        p.sh_f = -50;
        p.flow = -120;
    }
    return p;
}

void DrawStrike(cairo_t* cr, int strike, int step, const SheetShape& sh, bool airborne) {
    const Outfit o = HeroineOutfit();
    Pose p = StrikePose(strike, step, sh.w / 2, sh.floor, airborne);
    // Step 2 is the moment of impact, and its effect is painted before the figure so that she
    // covers it.
    if (step == 2) {
        const Strike& s = kStrikes[strike];
        // A thrust moves along its own line, and its sweep from 90 to 90 would enclose nothing, so
        // it gets speed lines instead.
        if (strike == 3) {
            SpeedLines(cr, p.x + 40, p.y - 8, 30, 4, 0.5, strike);
        } else {
            // The smear ends at the blade angle of this very frame, which keeps its leading edge
            // on the drawn blade.
            BladeSmear(cr, p, o, s.smear_from, s.sword[2], 0.55);
        }
    }
    DrawFigure(cr, p, o);
}

Pose RisingPose(int step, const SheetShape& sh) {
    // Crouch, launch with the blade sweeping up, stretched upward, tucked at the top.
    Pose p = Guard(sh.w / 2, sh.floor);
    // Each branch offsets the guard pose, not the previous step. With the floor at 90 the hips go
    // through 67.5, 52.5, 40.5 and 36.5.
    if (step == 0) {
        p.y += 5;
        p.lean = 30;
        p.th_n = 60;
        p.sh_n = -10;
        p.th_f = -10;
        p.sh_f = -45;
        p.ua_n = 30;
        p.fa_n = 40;
        p.sword = -40;
    } else if (step == 1) {
        p.y -= 10;
        p.lean = 5;
        p.th_n = 20;
        p.sh_n = 5;
        p.th_f = -10;
        p.sh_f = -30;
        p.ua_n = 120;
        p.fa_n = 150;
        p.sword = 150;
    } else if (step == 2) {
        p.y -= 22;
        p.lean = -8;
        p.head = -15;
        p.th_n = 8;
        p.sh_n = 0;
        p.th_f = -8;
        p.sh_f = -20;
        p.ua_n = 165;
        p.fa_n = 172;
        p.ua_f = -30;
        p.sword = 178;
        p.flow = -10;
    } else {
        p.y -= 26;
        p.lean = 10;
        p.th_n = 70;
        p.sh_n = -20;
        p.th_f = 40;
        p.sh_f = -40;
        p.ua_n = 150;
        p.fa_n = 120;
        p.sword = 95;
        p.flow = -20;
    }
    return p;
}

Pose PlungePose(int step, const SheetShape& sh) {
    Pose p = Guard(sh.w / 2, sh.floor);
    p.y = sh.h / 2 + 2;
    p.flow = -150;
    if (step == 0) {
        p.lean = 0;
        p.th_n = 70;
        p.sh_n = -20;
        p.th_f = 35;
        p.sh_f = -40;
        p.ua_n = 170;
        p.fa_n = 175;
        p.sword = 175;
    } else {
        // Diving head-first along the blade, which points down and forward.
        p.lean = 35 + step * 8;
        // Lean and whole-body rotation both grow with the step, from 43 and 26 at step 1 to 59 and
        // 38 at step 3, so the dive steepens.
        p.rot = 20 + step * 6;
        p.th_n = 30;
        p.sh_n = 10;
        p.th_f = 5;
        p.sh_f = -10;
        p.ua_n = 60;
        p.fa_n = 40;
        p.ua_f = 50;
        p.fa_f = 40;
        p.sword = 5;
        p.flow = -175;
    }
    p.flow_wave = step;
    return p;
}

Pose DashSlashPose(int step, const SheetShape& sh) {
    // Only the hip position, head tilt, flow and ripple survive from the dash; the lean, arms,
    // legs and blade are all replaced below.
    Pose p = DashPose(step, sh);
    p.lean = 40;
    p.ua_n = 85;
    p.fa_n = 92;
    p.sword = 92;
    p.ua_f = -85;
    p.fa_f = -90;
    p.th_n = 55;
    p.sh_n = 20;
    p.th_f = -55;
    p.sh_f = -70;
    p.y += 4;
    return p;
}

Pose SpinPose(int step, const SheetShape& sh) {
    Pose p = Guard(sh.w / 2, sh.floor);
    // Six steps of 60 degrees make a full turn, running from 90 to 390 without wrapping. The upper
    // arm trails the blade by 20 degrees.
    const double a = 90 + step * 60.0;
    p.sword = a;
    p.ua_n = a - 20;
    p.fa_n = a;
    p.lean = 12;
    p.th_n = 35;
    p.sh_n = 5;
    p.th_f = -30;
    p.sh_f = -25;
    p.y += 3;
    p.flow = -90 + step * 30;
    p.flow_wave = step;
    return p;
}

Pose HurtPose(int step, const SheetShape& sh) {
    Pose p = Guard(sh.w / 2, sh.floor);
    // The recoil takes the values 0, 1, 2 and 1.5: it builds to step 2, then eases. The lean
    // follows as -12, -19, -26 and -22.5.
    const double k = step < 2 ? step / 1.0 : 2 - (step - 2) * 0.5;
    p.x += 2 - k * 2;
    p.lean = -12 - 7 * k;
    p.head = -4;
    p.ua_n = -60 - 10 * k;
    p.fa_n = -30;
    p.ua_f = 60;
    p.fa_f = 100;
    p.th_n = 25;
    p.sh_n = 0;
    p.th_f = -20;
    p.sh_f = -15;
    p.sword = -140;
    p.eyes_shut = true;
    p.flow = 40;
    p.flow_wave = step;
    return p;
}

}  // namespace

void PaintHeroine(cairo_t* cr, int frame, int sheet) {
    const SheetShape& sh = kShapes[sheet];
    const int step = sh.frames - 1 - frame;  // the rightmost frame is shown first
    const Outfit o = HeroineOutfit();
    // The mirroring must come before any drawing, so that effects and figure are flipped together
    // and the poses can go on assuming she faces right.
    FaceLeft(cr, sh.w);
    // DrawStrike paints the figure itself, so both strike ranges return before the shared
    // DrawFigure at the end.
    if (sheet >= HEROINE_COMBO1 && sheet < HEROINE_COMBO1 + 5) {
        DrawStrike(cr, sheet - HEROINE_COMBO1, step, sh, false);
        return;
    }
    if (sheet >= HEROINE_AIR_COMBO1 && sheet < HEROINE_AIR_COMBO1 + 5) {
        DrawStrike(cr, sheet - HEROINE_AIR_COMBO1, step, sh, true);
        return;
    }
    Pose p;
    switch (sheet) {
        case HEROINE_STAND:
            p = StandPose(step, sh);
            break;
        case HEROINE_WALK:
            p = WalkPose(step, sh);
            break;
        case HEROINE_DASH:
            p = DashPose(step, sh);
            SpeedLines(cr, p.x - 10, p.y - 10, 26, 5, 0.55, step);
            break;
        case HEROINE_AIR:
            p = AirPose(step, sh);
            break;
        case HEROINE_RISING:
            p = RisingPose(step, sh);
            // The launch smears from -30 to 150 and the stretch from 120 to 178; the crouch and
            // the tuck have no smear.
            if (step == 1 || step == 2) BladeSmear(cr, p, o, step == 1 ? -30 : 120, p.sword, 0.5);
            break;
        case HEROINE_PLUNGE:
            p = PlungePose(step, sh);
            if (step > 0) SpeedLines(cr, p.x - 4, p.y - 10, 30, 4, 0.45, step + 9);
            break;
        case HEROINE_DASH_SLASH:
            p = DashSlashPose(step, sh);
            SpeedLines(cr, p.x - 8, p.y - 8, 40, 7, 0.7, step + 3);
            break;
        case HEROINE_SPIN:
            p = SpinPose(step, sh);
            // A trail of 70 degrees is longer than the 60 between frames, so successive smears
            // overlap.
            BladeSmear(cr, p, o, p.sword - 70, p.sword, 0.45);
            break;
        default:
            p = HurtPose(step, sh);
            break;
    }
    DrawFigure(cr, p, o);
}

void PaintHeroineBust(cairo_t* cr, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The hips are then moved to the origin, which makes (x, y) the hip joint and the centre of
    // scaling. FaceLeft is not called, so she looks to the right.
    Pose p = Guard(0, 29);
    p.x = 0;
    p.y = 0;
    p.head = 6;
    p.flow = -40;
    DrawFigure(cr, p, HeroineOutfit());
    cairo_restore(cr);
}

void PaintHeroineHero(cairo_t* cr, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Sword swept low behind her, free hand forward, a wide stance, scarf and ponytail streaming.
    Pose p = Guard(0, 29);
    p.x = 0;
    p.y = 0;
    p.lean = 8;
    p.head = 4;
    p.ua_n = -40;
    p.fa_n = -25;
    p.ua_f = 55;
    p.fa_f = 95;
    p.sword = -62;
    p.th_n = 32;
    p.sh_n = 12;
    p.th_f = -28;
    p.sh_f = -12;
    p.flow = -95;
    p.flow_wave = 1.2;
    DrawFigure(cr, p, HeroineOutfit());
    cairo_restore(cr);
}
