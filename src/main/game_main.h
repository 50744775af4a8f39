// The game's own flow: the start-up question, the kit and the frame loop, and the play frame's
// draw order.
#pragma once

// What runs around each frame's own steps; the harness hands its hooks in, a plain game none.
struct FrameHooks {
    void (*before_input)(long long frame) = nullptr;
    void (*after_input)(long long frame) = nullptr;
    void (*after_scene)(int ran_scene) = nullptr;
    void (*end_of_frame)(long long frame, int ran_scene) = nullptr;
    void (*after_loop)() = nullptr;  // after the kit has ended, when the loop ran to its end
    // How many frames to run before the next present (a replay's fast-forward); 0 holds the game
    // still and shows paused_frame's picture instead. Without it, one.
    int (*updates_per_present)() = nullptr;
    void (*paused_frame)() = nullptr;
};

// Asks window or full screen when window_mode is negative, starts the kit and runs the frame loop
// until the window closes, a scene ends the program or frame_limit frames (-1: no limit) have run.
// False when the kit could not start.
bool GameMain(int window_mode, long long frame_limit, const FrameHooks& hooks);
void DrawFrame();
