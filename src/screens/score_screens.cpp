// The section tally drawn over the last play frames, and the ending with the game's score.
#include <iterator>

#include "effects/effects.h"
#include "effects/fades.h"
#include "platform/kit.h"
#include "player/player.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

namespace {

// Draws the section tally and the ending from state kept elsewhere: scene_timer reveals the tally
// step by step, and fade_level brightens the ending picture. Neither function changes the scene.
constexpr int kTallyDigitX[] = {290, 345, 400};
constexpr int kEndingDigitX[] = {20, 95, 170, 245};

// The records screen indexes clear_images by ending number, so there must be exactly one picture
// per ending.
static_assert(kRecordEndings == std::size(clear_images));

}  // namespace

void TallyScreen() {
    GfxSetBlend(BLEND_ALPHA, 150);
    GfxDraw(0, 0, tally_panel_image, DRAW_TRANSPARENT);
    GfxSetBlend(BLEND_NONE, 0);
    GfxDrawRotated(400, 140, 1.0, 0.0, tally_label1_image, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotated(400, 330, 1.0, 0.0, tally_label2_image, DRAW_TRANSPARENT, MIRROR_NONE);

    if (scene_timer > 100) DrawDigits(player.section_score, 3, kTallyDigitX, 200, hit_digit_images);
    // The enemies of the spawn table that got away.
    if (scene_timer > 200) {
        DrawDigits(section_spawn_count - player.section_score, 3, kTallyDigitX, 390, hit_digit_images);
    }
    // Shown for the first 30 frames of every 60, so it is visible at 301 to 329 and returns at
    // 360.
    if (scene_timer > 300 && scene_timer % 60 < 30)
        GfxDrawRotatedInt(500, 545, 1.0, 0.0, tally_prompt_image, DRAW_TRANSPARENT, MIRROR_NONE);
}

void EndingScreen() {
    EndingRamp();
    // The brightness is not restored here, so it also applies to the score digits.
    GfxSetBright(fade_level, fade_level, fade_level);
    GfxDraw(0, 0, clear_images[EndingPictureIndex(score_total)], DRAW_OPAQUE);
    DrawDigits(score_total, 4, kEndingDigitX, 110, score_digit_images);
    ReplayKeepPrompt(20, 560);
}
