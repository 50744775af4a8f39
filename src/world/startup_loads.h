// The start-up's loads, in the order the boot makes them: each names its row of the picture
// table and the handles it fills (one picture, a sheet's frames, or a numbered set's files, 0 .. count-1).
// The order is part of play: handles are numbered as they are given, and the pause capture's
// handle is hashed with the game's state, so a load is added at its place and none is moved.
// The sounds and the fonts have a load of their own in the list; their loaders are in the audio
// and the screens.
#pragma once

#include "world/picture_handles.h"
#include "world/picture_table.h"

enum StartupGroup : int {
    STARTUP_HEROINE = 0,  // her sheets, her slash sheets and the status display
    STARTUP_ENEMIES = 1,
    STARTUP_SOUNDS = 2,  // not pictures: the sound table's rows, loaded by the audio
    STARTUP_EFFECTS = 3,
    STARTUP_TITLE = 4,
    STARTUP_CONFIG = 5,
    STARTUP_SCREENS = 6,
    STARTUP_CLEAR = 7,
    STARTUP_FONTS = 8,  // not pictures: the menus' fonts, made by the screens
};

struct StartupLoad {
    int group;
    const PictureRow* row;  // nullptr for the sounds and the fonts
    int* handles;           // as many as the row has frames, or files when it is a numbered set
    int flag;               // handed to the kit's loader as it stands
};

inline constexpr StartupLoad kStartupLoads[] = {
    // her body sheets by motion (motion 4 has none), her slash sheets by attack kind (kind 5 has none)
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m00.png"), body_frames[0].data(), 0},  // standing
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m01.png"), body_frames[1].data(), 0},  // walking
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m02.png"), body_frames[2].data(), 0},  // dashing
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m03.png"), body_frames[3].data(), 0},  // in the air
    // combo strikes on the ground
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m05-0.png"), body_frames[5].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m05-1.png"), body_frames[6].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m05-2.png"), body_frames[7].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m05-3.png"), body_frames[8].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m05-4.png"), body_frames[9].data(), 0},
    // combo strikes in the air
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m06-0.png"), body_frames[10].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m06-1.png"), body_frames[11].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m06-2.png"), body_frames[12].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m06-3.png"), body_frames[13].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m06-4.png"), body_frames[14].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m07.png"), body_frames[15].data(), 0},  // rising slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m08.png"), body_frames[16].data(), 0},  // plunging slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m09.png"), body_frames[17].data(), 0},  // dash slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m10.png"), body_frames[18].data(), 0},  // spinning slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/m11.png"), body_frames[19].data(), 0},  // hurt
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiri01_ef.png"), slash_frames[0].data(),
     0},  // combo strikes
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiri02_ef.png"), slash_frames[1].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiri03_ef.png"), slash_frames[2].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiri04_ef.png"), slash_frames[3].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiri05_ef.png"), slash_frames[4].data(), 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kiriage_ef.png"), slash_frames[6].data(),
     0},  // rising slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kirioroshi_ef.png"), slash_frames[7].data(),
     0},  // plunging slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/dashgiri_ef.png"), slash_frames[8].data(),
     0},  // dash slash
    {STARTUP_HEROINE, &PictureRowOf("dat/img/char/kaitengiri_ef.png"), slash_frames[9].data(),
     0},  // spinning slash
    // her status display
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/sam/tarsel_img.png"), &status_images.portrait, 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/ch_name/tarselname.png"), &status_images.name, 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/hp/ch/hp_back.png"), &status_images.hp_back, 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/hp/ch/hp_bar.png"), &status_images.hp_bar, 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/hp/ch/hp.png"), &status_images.hp_frame, 0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/hit_num/scoreback.png"), &status_images.counter_box,
     0},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/hit_num/%d.png"), hit_digit_images, 1},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/miss_num/%d.png"), status_images.remaining_digits, 1},
    {STARTUP_HEROINE, &PictureRowOf("dat/img/inter_face/life/%d.png"), status_images.lives_digits, 1},
    // the enemies' sprite sets (fairies 0..2, the armour 3) and their shot
    {STARTUP_ENEMIES, &PictureRowOf("dat/img/enemy/yousei1.png"), enemy_sprites[0], 0},
    {STARTUP_ENEMIES, &PictureRowOf("dat/img/enemy/yousei2.png"), enemy_sprites[1], 0},
    {STARTUP_ENEMIES, &PictureRowOf("dat/img/enemy/yousei3.png"), enemy_sprites[2], 0},
    {STARTUP_ENEMIES, &PictureRowOf("dat/img/enemy/yoroi.png"), enemy_sprites[3], 0},
    {STARTUP_ENEMIES, &PictureRowOf("dat/img/enemy/eb01.png"), &shot_picture, 0},
    {STARTUP_SOUNDS, nullptr, nullptr, 0},  // every row of the sound table
    // the effects, and the tally's pictures with them
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/baku_eff.png"), &burst_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/ring_eff1.png"), &ring_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/b_death_eff.png"), &fragment_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/ch_death.png"), &heroine_death_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/dam_eff.png"), &hit_flash_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/slash_eff2.png"), &hit_spark_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/velka_issen4.png"), &flash_slash_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/velka_tame1.png"), &charge_mote_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/white_out.png"), &white_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/lazer_body1.png"), &streak_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/stage.png"), &stage_title_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/start.png"), &start_title_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/wispen.png"), &wisp_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/power_up.png"), &power_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/gurd2_eff.png"), &guard_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/hikari_eff.png"), &light_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/wind.png"), &wind_picture, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/stage5/kakuhou.png"), &pillar_pictures[0], 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/stage5/kakuhou2.png"), &pillar_pictures[1], 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/stage5/kakuhou3.png"), &pillar_pictures[2], 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/maku.png"), &tally_panel_image, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/moji1.png"), &tally_label1_image, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/moji2.png"), &tally_label2_image, 0},
    {STARTUP_EFFECTS, &PictureRowOf("dat/img/eff/moji3.png"), &tally_prompt_image, 0},
    // the title: its back, its items (start, practice, replays, records, options, end), the cursor line
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/start_back.png"), &title_back_image, 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/start.png"), &title_item_images[0], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/practice.png"), &title_item_images[1], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/replay.png"), &title_item_images[2], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/records.png"), &title_item_images[3], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/option.png"), &title_item_images[4], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/end.png"), &title_item_images[5], 0},
    {STARTUP_TITLE, &PictureRowOf("dat/img/title/line.png"), &title_line_image, 0},
    // the key configuration: its back, its items (attack, jump, special, reset, back), the bar, the digits
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/config_back.png"), &config_back_image, 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/kougeki.png"), &config_item_images[0], 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/jump.png"), &config_item_images[1], 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/tokushu.png"), &config_item_images[2], 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/reset.png"), &config_item_images[3], 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/back.png"), &config_item_images[4], 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/yokobou.png"), &config_bar_image, 0},
    {STARTUP_CONFIG, &PictureRowOf("dat/img/option/config_number/%d.png"), config_digit_images, 0},
    // the logo and the game-over screen
    {STARTUP_SCREENS, &PictureRowOf("dat/img/title/ostrellogo.png"), &logo_image, 0},
    {STARTUP_SCREENS, &PictureRowOf("dat/img/back/gameover.png"), &gameover_image, 0},
    // the clear screens of the four endings and their score digits
    {STARTUP_CLEAR, &PictureRowOf("dat/img/special/clearlevel1.png"), &clear_images[0], 0},
    {STARTUP_CLEAR, &PictureRowOf("dat/img/special/clearlevel2.png"), &clear_images[1], 0},
    {STARTUP_CLEAR, &PictureRowOf("dat/img/special/clearlevel3.png"), &clear_images[2], 0},
    {STARTUP_CLEAR, &PictureRowOf("dat/img/special/clearlevel4.png"), &clear_images[3], 0},
    {STARTUP_CLEAR, &PictureRowOf("dat/img/inter_face/c_score/%d.png"), score_digit_images, 1},
    {STARTUP_FONTS, nullptr, nullptr, 0},  // the menus' two fonts
};
static_assert(
    sizeof kStartupLoads / sizeof kStartupLoads[0] == 91,
    "a start-up load added or taken away: it goes in its place, and the traces show whether play moved");

// Every load fits its handles: a sheet's frames in one FrameHandles, a numbered set's files in ten.
constexpr bool StartupLoadsFit() {
    for (const StartupLoad& load : kStartupLoads) {
        // By the group, not the row's address: a sanitizer build cannot compare addresses here.
        if (load.group == STARTUP_SOUNDS || load.group == STARTUP_FONTS) continue;
        if (load.row->count > 10 || load.row->frames > static_cast<int>(FrameHandles{}.size())) return false;
    }
    return true;
}
static_assert(StartupLoadsFit(), "a start-up load holds more pictures than its handles");

// Loads the pictures of one group in the list's order (the sounds' and the fonts' groups load nothing here).
void LoadStartupPictures(int group);
// Loads one picture load of the list: a sheet's frames, a numbered set's files or one picture.
void LoadStartupPicture(const StartupLoad& load);
