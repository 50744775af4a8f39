// A jointed figure drawn from a pose: the heroine and the five bosses are all painted through it,
// each with an outfit of its own. Figures are posed facing right (x forward, y down); the sheet
// painters mirror the canvas so the finished frames face left, as the game expects.
//
// Angles are in degrees, measured from straight down and growing towards the front:
// 0 hangs down, 90 points forward, 180 points up, -90 points backward.
#pragma once

#include "draw.h"

enum HairStyle : int { HAIR_PONYTAIL = 0, HAIR_SHORT = 1, HAIR_LONG = 2, HAIR_BALD = 3, HAIR_BOB = 4 };
enum Weapon : int {
    WEAPON_NONE = 0,
    WEAPON_SWORD = 1,   // long straight blade
    WEAPON_KATANA = 2,  // long slightly curved blade
    WEAPON_KNIFE = 3,   // short throwing knife
    WEAPON_SABRE = 4,   // medium blade
    WEAPON_GUN = 5,     // long rifle
};

struct Outfit {
    Colour skin = Hex(0xf6d9c4);
    Colour hair = Hex(0xe8ecf4);
    Colour eyes = Hex(0x3a5fc0);
    Colour coat = Hex(0x3050a8);
    Colour trim = Hex(0xd8c07a);
    Colour legs = Hex(0x2c2f45);
    Colour boots = Hex(0x3a2e3a);
    Colour scarf = Hex(0xd8383a);
    Colour blade = Hex(0xdff6ff);
    Colour blade_edge = Hex(0x8fe8ff);
    Colour hilt = Hex(0x5a3c2a);
    int hair_style = HAIR_PONYTAIL;
    int weapon = WEAPON_SWORD;
    bool has_scarf = true;
    bool coat_tails = true;  // a coat or skirt flaring below the hips
    bool cape = false;
    bool buckler = false;  // a small round shield on the far arm
    bool wings = false;
    Colour wing = Hex(0xfff4d0);
    bool beard = false;
    bool armour = false;      // plates on shoulders and shins
    bool ghost = false;       // legs fade into mist
    double bulk = 1.0;        // width of the body (1 slim, 1.7 a brute)
    double size = 1.0;        // overall scale
    double head_scale = 1.0;  // a bigger head for heavier builds
    double blade_len = 31;
};

struct Pose {
    double x = 40, y = 46;                               // hip centre in frame pixels
    double lean = 0;                                     // spine from vertical, positive leans forward
    double head = 0;                                     // head tilt
    double ua_n = 10, fa_n = 30, ua_f = -10, fa_f = 10;  // upper arm and forearm, near and far
    double th_n = 5, sh_n = 0, th_f = -5, sh_f = -5;     // thigh and shin, near and far
    double sword = 120;                                  // blade direction
    int sword_hand = 1;                                  // 0 none, 1 near hand, 2 far hand
    double flow = -60;                                   // direction the hair and scarf trail in
    double flow_wave = 0;                                // phase of the ripple along hair and scarf
    bool eyes_shut = false;
    double rot = 0;        // whole body turned about the hips (spins, dives)
    double wing_beat = 0;  // -1..1 for winged figures
};

// Where the main joints of a posed figure land (frame pixels, before any whole-body rotation).
struct FigurePoints {
    double head_x, head_y, head_r;
    double neck_x, neck_y;
    double hip_x, hip_y;
    double hand_near_x, hand_near_y, hand_far_x, hand_far_y;
};
FigurePoints Locate(const Pose& pose, const Outfit& outfit);

// Draws the figure; a blade of zero length hides the weapon.
void DrawFigure(cairo_t* cr, const Pose& pose, const Outfit& outfit);
// Where the hand holding the weapon ends up, and where the blade tip is (frame pixels).
void WeaponPoints(const Pose& pose, const Outfit& outfit, double* hand_x, double* hand_y, double* tip_x,
                  double* tip_y);
// Mirrors the canvas so a figure posed facing right comes out facing left in a frame `w` wide.
void FaceLeft(cairo_t* cr, double w);
// Linear blend of two poses (booleans and the hand come from `a`).
Pose Blend(const Pose& a, const Pose& b, double t);
