// The fades of the whole screen, each called once per frame by its scene.
#include "effects/fades.h"

#include "platform/kit.h"
#include "world/world.h"

namespace {

constexpr int kFadeOutLength = 180;
constexpr double kFadeOutStep = 1.4166666666666667;  // 255 / 180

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

void FadeOut() {
    const int c = fade_counter;
    if (c == 0) {
        fade_level = 255;
    } else if (c < kFadeOutLength) {
        // Worked in double and truncated toward zero: 253, 251, ..., 1, then 0, -1, -2, ...
        fade_level = static_cast<int>(fade_level - kFadeOutStep);
    }
    fade_counter = c + 1;
    if (fade_counter == kFadeOutLength) {
        fade_counter = 0;
        fade_level = 0;
    }
    GfxSetBright(fade_level, fade_level, fade_level);
}

void FadeRampTo(int next_scene, bool skip) {
    const int c = fade_counter;
    RampStep(c);
    fade_counter = c + 1;
    if (skip || fade_counter == kRampLength) {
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
