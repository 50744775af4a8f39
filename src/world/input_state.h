// Per-key and per-button hold counters and the role-to-button assignment.
#pragma once

// The pad button (0..15) of each game role.
struct ButtonMap {
    int down;
    int left;
    int right;
    int up;
    int attack;  // also confirm
    int special;
    int jump;
    int spare;
    int pause;
};

struct InputState {
    int key_hold[256];    // consecutive frames each keyboard key has been down
    int button_hold[16];  // consecutive frames each pad input has been down, keys merged in
    ButtonMap button_map;
};
