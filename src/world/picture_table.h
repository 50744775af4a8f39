// Every picture the game loads, named once: its path, the row of equal frames its loader cuts,
// how it is blended on screen, how many numbered files it stands for and whether it carries words
// (then each language with a translation has its own copy under dat/lang/<code>/). The game's
// loaders, the picture worker's list, the generator, its readability check and the picture tests
// all read this table.
#pragma once

#include <cstddef>
#include <string_view>

// The enum is unscoped with int beneath it, so its names go straight into the int blend column of
// a row without a cast.
enum PictureBlend : int {
    // The value zero is also what an omitted blend would become, so a row cut short after its
    // frame height would quietly count as straight alpha.
    PICTURE_ALPHA = 0,     // straight alpha, drawn with transparency
    // Adding black changes nothing on screen, which is why such a picture can end in black instead
    // of needing a clean transparent outline. It can only brighten what lies behind it, so a dark
    // detail painted into one does not darken the scene.
    PICTURE_ADDITIVE = 1,  // drawn additively: colour fades to black where the glow ends
};

// A plain aggregate filled by position. The five numbers in the middle are all ints, so swapping
// two of them, in a row or in this declaration, still compiles and silently gives wrong sizes or a
// wrong blend. Keep the order of the fields and of every row in step. It has no constructor and
// owns nothing: the path points at a string literal, which lives as long as the program, so rows
// can be read while compiling and copied freely.
struct PictureRow {
    // This is also the key of the lookups below, compared exactly, upper and lower case included.
    // A numbered set is found by its pattern and not by one of its files:
    // "dat/img/inter_face/life/%d.png" has a row, while "dat/img/inter_face/life/3.png" has none.
    // Paths must stay unique, because a search stops at the first match and a second row with the
    // same path would never be reached. The text must end in a null character, which
    // PictureRowIndex relies on.
    const char* path;  // "%d" is replaced by 0 .. count-1 for numbered sets
    // 1 for a single picture; the sheets here have 4, 6 or 8. The handle arrays in
    // world/picture_handles.h set the room for them: a FrameHandles takes six, an enemy sprite
    // group six, and the boss arrays four, six or eight depending on the pose. Raising this number
    // therefore means checking the array that receives the frames as well.
    int frames;        // frames in the single row
    // The size of one frame in pixels, not of the whole file. The sheet is frames * frame_w wide
    // and frame_h high: the row of m01.png, with 6 frames of 80 x 80, stands for a picture 480 x
    // 80. For a single picture the two sizes are the same.
    int frame_w, frame_h;
    // A PictureBlend value, kept as a plain int. It belongs to the whole row, so all the frames of
    // a sheet and all the files of a numbered set are blended alike.
    int blend;
    // Separate from frames: this counts files, while frames counts the pieces cut from one file.
    // The five digit sets have 10 here, giving the files 0 to 9, and each of those files is a
    // single frame. A row whose path has no "%d" must keep 1, since there would be no place for
    // the number to go.
    int count;    // 1, or the number of numbered files
    // The flag decides, not the look of the picture: the ch_name rows are marked plain, so they
    // count as having no translated copies, while the stage1 to stage5 titles are marked worded.
    // Changing it for a row also changes which files each translated language has to supply.
    bool worded;  // painted with words, so translated
};

// Names for the last column, so that a row says which kind it is where a bare true or false would
// have to be looked up. Being inline, they can sit in a header included by many sources and still
// be one object each.
inline constexpr bool kPictureWorded = true;
// The opposite mark, for pictures that serve every language from the single file at their path.
inline constexpr bool kPicturePlain = false;

// Sizes of single pictures follow where the game draws them: full screens are 800 x 600, the
// status pieces fit the coordinates of the status display and the boss bar (bars 181 x 13 inside
// a 183 x 16 frame), digits fit their spacing, the ground tile is 100 wide and repeats every 100
// pixels from y = 500 to the bottom of the screen, the block is a 100-pixel platform whose top edge
// is the walking surface.
inline constexpr PictureRow kPictureRows[] = {
    // ---------------------------------------------------------------- screens and menus
    {"dat/img/title/ostrellogo.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/back/gameover.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/start_back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/start.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/practice.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/replay.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/records.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/option.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/end.png", 1, 280, 60, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/title/line.png", 1, 640, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/special/clearlevel1.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/special/clearlevel2.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/special/clearlevel3.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/special/clearlevel4.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/config_back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/kougeki.png", 1, 280, 50, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/jump.png", 1, 280, 50, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/tokushu.png", 1, 280, 50, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/reset.png", 1, 280, 50, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/back.png", 1, 200, 50, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/option/yokobou.png", 1, 800, 50, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/maku.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/eff/moji1.png", 1, 320, 48, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/eff/moji2.png", 1, 320, 48, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/eff/moji3.png", 1, 240, 32, PICTURE_ALPHA, 1, kPictureWorded},

    // ---------------------------------------------------------------- digits and status display
    {"dat/img/inter_face/c_score/%d.png", 1, 70, 100, PICTURE_ALPHA, 10, kPicturePlain},
    {"dat/img/inter_face/hit_num/%d.png", 1, 50, 55, PICTURE_ALPHA, 10, kPicturePlain},
    {"dat/img/inter_face/miss_num/%d.png", 1, 18, 24, PICTURE_ALPHA, 10, kPicturePlain},
    {"dat/img/inter_face/life/%d.png", 1, 14, 18, PICTURE_ALPHA, 10, kPicturePlain},
    {"dat/img/option/config_number/%d.png", 1, 28, 36, PICTURE_ALPHA, 10, kPicturePlain},
    {"dat/img/inter_face/hit_num/scoreback.png", 1, 190, 95, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/inter_face/hp/ch/hp_back.png", 1, 183, 16, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/hp/ch/hp_bar.png", 1, 4, 13, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/hp/ch/hp.png", 1, 183, 16, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/hp/boss/hp_back.png", 1, 183, 16, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/hp/boss/bosshp_bar.png", 1, 4, 13, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/hp/boss/bosshp.png", 1, 183, 16, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/tarsel_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/velka_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/dorin_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/pellar_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/gantha_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/sam/rovena_img.png", 1, 56, 56, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/tarselname.png", 1, 80, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/velkaname.png", 1, 105, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/dorinname.png", 1, 105, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/pellarname.png", 1, 105, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/ganthaname.png", 1, 105, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/ch_name/rovenaname.png", 1, 105, 18, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/inter_face/stage/stage1.png", 1, 230, 40, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/inter_face/stage/stage2.png", 1, 230, 40, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/inter_face/stage/stage3.png", 1, 230, 40, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/inter_face/stage/stage4.png", 1, 230, 40, PICTURE_ALPHA, 1, kPictureWorded},
    {"dat/img/inter_face/stage/stage5.png", 1, 230, 40, PICTURE_ALPHA, 1, kPictureWorded},

    // ---------------------------------------------------------------- the heroine
    {"dat/img/char/m00.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m01.png", 6, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m02.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m03.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m05-0.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m05-1.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m05-2.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m05-3.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m05-4.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m06-0.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m06-1.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m06-2.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m06-3.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m06-4.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m07.png", 4, 100, 110, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m08.png", 4, 100, 110, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m09.png", 4, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m10.png", 6, 100, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/char/m11.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},

    // ---------------------------------------------------------------- her slash effects (120 x 120 frames)
    {"dat/img/char/kiri01_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kiri02_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kiri03_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kiri04_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kiri05_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kiriage_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kirioroshi_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/dashgiri_ef.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/char/kaitengiri_ef.png", 6, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},

    // ---------------------------------------------------------------- enemies
    {"dat/img/enemy/yousei1.png", 4, 64, 64, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/enemy/yousei2.png", 4, 64, 64, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/enemy/yousei3.png", 4, 64, 64, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/enemy/yoroi.png", 6, 180, 160, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/enemy/eb01.png", 1, 24, 12, PICTURE_ALPHA, 1, kPicturePlain},

    // ---------------------------------------------------------------- effects
    {"dat/img/eff/baku_eff.png", 1, 128, 128, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/ring_eff1.png", 1, 128, 128, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/b_death_eff.png", 1, 64, 64, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/ch_death.png", 1, 160, 160, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/dam_eff.png", 1, 128, 128, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/slash_eff2.png", 1, 96, 24, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/velka_issen4.png", 1, 560, 48, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/velka_tame1.png", 1, 48, 48, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/white_out.png", 1, 800, 600, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/lazer_body1.png", 1, 32, 32, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/stage.png", 1, 200, 40, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/eff/start.png", 1, 200, 40, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/eff/wispen.png", 1, 24, 24, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/power_up.png", 1, 48, 48, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/gurd2_eff.png", 1, 96, 96, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/hikari_eff.png", 1, 96, 96, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/eff/wind.png", 1, 240, 600, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage5/kakuhou.png", 1, 64, 256, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage5/kakuhou2.png", 1, 64, 256, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage5/kakuhou3.png", 1, 64, 256, PICTURE_ADDITIVE, 1, kPicturePlain},

    // ---------------------------------------------------------------- stage 1: twilight forest, the ghostly
    // swordsman
    {"dat/img/stage1/back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/block1.png", 1, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/block2.png", 1, 100, 36, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k00.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k01.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k02.png", 4, 140, 120, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k03.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k04.png", 8, 80, 80, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage1/k05.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k06.png", 4, 140, 120, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/k07.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage1/ke00.png", 4, 160, 160, PICTURE_ADDITIVE, 1, kPicturePlain},

    // ---------------------------------------------------------------- stage 2: moonlit mansion, the knife
    // thrower
    {"dat/img/stage2/back1.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/back2.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/block1.png", 1, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/block2.png", 1, 100, 36, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/teishi.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/damage.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/tame.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/dash.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/jump.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/kiru.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/jumpgiri.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/jikanteishi.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage2/se.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage2/naifu.png", 1, 40, 12, PICTURE_ALPHA, 1, kPicturePlain},

    // ---------------------------------------------------------------- stage 3: windswept highland, the
    // duellist
    {"dat/img/stage3/back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/block1.png", 1, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/block2.png", 1, 100, 36, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/teishi.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/damage.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/tame.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/dash.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/boss/gurd.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/kiri.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/dashgiri.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/gurd.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage3/pellar_kiri.png", 4, 120, 120, PICTURE_ADDITIVE, 1, kPicturePlain},

    // ---------------------------------------------------------------- stage 4: volcano, the brute with the
    // iron ball
    {"dat/img/stage4/back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/block1.png", 1, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/block2.png", 1, 100, 36, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/teishi.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/damage.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/guruguru.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/dash.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/jump.png", 4, 80, 90, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/nage.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/gurd.png", 4, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/hashiru.png", 6, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/furimawashi.png", 8, 80, 80, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/tekkyuu.png", 1, 64, 64, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/kusari.png", 1, 50, 20, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage4/yougan.png", 1, 40, 40, PICTURE_ALPHA, 1, kPicturePlain},

    // ---------------------------------------------------------------- stage 5: stormy summit, the winged
    // gunner
    {"dat/img/stage5/back.png", 1, 800, 600, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/block1.png", 1, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/block2.png", 1, 100, 36, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/teishi.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/damage.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/tame.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/tateidou.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/yokoidou.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/shot01.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/shot02.png", 4, 100, 100, PICTURE_ALPHA, 1, kPicturePlain},
    {"dat/img/stage5/ub00.png", 1, 40, 40, PICTURE_ADDITIVE, 1, kPicturePlain},
    {"dat/img/stage5/iwa.png", 1, 64, 64, PICTURE_ALPHA, 1, kPicturePlain},

};
// Worked out from the array, so it follows the table by itself; the comma after the last row adds
// no element. The cast makes it an int because the sizeof division is unsigned, and the search
// below counts with an int and uses -1 for no match. It counts rows and not files: with five sets
// of ten, the 172 rows stand for 167 + 50 = 217 files.
inline constexpr int kPictureRowCount = static_cast<int>(sizeof kPictureRows / sizeof kPictureRows[0]);
// Stops the build when the number of rows changes, as a reminder to update the code that must
// agree with the table. It sees the total only: replacing one row by another, renaming a path or
// changing a size passes unnoticed, and the same places still need checking by hand.
static_assert(kPictureRowCount == 172,
              "a picture added or taken away: its loader, the generator's painter and the tests follow");

// The index of a path's row, -1 for one the table does not name. Checks made while compiling use
// the index: a sanitizer build cannot compare the rows' addresses in a constant expression.
constexpr int PictureRowIndex(std::string_view path) {
    // Compared letter by letter up to the first difference: a compiler's budget for a constant
    // expression would not cover measuring every row's path for every lookup.
    for (int i = 0; i < kPictureRowCount; ++i) {
        // A bare pointer with no length: the end of the row's path is known only by its null
        // character, which the test after the loop looks for.
        const char* row = kPictureRows[i].path;
        // The number of leading letters that agree, started afresh for each row. The loop checks k
        // against the path's size before reading path[k], since a string_view need not end in a
        // null character. On the row's side the closing null differs from any ordinary letter, so
        // a row shorter than the path ends the loop there.
        size_t k = 0;
        while (k < path.size() && row[k] == path[k]) ++k;
        // Both ends must be reached together, or a mere prefix would match. Looking for
        // "dat/img/title/start.png", 23 letters long, the row of start_back.png agrees for 19
        // letters and stops at '_' against '.', so k is 19 and the search goes on. The next row
        // agrees for all 23 and has its null at row[23], giving index 3. The path
        // "dat/img/title/start" would use up its 19 letters on the first of these rows, but
        // row[19] is '_' and it is refused.
        if (k == path.size() && row[k] == '\0') return i;
    }
    // An empty path ends here too: it uses up its zero letters at once, but no row's path begins
    // with the null character. Callers must test for -1 before using the result as an index.
    return -1;
}

// The row of a path, nullptr for one the table does not name.
constexpr const PictureRow* PictureRowFind(std::string_view path) {
    // The search itself is left to PictureRowIndex, so both functions agree on what counts as a
    // match. This one suits paths known only at run time, which PictureRowOf cannot take.
    const int index = PictureRowIndex(path);
    // The sign is tested before the index is used, because an index of -1 would point before the
    // table. The pointer leads into the table itself, so it stays valid for the whole program and
    // must not be freed; a caller has to check it for nullptr.
    return index < 0 ? nullptr : &kPictureRows[index];
}

// The row of a path, looked up while compiling: a path the table does not name does not build.
consteval const PictureRow& PictureRowOf(std::string_view path) {
    // The loop variable must be a reference: the function hands back the element itself, and a
    // copy made for the loop would be gone by the time the caller read it. The comparison covers
    // length as well as letters, so a prefix does not match here either. Since the function is
    // consteval, the path must be a constant such as a string literal.
    for (const PictureRow& row : kPictureRows)
        if (std::string_view(row.path) == path) return row;
    // Nothing is ever thrown while the game runs. Reaching a throw is not allowed in a constant
    // expression, so a mistyped path, or a row removed while some loader still names it, becomes a
    // compile error at the call. It also means that the function needs no return value for a
    // failed search, and its callers have nothing to check.
    throw "a picture the table does not name";
}
