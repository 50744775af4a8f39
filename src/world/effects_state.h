// The pool of short-lived pictures, their emitters and the screen shake.
#pragma once

// Keeps effects, their emitters and the screen shake in one plain struct with fixed-size arrays.
// Effects and emitters each carry their own active, age, kind and position, while the shake fields
// exist once, so one shake is held at a time.
struct Effect {
    int active;
    int age;
    int kind;
    int picture;
    int lifetime;
    int blend;
    int blend_level;
    int draw_type;
    int mirror;
    double speed;
    double scale;
    double angle;
    double x, y;
    double drift_x, drift_y;
    double rect_left, rect_top, rect_right, rect_bottom;
    double width, height;
};

struct EffectEmitter {
    int active;
    int age;
    int kind;
    double x, y;
};

constexpr int kEffectCount = 1028;
constexpr int kEmitterCount = 16;

struct EffectsState {
    Effect effects[kEffectCount];
    EffectEmitter effect_emitters[kEmitterCount];
    int shake_on;
    int shake_timer;
    int shake_duration;
    int shake_amplitude;
    int shake_x;
    int shake_y;
};
