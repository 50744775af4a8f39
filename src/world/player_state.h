// The heroine's record and her sword's attack box.
#pragma once

#include "world/box.h"
#include "world/stage_state.h"

enum : int {
    PLAYER_DEAD = 1,
    PLAYER_NORMAL = 2,
    PLAYER_HURT = 3,
    PLAYER_RECOVERING = 4,
    PLAYER_FROZEN = 7,
};

// Motion types: each selects one body sheet.
enum : int {
    MOTION_STAND = 0,
    MOTION_WALK = 1,
    MOTION_DASH = 2,
    MOTION_AIR = 3,
    MOTION_GROUND_STRIKE = 5,  // 5..9: combo strikes 1..5 on the ground
    MOTION_AIR_STRIKE = 10,    // 10..14: combo strikes 1..5 in the air
    MOTION_RISING_SLASH = 15,
    MOTION_PLUNGING_SLASH = 16,
    MOTION_DASH_SLASH = 17,
    MOTION_SPINNING_SLASH = 18,
    MOTION_HURT = 19,
    MOTION_COUNT = 20,
};

// Attack kinds: 0..4 are the combo strikes 1..5; kind 5 is never set up.
enum : int {
    ATTACK_STRIKE1 = 0,
    ATTACK_STRIKE5 = 4,
    ATTACK_RISING_SLASH = 6,
    ATTACK_PLUNGING_SLASH = 7,
    ATTACK_DASH_SLASH = 8,
    ATTACK_SPINNING_SLASH = 9,
    ATTACK_KIND_COUNT = 10,
};

struct Player {
    int state;
    int motion;
    double x, y;
    double vx, vy;
    Box box;
    double box_w, box_h;
    ProbeCircle foot_circles[2];
    ProbeCircle head_circle, body_circle;
    unsigned char facing;  // 1 right, 0 left
    unsigned char on_ground;
    // 1 while a recovering given on being freed lasts as long as harm touches her. It sits where the
    // record had room, so a game that never uses it keeps its state hash.
    unsigned char held_grace;
    double draw_angle;
    double gravity;
    int lives;
    int hp, hp_max;
    int section_score;
    int state_timer;
    int jump_count;
    int combo_step;
    int hurt_kind;
    unsigned char dash_right, dash_left;
    int right_prev, left_prev;
    int dash_right_timer, dash_left_timer;
};

struct AttackBox {
    int active;  // 0 none, 1 a step runs, 2 a combo strike runs and the next is requested
    int frame;
    int kind;
    int damage;
    int duration;
    int chain_frame;
    Box box;
};

struct PlayerState {
    Player player;
    AttackBox attack_box;
};
