// The picture handles, none loaded until a loader writes it.
#include "world/picture_handles.h"

#include <cstddef>

namespace {

// Both helpers are constexpr, so the globals below start from constant values: they hold -1 before
// any run-time initialiser in the program can read them.
template <std::size_t N>
constexpr std::array<FrameHandles, N> NoSheets() {
    std::array<FrameHandles, N> sheets{};
    // The empty braces above leave zeros, and a zero would not read as the -1 that marks a picture
    // not loaded, so all six entries of each sheet are overwritten.
    for (FrameHandles& sheet : sheets) sheet.fill(-1);
    return sheets;
}

constexpr StatusImages NoStatusImages() {
    // Positional: six single pictures from portrait to counter_box, then the two digit arrays.
    // Those begin as zeros, and the loop below turns all twenty entries into -1.
    StatusImages images{-1, -1, -1, -1, -1, -1, {}, {}};
    for (int d = 0; d < 10; ++d) {
        images.remaining_digits[d] = -1;
        images.lives_digits[d] = -1;
    }
    return images;
}

}  // namespace

// ---------------------------------------------------------------- the heroine
int hit_digit_images[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Each motion gets six slots whatever its sheet holds, so an unwritten slot stays -1.
std::array<FrameHandles, MOTION_COUNT> body_frames = NoSheets<MOTION_COUNT>();
std::array<FrameHandles, ATTACK_KIND_COUNT> slash_frames = NoSheets<ATTACK_KIND_COUNT>();
StatusImages status_images = NoStatusImages();

// ---------------------------------------------------------------- the screens around play
int logo_image = -1;
int gameover_image = -1;
int title_back_image = -1;
// Every element is spelled out here and below because a short list such as {-1} would set the
// first entry and leave the rest 0.
int title_item_images[kTitleItemCount] = {-1, -1, -1, -1, -1, -1};
int title_line_image = -1;
int clear_images[4] = {-1, -1, -1, -1};
int config_back_image = -1;
int config_item_images[kConfigItemCount] = {-1, -1, -1, -1, -1};
int config_bar_image = -1;
int config_digit_images[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int score_digit_images[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// ---------------------------------------------------------------- enemies
int enemy_sprites[4][6] = {
    {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
int shot_picture = -1;

// ---------------------------------------------------------------- effects and the tally
int burst_picture = -1;
int ring_picture = -1;
int fragment_picture = -1;
int heroine_death_picture = -1;
int hit_flash_picture = -1;
int hit_spark_picture = -1;
int flash_slash_picture = -1;
int charge_mote_picture = -1;
int white_picture = -1;
int streak_picture = -1;
int stage_title_picture = -1;
int start_title_picture = -1;
int wisp_picture = -1;
int power_picture = -1;
int guard_picture = -1;
int light_picture = -1;
int wind_picture = -1;
// Entry 0 is layer 1, so a layer's index is its number less one.
int pillar_pictures[3] = {-1, -1, -1};

int tally_panel_image = -1;
int tally_label1_image = -1;
int tally_label2_image = -1;
int tally_prompt_image = -1;

// ---------------------------------------------------------------- each stage's own
int stage_back_image = -1;
int boss_back_image = -1;
int ground_image = -1;
int block_image = -1;
int boss_idle_frames[4] = {-1, -1, -1, -1};
// Six slots where idle, dash and jump have four: a frame index wrapped for this array can run past
// the end of those.
int boss_run_frames[6] = {-1, -1, -1, -1, -1, -1};
int boss_dash_frames[4] = {-1, -1, -1, -1};
int boss_jump_frames[4] = {-1, -1, -1, -1};
int boss_damage_frames[4] = {-1, -1, -1, -1};
int boss_attack_frames[4] = {-1, -1, -1, -1};
int boss_attack2_frames[4] = {-1, -1, -1, -1};
int boss_pose9_frames[4] = {-1, -1, -1, -1};
int boss_swing_frames[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int boss_charge_frames[4] = {-1, -1, -1, -1};
int boss_pose15_frames[4] = {-1, -1, -1, -1};
int boss_object_frames[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int boss_effect_frames[4] = {-1, -1, -1, -1};
int boss_missile_image = -1;
int boss_object_images[3] = {-1, -1, -1};
int hazard_images[4] = {-1, -1, -1, -1};
int boss_hp_frame_image = -1;
int boss_hp_back_image = -1;
int boss_hp_bar_image = -1;
int boss_portrait_image = -1;
int boss_name_image = -1;
int stage_title_image = -1;
