// The handles of the game's pictures (-1: not loaded), kept beside the picture table rather than
// where they happen to be loaded: each loader of the start-up and of the stages writes its own,
// and whoever draws reads them. The rows they come from are in world/picture_table.h.
#pragma once

#include <array>

#include "world/player_state.h"  // MOTION_COUNT, ATTACK_KIND_COUNT

using FrameHandles = std::array<int, 6>;  // one sheet of pictures, up to six frames

// ---------------------------------------------------------------- the heroine
// The defeated-count digits 0..9, loaded with her sprites; the section tally draws them too.
extern int hit_digit_images[10];

// Pictures loaded by PlayerLoadSprites (-1 until loaded or when a file is missing).
extern std::array<FrameHandles, MOTION_COUNT> body_frames;        // by motion; motion 4 has no sheet
extern std::array<FrameHandles, ATTACK_KIND_COUNT> slash_frames;  // by attack kind; kind 9 is the spin
struct StatusImages {
    int portrait;
    int name;
    int hp_back;
    int hp_bar;
    int hp_frame;
    int counter_box;
    int remaining_digits[10];
    int lives_digits[10];
};
extern StatusImages status_images;  // the defeated-count digits are hit_digit_images

// ---------------------------------------------------------------- the screens around play
extern int logo_image;
extern int gameover_image;
extern int title_back_image;
// Title items: start, practice, replays, records, options, end.
inline constexpr int kTitleItemCount = 6;
extern int title_item_images[kTitleItemCount];
extern int title_line_image;  // the title's and the key configuration's cursor line
extern int clear_images[4];
// The key configuration: its back, its items (attack, jump, special, reset, back), the bar under
// the cursor and the digits of the pad buttons.
inline constexpr int kConfigItemCount = 5;
extern int config_back_image;
extern int config_item_images[kConfigItemCount];
extern int config_bar_image;
extern int config_digit_images[10];
extern int score_digit_images[10];

// ---------------------------------------------------------------- enemies
// Sprite frames of each sprite group (the armour has six, of which 0..3 are shown) and the shot.
extern int enemy_sprites[4][6];
extern int shot_picture;

// ---------------------------------------------------------------- effects and the tally
// Effect pictures, loaded once at start-up.
extern int burst_picture;
extern int ring_picture;
extern int fragment_picture;
extern int heroine_death_picture;
extern int hit_flash_picture;
extern int hit_spark_picture;
extern int flash_slash_picture;
extern int charge_mote_picture;
extern int white_picture;
extern int streak_picture;
extern int stage_title_picture;
extern int start_title_picture;
extern int wisp_picture;
extern int power_picture;
extern int guard_picture;
extern int light_picture;
extern int wind_picture;
extern int pillar_pictures[3];  // the fifth boss's pillar, layers 1, 2, 3

// Pictures drawn by the tally screen, loaded with the effect pictures.
extern int tally_panel_image;
extern int tally_label1_image;
extern int tally_label2_image;
extern int tally_prompt_image;

// ---------------------------------------------------------------- each stage's own
// Pictures each stage loader puts into its slots (-1: not loaded). A slot a stage does not
// write keeps what an earlier stage loaded.
extern int stage_back_image;
extern int boss_back_image;
extern int ground_image;
extern int block_image;
extern int boss_idle_frames[4];
extern int boss_run_frames[6];
extern int boss_dash_frames[4];
extern int boss_jump_frames[4];
extern int boss_damage_frames[4];
extern int boss_attack_frames[4];
extern int boss_attack2_frames[4];
extern int boss_pose9_frames[4];
extern int boss_swing_frames[8];
extern int boss_charge_frames[4];
extern int boss_pose15_frames[4];
extern int boss_object_frames[8];
extern int boss_effect_frames[4];
extern int boss_missile_image;
extern int boss_object_images[3];  // entries 1 and 2 are used
extern int hazard_images[4];
extern int boss_hp_frame_image;
extern int boss_hp_back_image;
extern int boss_hp_bar_image;
extern int boss_portrait_image;
extern int boss_name_image;
extern int stage_title_image;
