// The enemy pool, the enemies' shot groups and the healing items.
#pragma once

#include "world/box.h"
#include "world/stage_state.h"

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
    Box box;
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

// One shot of a group: a point that flies straight at a constant speed.
struct EnemyShot {
    int alive;    // 0 free, 1 flying
    int age;      // advances by 2 per frame
    int max_age;  // 300 for every shot fired
    double angle;
    double speed;
    double x, y;
    Box box;
    double box_w, box_h;  // never set by firing: the box is the point (x, y)
};

constexpr int kShotsPerGroup = 248;

// The shot group of enemy slot i (i < 512): started once per section, it then fires by itself.
struct EnemyShotGroup {
    int state;       // 0 not started in this section
    int group_kind;  // 0 a single aimed shot, 1 a fan of ten
    int counter;     // frames since the start
    int owner;       // the enemy slot it fires from (its own index)
    EnemyShot shots[kShotsPerGroup];
};

// A healing item: seen only through the sparkles it gives off.
struct Item {
    double x, y;
    Box box;  // 32 x 32 pickup box; does not bob
    int alive;
    int alpha;  // opacity of the sparkles, 255 at the drop
    int timer;  // frames since the drop
    double heading;
    double speed;  // may be negative
};

constexpr int kEnemyCount = 1000;
constexpr int kShotGroupCount = 512;  // enemy slots 512 and up have no group and never fire
constexpr int kItemCount = 128;

struct EnemiesState {
    Enemy enemies[kEnemyCount];
    EnemyShotGroup shot_groups[kShotGroupCount];
    Item items[kItemCount];
};
