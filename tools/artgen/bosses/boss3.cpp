// Third boss: a duelling swordswoman in crimson with a buckler and a cape. She guards behind the
// buckler, answers with wide slashes and flies a star whose legs burn.
#include <cmath>

#include "../painters.h"
#include "boss_common.h"

namespace {

// Turns a sheet id and frame number into one picture of this boss, drawn with cairo. A branch
// adjusts the common stance, or replaces it, and most then break to a shared ending that paints
// the figure 80 wide. The wide slash paints itself at 100 and returns, and the crescent effect
// draws no figure at all. Flames go down before the figure so that they stay behind her.
Outfit Duellist() {
    Outfit o;
    o.size = 1.08;
    o.skin = Hex(0xf4d4bc);
    o.hair = Hex(0xd83a3a);
    o.eyes = Hex(0xe8a020);
    o.coat = Hex(0xb0202e);
    o.trim = Hex(0xe8c060);
    o.legs = Hex(0x3a2024);
    o.boots = Hex(0x5a2a22);
    o.scarf = Hex(0x8a1420);
    o.blade = Hex(0xfff4f0);
    o.blade_edge = Hex(0xffb0a0);
    o.hilt = Hex(0x4a2418);
    o.hair_style = HAIR_SHORT;
    o.weapon = WEAPON_SABRE;
    o.has_scarf = false;
    o.cape = true;
    o.buckler = true;
    o.blade_len = 30;
    return o;
}

// The 1.08 repeats the outfit's size and has to change with it, or the hip height no longer suits
// her legs. Callers choose centre and floor to match their frame.
Pose Base(double cx, double floor) {
    Pose p;
    p.x = cx;
    p.y = StandHip(floor, 1.08);
    p.lean = 6;
    p.ua_n = 30;
    p.fa_n = 80;
    p.ua_f = 40;
    p.fa_f = 70;
    p.th_n = 24;
    p.sh_n = 4;
    p.th_f = -18;
    p.sh_f = -12;
    p.sword = 140;
    p.flow = -60;
    return p;
}

// Shared by both guard sheets. It starts from a fresh stance at 40, 80, so the result replaces the
// caller's pose entirely and suits only frames 80 wide. Over k = 0 to 3 she leans from 12 to 15
// while the flow angle eases from -70 to -58.
Pose GuardPose(int k) {
    Pose p = Base(40, 80);
    p.ua_f = 75;
    p.fa_f = 110;  // buckler raised in front of her face
    p.ua_n = 10;
    p.fa_n = 60;
    p.sword = 80;
    p.lean = 12 + k;
    p.y += 2;
    p.flow = -70 + 4 * k;
    p.flow_wave = k;
    return p;
}

}  // namespace

// Frame must be 0 to 3, because the slash indexes tables of four by step. Step counts the other
// way, so frame 3 opens a movement; dash and the first guard follow frame instead.
void PaintBoss3(cairo_t* cr, int frame, int sheet) {
    const Outfit o = Duellist();
    const int step = 3 - frame;
    Pose p = Base(40, 80);
    switch (sheet) {
        case BOSS_SHEET_IDLE: {
            const double b = std::sin(step * kPi / 2);
            p.y += 0.6 * b;
            p.sword = 140 + 4 * b;
            p.flow_wave = step;
            break;
        }
        case BOSS_SHEET_DAMAGE:
            p.lean = -20;
            p.head = -15;
            p.ua_n = -50;
            p.fa_n = -20;
            p.sword = -130;
            p.eyes_shut = true;
            break;
        case BOSS_SHEET_CHARGE: {
            cairo_save(cr);
            FaceLeft(cr, 80);
            Flames(cr, 40, 80, 56, 44 + step * 5, Hex(0xff5a2a), step * 1.4, 5);
            cairo_restore(cr);
            p.ua_n = 150;
            p.fa_n = 170;
            p.sword = 178;
            p.lean = 0;
            p.flow = -20;
            p.flow_wave = step;
            break;
        }
        case BOSS_SHEET_DASH:
            p.lean = 32;
            p.head = -18;
            // The thighs swing 30 either way around 10, in opposition: near 10, 40, 10, -20
            // against far 10, -20, 10, 40. The shins trail by 35, so they are worked out
            // afterwards.
            p.th_n = 30 * std::sin(frame * kPi / 2) + 10;
            p.th_f = 10 - 30 * std::sin(frame * kPi / 2);
            p.sh_n = p.th_n - 35;
            p.sh_f = p.th_f - 35;
            p.ua_n = -50;
            p.fa_n = -20;
            p.sword = -80;
            p.flow = -95;
            p.flow_wave = frame;
            break;
        case BOSS_SHEET_GUARD:
            p = GuardPose(frame);
            break;
        case BOSS_SHEET_GUARD_ALT:
            // Runs the guard in the opposite frame order. The fixed lean must come after the call,
            // which would overwrite it, and the extra 2 makes her 4 lower than her normal stance.
            p = GuardPose(step);
            p.lean = 20;
            p.y += 2;
            break;
        case BOSS_SHEET_ATTACK: {
            // 100 x 100, lifted by 10: a wide slash from behind to low in front.
            constexpr double kSword[4] = {-120, 180, 95, 60};
            constexpr double kUa[4] = {-110, 160, 80, 50};
            // Starts again from a stance for the larger frame, so this has to precede every other
            // change to the pose.
            p = Base(50, 100);
            // The blade goes from behind (-120) to overhead (180), level ahead (95) and low (60).
            // From step 2 she lunges, with more lean and the near thigh further forward.
            p.sword = kSword[step];
            p.ua_n = kUa[step];
            p.fa_n = kUa[step] + 10;
            p.lean = step >= 2 ? 24 : 0;
            p.th_n = step >= 2 ? 40 : 24;
            p.sh_n = step >= 2 ? 10 : 4;
            p.flow_wave = step;
            PaintPosed(cr, 100, p, o);
            return;
        }
        case BOSS_SHEET_ATTACK2:
            // Dash slash: a flat lunge, blade level ahead. The star flight turns this sprite
            // along each leg, so it reads at any angle.
            p.lean = 55;
            p.head = -35;
            p.y += 6;
            p.th_n = 60;
            p.sh_n = 30;
            p.th_f = -60;
            p.sh_f = -75;
            // Arm and blade lie within 2 degrees of 90, which is level ahead, so the blade points
            // along the leg once the sprite is turned.
            p.ua_n = 88;
            p.fa_n = 92;
            p.sword = 92;
            p.ua_f = -100;
            p.fa_f = -100;
            p.flow = -100;
            p.flow_wave = step;
            break;
        case BOSS_SHEET_EFFECT: {
            // 120 x 120: a crimson crescent with a trail of sparks, 80 pixels in front of her.
            cairo_save(cr);
            FaceLeft(cr, 120);
            // The sweep opens by thirds and then holds: from -80 degrees it ends at -25, 30, 85
            // and 85. The last step keeps the full arc and only fades.
            const double reach = std::min(1.0, (step + 1) / 3.0);
            const double fade = step == 3 ? 0.4 : 1.0;
            const double a0 = Rad(-80), a1 = a0 + Rad(165) * reach;
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                cairo_arc(cr, 40, 70, 46, a0, a1);
                // Runs back along a smaller circle centred 10 pixels further behind, which closes
                // the band and makes it thickest in front. A plain arc here would go the long way
                // round.
                cairo_arc_negative(cr, 30, 70, 38 - pass * 5, a1, a0);
                cairo_close_path(cr);
                SetColour(cr, pass == 0 ? Hex(0xff3a2a, 0.75 * fade) : Hex(0xfff0c0, 0.9 * fade));
                cairo_fill(cr);
            }
            // The seed depends on step alone, so repainting a frame gives the same sparks, while
            // each step has its own.
            Rng rng(300 + step);
            for (int i = 0; i < 8; ++i) {
                // Sparks are spread between the arc's current ends, so none runs ahead of the
                // blade. Radius 50 puts them just outside the crescent's edge at 46.
                const double a = a0 + (a1 - a0) * rng.Unit();
                Glow(cr, 40 + 50 * std::cos(a), 70 + 50 * std::sin(a), 4, Hex(0xffa040), 0.3, fade);
            }
            cairo_restore(cr);
            return;
        }
        default:
            return;
    }
    // Reached only by the branches that break, all of them posed for a frame 80 wide.
    PaintPosed(cr, 80, p, o);
}

void PaintBoss3Bust(cairo_t* cr, double x, double y, double scale) {
    Pose p = Base(0, 29);
    p.ua_n = 40;
    p.fa_n = 130;
    p.sword = 170;
    PaintBust(cr, p, Duellist(), x, y, scale, true);
}
