// The boss record, its object pools and the speeds its actions keep.
#pragma once

#include "world/box.h"
#include "world/stage_state.h"

enum : int {
    BOSS_NONE = 0,
    BOSS_DYING = 1,
    BOSS_FIGHTING = 2,
    BOSS_PAUSE = 3,
    BOSS_GUARD = 5,
    BOSS_GUARD_RECOIL = 6,
};

// Which animation the boss shows; 4 and 9 are never set.
enum : int {
    POSE_STAND = 0,
    POSE_RUN = 1,
    POSE_DASH = 2,
    POSE_JUMP = 3,
    POSE_FLY_LEVEL = 5,
    POSE_FLY_RISE = 6,
    POSE_ATTACK_A = 7,
    POSE_ATTACK_B = 8,
    POSE_THROW = 10,
    POSE_SWING = 11,
    POSE_SHOOT_LOW = 12,
    POSE_SHOOT_HIGH = 13,
    POSE_CHARGE = 14,
    POSE_GUARD = 15,
};

struct Boss {
    int state;
    double x, y;  // centre
    double vx, vy;
    double draw_dx, draw_dy;  // sprite offset from the centre
    Box box;                  // hurt box: x +- box_w / 2, y - 40 .. y + 35
    double box_w;             // also the horizontal screen margin
    double box_h;             // the vertical screen margin only
    ProbeCircle foot_circles[2];
    ProbeCircle head_circle, body_circle;  // always zero: they never touch terrain
    unsigned char facing;                  // 1 faces right (drawn mirrored)
    unsigned char ignore_terrain;          // 1: no gravity, floors, walls or margins
    int hp;                                // 0 still fights; below 0 is a defeat
    int hp_max;
    int anim_counter;  // frames since set-up
    int hopping;       // 1 from a jump until the next landing
    int timer;         // frames in the current state
    int hit_count;     // strikes since the last pause, 0..19
    double draw_angle;
    int pose;
};

// The running action of the boss: four plain ints beside the record.
struct BossAction {
    int action_active;
    int action_length;
    int action_frame;
    int action_type;  // the draw 0..9 that chose it
};

// How a boss object is drawn: not at all (a bare hit zone), as a picture (the stage 4 ball, the
// pillar of light) or as a chain of links (the stage 4 chain, the first boss's).
enum BossObjectSprite {
    BOSS_OBJECT_UNSEEN = 0,
    BOSS_OBJECT_PICTURE = 1,
    BOSS_OBJECT_CHAIN = 2,
};

// A plain object hurts at once; a pillar of light is drawn additive and only chips at her late.
enum BossObjectStyle {
    BOSS_OBJECT_PLAIN = 0,
    BOSS_OBJECT_PILLAR = 1,
};

// A hit zone, ball or chain left by the boss.
struct BossObject {
    double x, y;  // for a chain its anchor
    double vx, vy;
    Box box;
    double w, h;
    int alive;
    int age;
    int lifetime;  // removed when age reaches it
    int sprite;    // a BossObjectSprite
    int style;     // a BossObjectStyle
    int alpha;
    int hidden;
    unsigned char mirror;
    double angle;   // rotation; for a chain its direction from the anchor
    double length;  // chain length in pixels
};

// A projectile is drawn as the missile picture or as the boss object's animation.
enum SpecialObjectSprite {
    SPECIAL_OBJECT_MISSILE = 0,
    SPECIAL_OBJECT_ANIMATED = 2,
};

// A projectile steered by the boss's running special routine.
struct SpecialObject {
    int state;   // drawn only when exactly 1
    int sprite;  // a SpecialObjectSprite
    int age;
    int alpha;
    int lifetime;  // removed when age exceeds it
    int blend;     // 1 additive
    double scale;
    double heading;
    double angle;
    double speed;
    unsigned char mirror;
    double x, y;
    double vx, vy;
    Box box;
    double w, h;
};

constexpr int kBossObjectCount = 128;
constexpr int kSpecialObjectCount = 248;

struct BossesState {
    Boss boss;
    BossAction action;
    BossObject boss_objects[kBossObjectCount];
    int special_active;
    int special_kind;
    int special_counter;
    int special_duration;
    SpecialObject special_objects[kSpecialObjectCount];
};

// Speeds a boss's action keeps from one of its frames to the next.
struct BossSpeeds {
    double air_speed;  // the second boss's sideways speed as it drops out of a hover
    // The first boss's hop speeds, each kept by its own hopping action from its first frame on.
    double shockwave_hop_speed;
    double spirits_hop_speed;
};
