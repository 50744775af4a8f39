// The status display along the bottom left, and the section's counters at the top.
#include "platform/kit.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr float kBarLeft = 75.0f;
constexpr float kBarTop = 567.0f;
constexpr float kBarBottom = 580.0f;
constexpr double kBarWidth = 181.0;  // a full bar, whatever hp_max is

// The digit pictures go from 0 to 9 only: a value they cannot show is shown as the nearest
// one they can.
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// One slice per hit point, each stretched to 181 / hp_max pixels.
void DrawBar() {
    if (player.hp <= 0) return;
    const float s = static_cast<float>(kBarWidth / player.hp_max);
    for (int i = 0; i < player.hp; ++i) {
        const float left = kBarLeft + s * static_cast<float>(i);
        const float right = kBarLeft + s * static_cast<float>(i + 1);
        GfxDrawQuad(left, kBarTop, right, kBarTop, right, kBarBottom, left, kBarBottom, status_images.hp_bar,
                    DRAW_TRANSPARENT);
    }
}

constexpr int kDefeatedDigitX[] = {345, 400, 455};
constexpr int kRemainingDigitX[] = {420, 440, 460};

}  // namespace

void DrawDigits(int value, int count, const int xs[], int y, const int digit_images[10]) {
    int limit = 1;
    for (int i = 0; i < count; ++i) limit *= 10;
    const int v = value < 0 ? 0 : value >= limit ? limit - 1 : value;
    for (int i = 0; i < count; ++i) {
        limit /= 10;
        GfxDraw(xs[i], y, digit_images[v / limit % 10], DRAW_TRANSPARENT);
    }
}

// Reads state only; the screen shake does not move it.
void StatusDraw() {
    GfxDraw(15, 537, status_images.portrait, DRAW_TRANSPARENT);
    GfxDraw(75, 566, status_images.hp_back, DRAW_TRANSPARENT);
    DrawBar();
    GfxDraw(75, 566, status_images.hp_frame, DRAW_TRANSPARENT);
    GfxDraw(76, 546, status_images.name, DRAW_TRANSPARENT);
    GfxDraw(158, 544, status_images.lives_digits[Clamp(player.lives, 0, 9)], DRAW_TRANSPARENT);
    GfxDraw(310, 545, stage_title_image, DRAW_TRANSPARENT);
    // The boss fight has no counters.
    if (section_no < 3) {
        GfxDraw(330, -5, status_images.counter_box, DRAW_TRANSPARENT);
        DrawDigits(player.section_score, 3, kDefeatedDigitX, 0, hit_digit_images);
        DrawDigits(section_spawn_count - player.section_score, 3, kRemainingDigitX, 60,
                   status_images.remaining_digits);
    }
}
