// The interpreter of the kind scripts: the common frame of every kind and its phases by age.
#include <cmath>
#include <cstring>

#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "platform/game_math.h"
#include "world/random_spread.h"

namespace {

// Both ends count. The test for 0 comes before the remainder, which would otherwise divide by
// zero. With from 140, to 380 and every 40 the phase is due at 140, 180 and so on up to 380.
bool PhaseDue(const Phase& phase, int age) {
    if (age < phase.from || age > phase.to) return false;
    return phase.every == 0 || (age - phase.from) % phase.every == 0;
}

void SpeedAlong(Enemy& e, double speed, double angle) {
    e.vx = speed * MathCos(angle);
    e.vy = speed * MathSin(angle);
}

// Distance and direction from the spawn point to the centre of the glide, (400, 400).
struct Glide {
    double d, theta;
};
// Measured from the spawn point, not the current position, so each frame of a glide gets the same
// distance and angle and the braking stays on the line of the starting speed.
Glide GlideFromHome(const Enemy& e) {
    const double dx = 400 - e.home_x;
    const double dy = 400 - e.home_y;
    return {std::sqrt(dx * dx + dy * dy), MathAtan2(dy, dx)};
}

void ApplyPhase(int slot, Enemy& e, const Phase& phase, int age) {
    switch (phase.op) {
        case OP_SET_VX:
            e.vx = phase.p;
            break;
        case OP_SET_VY:
            e.vy = phase.p;
            break;
        case OP_ADD_VX:
            e.vx += phase.p;
            break;
        case OP_ADD_VY:
            e.vy += phase.p;
            break;
        case OP_FLIP_VX:
            e.vx = -e.vx;
            break;
        case OP_SINE_VY:
            // The remainder restarts the wave every m frames: ages 60 to 119 with m 60 give 0 to
            // 59, so a loop's circle starts at angle 0.
            e.vy = phase.p * MathSin((age % phase.m) * phase.q);
            break;
        case OP_COS_VX:
            e.vx = phase.p * MathCos((age % phase.m) * phase.q);
            break;
        case OP_SPEED_AT_ANGLE:
            SpeedAlong(e, phase.p, phase.q);
            break;
        case OP_PUSH_ALONG_ANGLE:
            e.vx += phase.p * MathCos(phase.q);
            e.vy += phase.p * MathSin(phase.q);
            break;
        case OP_PICK_HEADING:
            e.heading = RandSpread(6.28318526);
            break;
        case OP_AIM_AT_HEROINE:
            e.heading = AngleToHeroine(slot);
            break;
        case OP_SPEED_AT_HEADING:
            SpeedAlong(e, phase.p, e.heading);
            break;
        case OP_PUSH_ALONG_HEADING:
            e.vx += phase.p * MathCos(e.heading);
            e.vy += phase.p * MathSin(e.heading);
            break;
        case OP_SPEED_TO_CENTRE: {
            const Glide g = GlideFromHome(e);
            SpeedAlong(e, 2 * g.d / phase.p, g.theta);
            break;
        }
        case OP_BRAKE_TO_CENTRE: {
            const Glide g = GlideFromHome(e);
            // For d 450 and a glide of 45 frames the speed starts at 20 and each braking frame
            // takes off 900 / 2025 = 0.444. After 44 of them 0.444 is left, which the script then
            // sets to 0.
            e.vx -= (2 * g.d / phase.p) * MathCos(g.theta);
            e.vy -= (2 * g.d / phase.p) * MathSin(g.theta);
            break;
        }
        case OP_JUMP:
            e.jump_request = 1;
            e.jump_speed = -9.5;
            break;
        case OP_SET_AGE:
            // Changes only the record: the phases after this one are still matched against the age
            // the frame began with, while the end of life and the animation use the new one.
            e.age = static_cast<int>(phase.p);
            break;
        case OP_SHOT:
            ShotGroupStart(slot, static_cast<int>(phase.p));
            break;
    }
}

// The armour's big feet sit 30 above its bottom corners; they are put back every frame because
// the box shift shrinks them to 15.
void PlaceArmourCircles(Enemy& e) {
    for (int side = 0; side < 2; ++side) {
        ProbeCircle& foot = e.foot_circles[side];
        foot.x = side == 0 ? e.x - e.box_w * 0.5 : e.x + e.box_w * 0.5;
        foot.y = e.y + e.box_h * 0.5 - 30;
        foot.r = 30;
    }
    e.body_circle.r = 80;
}

}  // namespace

void EnemyRunKind(int slot) {
    Enemy& e = enemies[slot];
    if (e.kind < 0 || e.kind >= kKindCount) return;
    const KindScript& script = enemy_kinds[e.kind];
    const int age = e.age;
    if (script.body == BODY_ARMOURED) PlaceArmourCircles(e);
    // A heading has to be picked before the phase that sets the speed along it, and of two phases
    // setting the same speed the later one wins.
    for (int i = 0; i < script.phases.count; ++i) {
        const Phase& phase = script.phases.list[i];
        if (PhaseDue(phase, age)) ApplyPhase(slot, e, phase, age);
    }
    e.gravity_off = script.body == BODY_FLY ? 1 : 0;
    if (e.age >= script.end_age) {
        // Zeroing the record gives the slot back; the return keeps the animation and facing below
        // from being written into it.
        std::memset(static_cast<void*>(&e), 0, sizeof e);
        return;
    }
    // Four pictures of six ages each: age 13 gives 2.
    e.anim_frame = (e.age % 24) / 6;
    if (script.facing == FACES_HEROINE) e.facing = static_cast<unsigned char>(HeroineRightOf(slot));
}
