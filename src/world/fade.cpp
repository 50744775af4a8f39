// The fade to black of a lost life and of the screens' last frames. It keeps its place in
// fade_counter like the other fades, so only one fade runs at a time.
#include "platform/kit.h"
#include "world/world.h"

namespace {

constexpr int kFadeOutLength = 180;
constexpr double kFadeOutStep = 1.4166666666666667;  // 255 / 180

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
