// The enemy pool, the enemies' shot groups and the healing items.
#pragma once

#include "stage/stage_state.h"

enum : int {
    ENEMY_FREE = 0,
    ENEMY_DYING = 1,
    ENEMY_NORMAL = 2,
    ENEMY_HURT = 3,
    ENEMY_RECOVERING = 4,
};

struct Enemy {
    int state;
    double home_x, home_y;
    double x, y;
    double vx, vy;
    double box_left, box_top, box_right, box_bottom;
    double box_w, box_h;
    ProbeCircle foot_circles[2];
    ProbeCircle head_circle;
    ProbeCircle body_circle;
    unsigned char facing;
    unsigned char gravity_off;
    int kind;
    int hp;
    int anim_frame;
    int age;
    int sprite_group;
    int state_timer;
    int jump_request;
    int last_hit_type;
    double jump_speed;
    double heading;
    double draw_angle;
};

// Filled in with the enemy shots.
struct EnemyShot {
    int alive;
    int age;
    int max_age;
    double x, y;
    double angle;
    double speed;
};

struct EnemyShotGroup {
    int state;
    int counter;
    int group_kind;
    int owner;
    EnemyShot shots[248];
};

// Filled in with the enemy drops.
struct Item {
    int alive;
    double x, y;
    int alpha;
};

struct EnemiesState {
    Enemy enemies[1000];
    EnemyShotGroup shot_groups[512];
    Item items[128];
};
