// The logo and ending fades. Each is called once per frame by its scene and keeps its place in
// fade_counter, so only one fade runs at a time (the fade to black lives with the world).
#include "input/input.h"
#include "main/game_main.h"
#include "world/world.h"
#include "platform/kit.h"

namespace {

// Black to full in 127 frames, full for 150, back to black in 128, black until frame 500.
void RampStep(int c) {
    if (c == 0) {
        fade_level = 0;
    } else if (c <= 127) {
        fade_level += 2;
    } else if (c <= 277) {
        fade_level = 255;
    } else if (c <= 405) {
        fade_level -= 2;
    }
}

constexpr int kRampLength = 500;

}  // namespace

void FadeRampTo(int next_scene) {
    const int c = fade_counter;
    RampStep(c);
    fade_counter = c + 1;
    if (CheckStatePad(button_map.attack) == 1 || fade_counter == kRampLength) {
        scene = next_scene;
        fade_counter = 0;
    }
}

void EndingRamp() {
    const int c = fade_counter;
    RampStep(c);
    fade_counter = c + 1;
    if (c == kRampLength - 1) {
        scene = SCENE_RESET_GAME;
        fade_counter = 0;
    }
}
