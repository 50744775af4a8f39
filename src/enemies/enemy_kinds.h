// The behaviour kinds as data: each kind is a list of phases written against the enemy's age,
// run in list order every frame by one small interpreter (enemy_moves.cpp).
#pragma once

#include <climits>

enum PhaseOp : int {
    OP_SET_VX,              // vx = p
    OP_SET_VY,              // vy = p
    OP_ADD_VX,              // vx += p
    OP_ADD_VY,              // vy += p
    OP_FLIP_VX,             // vx = -vx
    OP_SINE_VY,             // vy = p * sin((age mod m) * q)
    OP_COS_VX,              // vx = p * cos((age mod m) * q)
    OP_SPEED_AT_ANGLE,      // speed p along the fixed angle q
    OP_PUSH_ALONG_ANGLE,    // vx += p cos q, vy += p sin q
    OP_PICK_HEADING,        // heading = RandSpread(6.28318526)
    OP_AIM_AT_HEROINE,      // heading = AngleToHeroine
    OP_SPEED_AT_HEADING,    // speed p along heading
    OP_PUSH_ALONG_HEADING,  // vx += p cos heading, vy += p sin heading
    OP_SPEED_TO_CENTRE,     // speed 2d / p towards (400, 400), d measured from the spawn point
    OP_BRAKE_TO_CENTRE,     // vx, vy -= (2d / p) along the same direction (p is T squared)
    OP_JUMP,                // jump_request = 1, jump_speed = -9.5
    OP_SET_AGE,             // age = p: the script starts over from there
    OP_SHOT,                // ShotGroupStart(slot, p)
};

// One step of a script: applied in every frame whose age a has from <= a <= to and, when
// every > 0, (a - from) a multiple of every.
struct Phase {
    int from, to, every;
    PhaseOp op;
    double p, q;
    int m;
};

constexpr int kForever = INT_MAX;
constexpr int kMaxPhases = 12;

struct Phases {
    Phase list[kMaxPhases];
    int count;
};

// Phases joined in order: the later ones act after the earlier ones in the same frame.
constexpr Phases operator+(Phases a, const Phases& b) {
    for (int i = 0; i < b.count; ++i) a.list[a.count++] = b.list[i];  // past kMaxPhases: no constant
    return a;
}

enum KindBody : int {
    BODY_FLY,       // gravity_off 1 every frame
    BODY_WALK,      // gravity_off 0
    BODY_ARMOURED,  // a walker with big feet (radius 30) and a body circle of 80
};

enum KindFacing : int {
    FACES_HEROINE,  // turns to the heroine every frame
    FACES_FIXED,    // keeps the facing of its spawn
};

struct KindScript {
    KindBody body;
    int end_age;  // removed in the first frame whose age is at least this; kForever: never
    KindFacing facing;
    Phases phases;
};

constexpr int kKindCount = 93;
extern const KindScript enemy_kinds[kKindCount];

// One script frame of the enemy in slot (ENEMY_NORMAL or its recovering frame). Kinds outside
// the table run nothing.
void EnemyRunKind(int slot);
