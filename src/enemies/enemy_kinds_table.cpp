// The 93 behaviour kinds, one row each: body, end of life, facing and the phases by age.
#include "enemies/enemy_kinds.h"
#include "world/game_pi.h"

namespace {

constexpr Phases One(int from, int to, int every, PhaseOp op, double p = 0, double q = 0, int m = 0) {
    return Phases{{Phase{from, to, every, op, p, q, m}}, 1};
}
// In the frame of age a only.
constexpr Phases At(int a, PhaseOp op, double p = 0, double q = 0) {
    return One(a, a, 0, op, p, q);
}
// In every frame of ages from..to.
constexpr Phases During(int from, int to, PhaseOp op, double p = 0) {
    return One(from, to, 0, op, p);
}
// In every frame from age `from` on.
constexpr Phases From(int from, PhaseOp op, double p = 0) {
    return One(from, kForever, 0, op, p);
}
constexpr Phases Always(PhaseOp op, double p = 0) {
    return From(0, op, p);
}
// At from, from + every, ... up to `to`.
constexpr Phases Every(int from, int to, int every, PhaseOp op, double p = 0) {
    return One(from, to, every, op, p);
}
// Every frame: vy = amplitude * sin((a mod period) * step).
constexpr Phases SineVy(double amplitude, int period, double step) {
    return One(0, kForever, 0, OP_SINE_VY, amplitude, step, period);
}

constexpr Phases Shot(int a, int group_kind) {
    return At(a, OP_SHOT, group_kind);
}
// A random heading and off along it at the given speed.
constexpr Phases RandomHeading(int a, double speed) {
    return At(a, OP_PICK_HEADING) + At(a, OP_SPEED_AT_HEADING, speed);
}

// Flat flight (vy 0) at vx, every frame.
constexpr Phases Cruise(double vx) {
    return Always(OP_SET_VX, vx) + Always(OP_SET_VY, 0);
}

// Walks one way for 100 frames, stands for 120, then goes back.
constexpr Phases Pace(double vx) {
    return During(0, 99, OP_SET_VX, vx) + During(100, 219, OP_SET_VX, 0) + From(220, OP_SET_VX, -vx);
}

// Drops in from above and brakes evenly to a stop at age until + 1.
constexpr Phases Dive(double vy0, int until, double brake) {
    return At(0, OP_SET_VY, vy0) + At(0, OP_SET_VX, 0) + During(1, until, OP_ADD_VY, brake) +
           At(until + 1, OP_SET_VY, 0);
}

// Shoots in sideways and brakes for `until` frames (no stop of its own).
constexpr Phases Dash(double vx0, int until, double brake) {
    return At(0, OP_SET_VY, 0) + At(0, OP_SET_VX, vx0) + During(1, until, OP_ADD_VX, brake);
}

// Drops in drifting sideways, braking for 119 frames.
constexpr Phases DriftDive(double vy0, double vx0, double brake) {
    return At(0, OP_SET_VY, vy0) + At(0, OP_SET_VX, vx0) + During(1, 119, OP_ADD_VY, brake);
}
// ... then hovers for 60 frames and floats up ever faster.
constexpr Phases DiveHoverRise(double vy0, double vx0, double brake, double rise) {
    return DriftDive(vy0, vx0, brake) + During(120, 179, OP_SET_VX, 0) + During(120, 179, OP_SET_VY, 0) +
           From(180, OP_ADD_VY, rise);
}

// From a120 a fresh random dash every 60 frames, braked by d each frame; from age c it also climbs.
constexpr Phases Wander(double d, int c) {
    return Every(120, kForever, 60, OP_PICK_HEADING) +
           Every(120, kForever, 60, OP_SPEED_AT_HEADING, 10.0 / 3) + From(120, OP_PUSH_ALONG_HEADING, -d) +
           From(c, OP_ADD_VY, -0.5);
}

// Glides from the spawn point to (400, 400), arriving with speed 0 after t frames.
constexpr Phases Glide(int t, double t_squared) {
    return At(0, OP_SPEED_TO_CENTRE, t) + During(1, t - 1, OP_BRAKE_TO_CENTRE, t_squared) +
           At(t, OP_SET_VX, 0) + At(t, OP_SET_VY, 0);
}

// Coasts to a stop along theta, waits, aims at the heroine at a170 and charges at a180.
constexpr Phases Charge(double theta) {
    return At(0, OP_SPEED_AT_ANGLE, 5, theta) + One(1, 59, 0, OP_PUSH_ALONG_ANGLE, -1.0 / 12, theta) +
           At(60, OP_SET_VX, 0) + At(60, OP_SET_VY, 0) + At(170, OP_AIM_AT_HEROINE) +
           At(180, OP_SPEED_AT_HEADING, 15);
}

// A loop: flat for 60 frames, one full circle climbing first, then a slant down.
constexpr Phases Loop(double vx) {
    return During(0, 59, OP_SET_VX, vx) + During(0, 59, OP_SET_VY, 0) +
           One(60, 119, 0, OP_COS_VX, vx, kPi / 30, 60) + One(60, 119, 0, OP_SINE_VY, -6, kPi / 30, 60) +
           From(120, OP_SET_VX, vx) + From(120, OP_SET_VY, 6);
}

// Flat for 100 frames, down for 60, then flat at a second speed until a299.
constexpr Phases Step(double vx, double vx_after) {
    return During(0, 99, OP_SET_VX, vx) + During(0, 99, OP_SET_VY, 0) + During(100, 159, OP_SET_VX, 0) +
           During(100, 159, OP_SET_VY, 5) + During(160, 299, OP_SET_VX, vx_after) +
           During(160, 299, OP_SET_VY, 0);
}

// The step, with a hop in the same frames when the armour hops.
constexpr Phases AndHop(Phases step, bool hops) {
    const Phase& s = step.list[0];
    return hops ? step + One(s.from, s.to, s.every, OP_JUMP) : step;
}

// The armour's patrol: out, a pause at a90, then turns every 40 frames, a faster leg at a420,
// and at a500 back to age 90 for ever (the pause is not repeated).
constexpr Phases ArmourPatrol(bool hops) {
    return At(0, OP_SET_VX, 3) + At(90, OP_SET_VX, 0) + AndHop(At(100, OP_SET_VX, 5), hops) +
           AndHop(Every(140, 380, 40, OP_FLIP_VX), hops) + AndHop(At(420, OP_SET_VX, 9), hops) +
           AndHop(At(460, OP_FLIP_VX), hops) + At(500, OP_SET_AGE, 90);
}

// The armour's march: out for 61 frames, turning at a120 and every 60 frames up to `last_turn`,
// then rightwards from last_turn + 60.
constexpr Phases March(double vx, int last_turn) {
    return During(0, 60, OP_SET_VX, vx) + Every(120, last_turn, 60, OP_FLIP_VX) +
           From(last_turn + 60, OP_SET_VX, 3);
}

constexpr Phases kHoverRight = Always(OP_SET_VY, 0) + Pace(3);
constexpr Phases kHoverLeft = Always(OP_SET_VY, 0) + Pace(-3);
constexpr Phases kDash20Right = Dash(20, 59, -1.0 / 3) + RandomHeading(90, 5);
constexpr Phases kDash20Left = Dash(-20, 59, 1.0 / 3) + RandomHeading(90, 5);
constexpr Phases kDive10 = Dive(10, 89, -1.0 / 9);
constexpr Phases kDive13 = Dive(40.0 / 3, 89, -4.0 / 27);
constexpr Phases kDive26 = Dive(80.0 / 3, 44, -16.0 / 27);
constexpr Phases kDive13Pick = kDive13 + At(90, OP_PICK_HEADING) + At(120, OP_SPEED_AT_HEADING, 5);
constexpr Phases kDive26Pick = kDive26 + At(45, OP_PICK_HEADING) + At(120, OP_SPEED_AT_HEADING, 10);
constexpr Phases kDash35Right = Dash(320.0 / 9, 44, -64.0 / 81) + At(45, OP_SET_VX, 0);
constexpr Phases kDash35Left = Dash(-320.0 / 9, 44, 64.0 / 81) + At(45, OP_SET_VX, 0);
constexpr Phases kSineRight = Always(OP_SET_VX, 8) + SineVy(3, 100, kPi / 50);
constexpr Phases kSineLeft = Always(OP_SET_VX, -8) + SineVy(3, 100, kPi / 50);
constexpr Phases kGlide45 = Glide(45, 2025) + RandomHeading(90, 5);

constexpr int Ends(int age) {
    return age;
}  // "at age >= n"
constexpr int After(int age) {
    return age + 1;
}  // "at age > n"

}  // namespace

// clang-format off
constexpr KindScript enemy_kinds[kKindCount] = {
    {BODY_FLY, Ends(400), FACES_HEROINE, At(0, OP_SET_VY, 5) + At(60, OP_SET_VY, 0) + At(90, OP_SET_VY, -5)},  // 0: drops in, hovers, climbs out
    {BODY_FLY, Ends(400), FACES_HEROINE, Always(OP_SET_VX, 5) + SineVy(8, 180, kPi / 90)},  // 1: slow wave to the right
    {BODY_FLY, Ends(400), FACES_HEROINE, Always(OP_SET_VX, -5) + SineVy(8, 180, kPi / 90)},  // 2: slow wave to the left
    {BODY_WALK, Ends(400), FACES_HEROINE, Always(OP_SET_VX, 3)},                                         // 3: walks right
    {BODY_WALK, Ends(400), FACES_FIXED, Always(OP_SET_VX, -3)},                                          // 4: walks left, never turns
    {BODY_WALK, Ends(400), FACES_HEROINE, Pace(-3)},                                                     // 5: walks left, waits, walks back
    {BODY_WALK, Ends(400), FACES_HEROINE, Pace(3)},                                                      // 6: walks right, waits, walks back
    {BODY_FLY, Ends(400), FACES_HEROINE, DiveHoverRise(100.0 / 9, 1, -10.0 / 81, -0.06)},  // 7: dive, bob up, hover, rise
    {BODY_FLY, Ends(400), FACES_HEROINE, DiveHoverRise(100.0 / 9, -1, -10.0 / 81, -0.04)}, // 8: mirror of 7, slower rise
    {BODY_FLY, Ends(400), FACES_HEROINE, DriftDive(25.0 / 3, 1, -5.0 / 72) + During(120, 179, OP_SET_VX, 5)},    // 9: dive, then off right
    {BODY_FLY, Ends(400), FACES_HEROINE, DriftDive(25.0 / 3, -1, -5.0 / 72) + During(120, 179, OP_SET_VX, -5)},  // 10: dive, then off left
    {BODY_FLY, Ends(300), FACES_HEROINE, During(0, 59, OP_SET_VX, 5) + During(0, 59, OP_SET_VY, 0) + From(60, OP_SET_VY, -4)},   // 11: right, then up
    {BODY_FLY, Ends(300), FACES_HEROINE, During(0, 59, OP_SET_VX, -5) + During(0, 59, OP_SET_VY, 0) + From(60, OP_SET_VY, -4)},  // 12: left, then up
    {BODY_FLY, Ends(300), FACES_HEROINE, During(0, 59, OP_SET_VX, 5) + During(0, 59, OP_SET_VY, 0) + From(60, OP_SET_VY, 4)},    // 13: right, then down
    {BODY_FLY, Ends(300), FACES_HEROINE, During(0, 59, OP_SET_VX, -5) + During(0, 59, OP_SET_VY, 0) + From(60, OP_SET_VY, 4)},   // 14: left, then down
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive13Pick},                                                   // 15: dive, pause, off in a random direction
    {BODY_FLY, Ends(400), FACES_HEROINE, kHoverLeft},                                                    // 16: hovers left, waits, back
    {BODY_FLY, Ends(400), FACES_HEROINE, kHoverRight},                                                   // 17: hovers right, waits, back
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive10 + From(120, OP_ADD_VY, -0.5)},                          // 18: dive, pause, shoots up
    {BODY_ARMOURED, kForever, FACES_HEROINE, ArmourPatrol(true)},                                        // 19: armour hopping back and forth for ever
    {BODY_ARMOURED, kForever, FACES_HEROINE, ArmourPatrol(false)},                                       // 20: armour pacing back and forth for ever
    {BODY_FLY, Ends(400), FACES_HEROINE, DiveHoverRise(35.0 / 6, 1, -7.0 / 144, -0.04)},   // 21: gentle dive, hover, rise
    {BODY_FLY, Ends(400), FACES_HEROINE, DiveHoverRise(35.0 / 6, -1, -7.0 / 144, -0.04)},  // 22: mirror of 21
    {BODY_FLY, Ends(600), FACES_HEROINE, kDive10 + Wander(1.0 / 18, 400)},                    // 23: dive, then random dashes
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(25.0 / 3, 59, -5.0 / 36) + RandomHeading(90, 5)},  // 24: slow dash right, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(-25.0 / 3, 59, 5.0 / 36) + RandomHeading(90, 5)},  // 25: slow dash left, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Right},                                                  // 26: fast dash right, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Left},                                                   // 27: fast dash left, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, kDive13 + Wander(1.0 / 18, 400)},                    // 28: faster dive, then random dashes
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(3)},                                                     // 29: flat right, slow
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(-3)},                                                    // 30: flat left, slow
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(6)},                                                     // 31: flat right
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(-6)},                                                    // 32: flat left
    {BODY_ARMOURED, Ends(800), FACES_HEROINE, March(-3, 600)},                                           // 33: armour marching left, turning every second
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(160.0 / 9, 89, -16.0 / 81) + At(90, OP_SET_VX, 0) + Wander(1.0 / 18, 400)},  // 34: long dash right, random dashes
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(-160.0 / 9, 89, 16.0 / 81) + At(90, OP_SET_VX, 0) + Wander(1.0 / 18, 400)},  // 35: long dash left, random dashes
    {BODY_ARMOURED, Ends(500), FACES_HEROINE, March(3, 300)},                                            // 36: armour out right, four turns, ends rightwards
    {BODY_ARMOURED, Ends(500), FACES_HEROINE, March(-3, 300)},                                           // 37: armour out left, four turns, ends rightwards
    {BODY_ARMOURED, Ends(800), FACES_HEROINE, March(3, 600)},                                            // 38: armour marching right, turning every second
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(10)},                                                    // 39: flat right, fast
    {BODY_FLY, Ends(400), FACES_HEROINE, Cruise(-10)},                                                   // 40: flat left, fast
    {BODY_FLY, Ends(600), FACES_HEROINE, Glide(90, 8100) + RandomHeading(120, 5)},                       // 41: slow glide to the centre, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Right + Shot(60, 1)},                                    // 42: 26 with a fan
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Left + Shot(60, 1)},                                     // 43: 27 with a fan
    {BODY_FLY, Ends(400), FACES_HEROINE, kHoverLeft + Shot(150, 0)},                                     // 44: 16 with an aimed shot
    {BODY_FLY, Ends(400), FACES_HEROINE, kHoverRight + Shot(150, 0)},                                    // 45: 17 with an aimed shot
    {BODY_FLY, After(300), FACES_HEROINE, Step(7, -6)},                                                  // 46: right, down, back left
    {BODY_FLY, After(300), FACES_HEROINE, Step(-7, 6)},                                                  // 47: left, down, back right
    {BODY_FLY, Ends(400), FACES_HEROINE, Always(OP_SET_VX, 10) + SineVy(3, 30, kPi / 15)},    // 48: fast ripple right
    {BODY_FLY, Ends(400), FACES_HEROINE, Always(OP_SET_VX, -10) + SineVy(3, 30, kPi / 15)},   // 49: fast ripple left
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive13Pick + Shot(90, 1)},                                     // 50: 15 with a fan
    {BODY_FLY, After(300), FACES_HEROINE, Step(6, 6)},                                                   // 51: right, down a step, right again
    {BODY_FLY, After(300), FACES_HEROINE, Step(-6, -6)},                                                 // 52: left, down a step, left again
    {BODY_FLY, Ends(300), FACES_HEROINE, kSineRight},                                                    // 53: wave right
    {BODY_FLY, Ends(300), FACES_HEROINE, kSineLeft},                                                     // 54: wave left
    {BODY_FLY, Ends(300), FACES_HEROINE, kSineRight + Shot(50, 0)},                                      // 55: 53 with an aimed shot
    {BODY_FLY, Ends(300), FACES_HEROINE, kSineLeft + Shot(50, 0)},                                       // 56: 54 with an aimed shot
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Right + Shot(60, 0)},                                    // 57: 26 with an aimed shot
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash20Left + Shot(60, 0)},                                     // 58: 27 with an aimed shot
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive13Pick + Shot(90, 0)},                                     // 59: 15 with an aimed shot
    {BODY_WALK, Ends(400), FACES_FIXED, Always(OP_SET_VX, 6)},                                           // 60: runs right, never turns
    {BODY_WALK, Ends(400), FACES_HEROINE, Always(OP_SET_VX, -6)},                                        // 61: runs left
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(40, 29, -4.0 / 3) + At(30, OP_SET_VX, 0) + RandomHeading(90, 10)},  // 62: burst right, stop, off fast
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(-40, 29, 4.0 / 3) + RandomHeading(90, 10)},                         // 63: burst left, drifts on, off fast
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(40, 29, -4.0 / 3) + RandomHeading(90, 10) + Shot(30, 0)},           // 64: burst right, drifts on, shoots
    {BODY_FLY, Ends(600), FACES_HEROINE, Dash(-20, 59, 1.0 / 3) + RandomHeading(90, 10) + Shot(60, 0)},           // 65: dash left, shoots, off fast
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash35Right + Wander(1.0 / 18, 400)},               // 66: burst right, random dashes
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash35Left + Wander(2.0 / 9, 400)},                 // 67: burst left, darting dashes
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash35Right + Wander(1.0 / 18, 400) + Shot(90, 0)}, // 68: 66 with an aimed shot
    {BODY_FLY, Ends(600), FACES_HEROINE, kDash35Left + Wander(2.0 / 9, 400) + Shot(90, 0)},   // 69: 67 with an aimed shot
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive26Pick},                                                   // 70: plunge, pause, off fast
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive26Pick + Shot(45, 0)},                                     // 71: 70 with an aimed shot
    {BODY_FLY, Ends(600), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 400)},                    // 72: plunge, random dashes
    {BODY_FLY, Ends(600), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 400) + Shot(90, 0)},      // 73: 72 with an aimed shot
    {BODY_FLY, Ends(600), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 400) + Shot(90, 1)},      // 74: 72 with a fan
    {BODY_FLY, Ends(400), FACES_HEROINE, kDive26Pick + Shot(45, 1)},                                     // 75: 70 with a fan
    {BODY_FLY, Ends(500), FACES_HEROINE, Loop(6)},                                                       // 76: loop rightwards
    {BODY_FLY, Ends(500), FACES_HEROINE, Loop(-6)},                                                      // 77: loop leftwards
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDash35Right + Wander(1.0 / 18, 800)},              // 78: 66, staying longer
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDash35Left + Wander(2.0 / 9, 800)},                // 79: 67, staying longer
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDash35Right + Wander(1.0 / 18, 800) + Shot(90, 0)},  // 80: 78 with an aimed shot
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDash35Left + Wander(2.0 / 9, 800) + Shot(90, 0)},    // 81: 79 with an aimed shot
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 800)},                   // 82: 72, staying longer
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 800) + Shot(90, 0)},     // 83: 82 with an aimed shot
    {BODY_FLY, Ends(1000), FACES_HEROINE, kDive26 + Wander(1.0 / 18, 800) + Shot(90, 1)},     // 84: 82 with a fan
    {BODY_FLY, Ends(400), FACES_HEROINE, At(0, OP_SET_VY, 50.0 / 3) + At(0, OP_SET_VX, 1) + During(1, 59, OP_ADD_VY, -5.0 / 18) + From(60, OP_ADD_VY, -0.06)},   // 85: swoop down and back up, right
    {BODY_FLY, Ends(400), FACES_HEROINE, At(0, OP_SET_VY, 50.0 / 3) + At(0, OP_SET_VX, -1) + During(1, 59, OP_ADD_VY, -5.0 / 18) + From(60, OP_ADD_VY, -0.04)},  // 86: swoop down and back up, left
    {BODY_FLY, Ends(600), FACES_HEROINE, kGlide45},                                                      // 87: quick glide to the centre, then off
    {BODY_FLY, Ends(600), FACES_HEROINE, kGlide45 + Shot(70, 0)},                                        // 88: 87 with an aimed shot
    {BODY_FLY, Ends(400), FACES_FIXED, kDive26 + At(90, OP_SET_VX, 9)},                                  // 89: plunge, then off right without turning
    {BODY_FLY, Ends(400), FACES_FIXED, kDive26 + At(90, OP_SET_VX, -9)},                                 // 90: plunge, then off left without turning
    {BODY_FLY, Ends(400), FACES_FIXED, Charge(kPi / 4)},                                            // 91: coasts down-right, charges the heroine
    {BODY_FLY, Ends(400), FACES_HEROINE, Charge(5 * kPi / 4)},                                          // 92: coasts up-left, charges the heroine
};
// clang-format on
static_assert(sizeof enemy_kinds / sizeof enemy_kinds[0] == 93);
