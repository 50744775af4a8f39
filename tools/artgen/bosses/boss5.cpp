// Fifth boss: a winged gunner in gold and white, always in the air, with a long rifle whose
// shots are bright orbs. All her frames are 100 x 100 and centred: she never stands.
#include <cmath>

#include "../painters.h"
#include "boss_common.h"

namespace {

Outfit Rovena() {
    Outfit o;
    o.size = 1.12;
    o.skin = Hex(0xf8e0cc);
    o.hair = Hex(0xffe090);
    o.eyes = Hex(0x3a9ad8);
    o.coat = Hex(0xf4f0e6);
    o.trim = Hex(0xd8a830);
    o.legs = Hex(0xe8e2d4);
    o.boots = Hex(0xc89a30);
    o.scarf = Hex(0xd8a830);
    o.hilt = Hex(0x8a6a3a);
    o.hair_style = HAIR_LONG;
    o.weapon = WEAPON_GUN;
    o.wings = true;
    o.wing = Hex(0xfff6dc);
    o.has_scarf = false;
    o.blade_len = 24;
    return o;
}

Pose Hover(int step) {
    Pose p;
    p.x = 50;
    p.y = 60 + std::sin(step * kPi / 2) * 1.5;
    p.lean = 6;
    p.th_n = 20;
    p.sh_n = 5;
    p.th_f = 5;
    p.sh_f = -15;
    p.ua_n = 30;
    p.fa_n = 80;
    p.ua_f = 10;
    p.fa_f = 60;
    p.sword = 95;
    p.flow = -40;
    p.flow_wave = step;
    p.wing_beat = std::cos(step * kPi / 2);
    return p;
}

}  // namespace

void PaintBoss5(cairo_t* cr, int frame, int sheet) {
    const Outfit o = Rovena();
    const int step = 3 - frame;
    Pose p = Hover(step);
    switch (sheet) {
        case BOSS_SHEET_IDLE:
            break;
        case BOSS_SHEET_DAMAGE:
            p.lean = -25;
            p.head = -18;
            p.ua_n = -50;
            p.fa_n = -30;
            p.sword = -100;
            p.eyes_shut = true;
            break;
        case BOSS_SHEET_CHARGE:
            // Rifle raised, a golden halo gathering behind her.
            Glow(cr, 50, 46, 44 + step * 2, Hex(0xffd060), 0.1, 0.55);
            cairo_new_path(cr);
            cairo_arc(cr, 50, 46, 34 + step * 3, 0, 2 * kPi);
            SetColour(cr, Hex(0xfff0b0, 0.7));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            p.ua_n = 150;
            p.fa_n = 170;
            p.sword = 175;
            p.lean = -4;
            break;
        case BOSS_SHEET_DASH:
            // Rising: body upright, wings sweeping down hard.
            p.lean = -5;
            p.th_n = 5;
            p.sh_n = 0;
            p.th_f = -5;
            p.sh_f = -10;
            p.ua_n = -10;
            p.fa_n = 20;
            p.sword = 10;
            p.flow = 10;
            p.wing_beat = -0.8 + 0.6 * std::cos(step * kPi / 2);
            break;
        case BOSS_SHEET_JUMP:
            // Level flight: stretched out along the direction of travel.
            p.lean = 62;
            p.head = -40;
            p.y = 58;
            p.th_n = -40;
            p.sh_n = -60;
            p.th_f = -55;
            p.sh_f = -70;
            p.ua_n = 90;
            p.fa_n = 95;
            p.sword = 95;
            p.flow = -100;
            break;
        case BOSS_SHEET_ATTACK:
        case BOSS_SHEET_ATTACK2: {
            // Shooting from low on the screen (rifle level) or from high up (aimed steeply down),
            // with recoil and a muzzle flash in the first frames.
            const double aim = sheet == BOSS_SHEET_ATTACK ? 85 : 40;
            p.ua_n = aim - 20;
            p.fa_n = aim;
            p.ua_f = aim - 30;
            p.fa_f = aim - 5;
            p.sword = aim;
            p.lean = (step == 1 ? -6 : 4);
            PaintPosed(cr, 100, p, o);
            if (step <= 1) {
                double hx, hy, tx, ty;
                WeaponPoints(p, o, &hx, &hy, &tx, &ty);
                Glow(cr, 100 - tx, ty, step == 0 ? 14 : 9, Hex(0xffe070), 0.3, 1);
            }
            return;
        }
        case BOSS_SHEET_MISSILE:
            // An energy orb, added to the screen: white core, golden rim.
            Glow(cr, 20, 20, 20, Hex(0xffc040), 0.25, 1);
            PathEllipse(cr, 20, 20, 7, 7);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
            return;
        default:
            return;
    }
    PaintPosed(cr, 100, p, o);
}

void PaintBoss5Bust(cairo_t* cr, double x, double y, double scale) {
    Pose p = Hover(0);
    p.ua_n = 20;
    p.fa_n = 160;
    p.sword = 170;
    PaintBust(cr, p, Rovena(), x, y, scale, true);
}
