/*
 * Lists the pack's contents as data: a table with a row for each picture or numbered set, and the
 * titles of the pages that group them. WriteAll in main.cpp walks the table from top to bottom and
 * passes each row with a variant number to RenderSheet, then saves the result at the row's path. A
 * row holds the path, the frame count, a frame's width and height, the blend, the painter, the
 * variant, the number of pictures and the page. Every path must begin with "dat/", because
 * WriteAll cuts off four characters to build a translation's path.
 */
#include "pictures.h"

#include "painters.h"

namespace {

// The blend of ordinary pictures: figures, backdrops, lettering and the pieces of the status
// display. Write in main.cpp compares a row's blend with PICTURE_ADDITIVE, so a row with this
// value has its PNG written with the additive flag false. The short name is private to this file
// and keeps most rows on one line.
constexpr int A = PICTURE_ALPHA;
// The blend of pictures made of light, such as the slashes, most of the effects and the bosses'
// effect sheets; it makes Write pass true to WritePng. It is chosen row by row and does not follow
// from the painter or the page. PaintEffect, for one, serves both kinds: baku_eff.png is additive,
// while the lettering in stage.png and start.png is not. When adding a row for a shared painter,
// set the blend for that picture and do not copy it blindly from the row above.
constexpr int ADD = PICTURE_ADDITIVE;

}  // namespace

// Sizes of single pictures follow where the game draws them: full screens are 800 x 600, the
// status pieces fit the coordinates of the status display and the boss bar (bars 181 x 13 inside
// a 183 x 16 frame), digits fit their spacing, the ground tile is 100 wide and repeats every 100
// pixels from y = 500 to the bottom of the screen, the block is a 100-pixel platform whose top edge
// is the walking surface.
const PictureLayout kPictures[] = {
    // ---------------------------------------------------------------- screens and menus
    {"dat/img/title/ostrellogo.png", 1, 800, 600, A, PaintStudioLogo, 0, 1, PAGE_SCREENS},
    {"dat/img/back/gameover.png", 1, 800, 600, A, PaintGameOver, 0, 1, PAGE_SCREENS},
    {"dat/img/title/start_back.png", 1, 800, 600, A, PaintTitleBack, 0, 1, PAGE_SCREENS},
    {"dat/img/title/start.png", 1, 280, 60, A, PaintTitleItem, TITLE_START, 1, PAGE_SCREENS},
    {"dat/img/title/practice.png", 1, 280, 60, A, PaintTitleItem, TITLE_PRACTICE, 1, PAGE_SCREENS},
    {"dat/img/title/replay.png", 1, 280, 60, A, PaintTitleItem, TITLE_REPLAY, 1, PAGE_SCREENS},
    {"dat/img/title/records.png", 1, 280, 60, A, PaintTitleItem, TITLE_RECORDS, 1, PAGE_SCREENS},
    {"dat/img/title/option.png", 1, 280, 60, A, PaintTitleItem, TITLE_OPTION, 1, PAGE_SCREENS},
    {"dat/img/title/end.png", 1, 280, 60, A, PaintTitleItem, TITLE_END, 1, PAGE_SCREENS},
    {"dat/img/title/line.png", 1, 640, 100, A, PaintTitleLine, 0, 1, PAGE_SCREENS},
    {"dat/img/special/clearlevel1.png", 1, 800, 600, A, PaintClearLevel, 0, 1, PAGE_SCREENS},
    {"dat/img/special/clearlevel2.png", 1, 800, 600, A, PaintClearLevel, 1, 1, PAGE_SCREENS},
    {"dat/img/special/clearlevel3.png", 1, 800, 600, A, PaintClearLevel, 2, 1, PAGE_SCREENS},
    {"dat/img/special/clearlevel4.png", 1, 800, 600, A, PaintClearLevel, 3, 1, PAGE_SCREENS},
    {"dat/img/option/config_back.png", 1, 800, 600, A, PaintConfigBack, 0, 1, PAGE_SCREENS},
    {"dat/img/option/kougeki.png", 1, 280, 50, A, PaintConfigItem, CONFIG_ATTACK, 1, PAGE_SCREENS},
    {"dat/img/option/jump.png", 1, 280, 50, A, PaintConfigItem, CONFIG_JUMP, 1, PAGE_SCREENS},
    {"dat/img/option/tokushu.png", 1, 280, 50, A, PaintConfigItem, CONFIG_SPECIAL, 1, PAGE_SCREENS},
    {"dat/img/option/reset.png", 1, 280, 50, A, PaintConfigItem, CONFIG_RESET, 1, PAGE_SCREENS},
    {"dat/img/option/back.png", 1, 200, 50, A, PaintConfigItem, CONFIG_BACK, 1, PAGE_SCREENS},
    {"dat/img/option/yokobou.png", 1, 800, 50, ADD, PaintConfigBar, 0, 1, PAGE_SCREENS},
    {"dat/img/eff/maku.png", 1, 800, 600, A, PaintTallyPanel, 0, 1, PAGE_SCREENS},
    {"dat/img/eff/moji1.png", 1, 320, 48, A, PaintTallyLabel, TALLY_DEFEATED, 1, PAGE_SCREENS},
    {"dat/img/eff/moji2.png", 1, 320, 48, A, PaintTallyLabel, TALLY_ESCAPED, 1, PAGE_SCREENS},
    {"dat/img/eff/moji3.png", 1, 240, 32, A, PaintTallyPrompt, 0, 1, PAGE_SCREENS},

    // ---------------------------------------------------------------- digits and status display
    {"dat/img/inter_face/c_score/%d.png", 1, 70, 100, A, PaintScoreDigit, 0, 10, PAGE_INTERFACE},
    {"dat/img/inter_face/hit_num/%d.png", 1, 50, 55, A, PaintDefeatedDigit, 0, 10, PAGE_INTERFACE},
    {"dat/img/inter_face/miss_num/%d.png", 1, 18, 24, A, PaintRemainingDigit, 0, 10, PAGE_INTERFACE},
    {"dat/img/inter_face/life/%d.png", 1, 14, 18, A, PaintLivesDigit, 0, 10, PAGE_INTERFACE},
    {"dat/img/option/config_number/%d.png", 1, 28, 36, A, PaintConfigDigit, 0, 10, PAGE_INTERFACE},
    {"dat/img/inter_face/hit_num/scoreback.png", 1, 190, 95, A, PaintCounterBox, 0, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/ch/hp_back.png", 1, 183, 16, A, PaintHpBack, HP_HEROINE, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/ch/hp_bar.png", 1, 4, 13, A, PaintHpBar, HP_HEROINE, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/ch/hp.png", 1, 183, 16, A, PaintHpFrame, HP_HEROINE, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/boss/hp_back.png", 1, 183, 16, A, PaintHpBack, HP_BOSS, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/boss/bosshp_bar.png", 1, 4, 13, A, PaintHpBar, HP_BOSS, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/hp/boss/bosshp.png", 1, 183, 16, A, PaintHpFrame, HP_BOSS, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/tarsel_img.png", 1, 56, 56, A, PaintPortrait, CHAR_HEROINE, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/velka_img.png", 1, 56, 56, A, PaintPortrait, CHAR_BOSS1, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/dorin_img.png", 1, 56, 56, A, PaintPortrait, CHAR_BOSS2, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/pellar_img.png", 1, 56, 56, A, PaintPortrait, CHAR_BOSS3, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/gantha_img.png", 1, 56, 56, A, PaintPortrait, CHAR_BOSS4, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/sam/rovena_img.png", 1, 56, 56, A, PaintPortrait, CHAR_BOSS5, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/tarselname.png", 1, 80, 18, A, PaintNamePlate, CHAR_HEROINE, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/velkaname.png", 1, 105, 18, A, PaintNamePlate, CHAR_BOSS1, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/dorinname.png", 1, 105, 18, A, PaintNamePlate, CHAR_BOSS2, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/pellarname.png", 1, 105, 18, A, PaintNamePlate, CHAR_BOSS3, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/ganthaname.png", 1, 105, 18, A, PaintNamePlate, CHAR_BOSS4, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/ch_name/rovenaname.png", 1, 105, 18, A, PaintNamePlate, CHAR_BOSS5, 1,
     PAGE_INTERFACE},
    {"dat/img/inter_face/stage/stage1.png", 1, 230, 40, A, PaintStageTitle, 0, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/stage/stage2.png", 1, 230, 40, A, PaintStageTitle, 1, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/stage/stage3.png", 1, 230, 40, A, PaintStageTitle, 2, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/stage/stage4.png", 1, 230, 40, A, PaintStageTitle, 3, 1, PAGE_INTERFACE},
    {"dat/img/inter_face/stage/stage5.png", 1, 230, 40, A, PaintStageTitle, 4, 1, PAGE_INTERFACE},

    // ---------------------------------------------------------------- the heroine
    {"dat/img/char/m00.png", 4, 80, 80, A, PaintHeroine, HEROINE_STAND, 1, PAGE_HEROINE},
    {"dat/img/char/m01.png", 6, 80, 80, A, PaintHeroine, HEROINE_WALK, 1, PAGE_HEROINE},
    {"dat/img/char/m02.png", 4, 80, 80, A, PaintHeroine, HEROINE_DASH, 1, PAGE_HEROINE},
    {"dat/img/char/m03.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR, 1, PAGE_HEROINE},
    {"dat/img/char/m05-0.png", 4, 100, 80, A, PaintHeroine, HEROINE_COMBO1 + 0, 1, PAGE_HEROINE},
    {"dat/img/char/m05-1.png", 4, 100, 80, A, PaintHeroine, HEROINE_COMBO1 + 1, 1, PAGE_HEROINE},
    {"dat/img/char/m05-2.png", 4, 100, 80, A, PaintHeroine, HEROINE_COMBO1 + 2, 1, PAGE_HEROINE},
    {"dat/img/char/m05-3.png", 4, 100, 80, A, PaintHeroine, HEROINE_COMBO1 + 3, 1, PAGE_HEROINE},
    {"dat/img/char/m05-4.png", 4, 100, 80, A, PaintHeroine, HEROINE_COMBO1 + 4, 1, PAGE_HEROINE},
    {"dat/img/char/m06-0.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR_COMBO1 + 0, 1, PAGE_HEROINE},
    {"dat/img/char/m06-1.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR_COMBO1 + 1, 1, PAGE_HEROINE},
    {"dat/img/char/m06-2.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR_COMBO1 + 2, 1, PAGE_HEROINE},
    {"dat/img/char/m06-3.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR_COMBO1 + 3, 1, PAGE_HEROINE},
    {"dat/img/char/m06-4.png", 4, 100, 100, A, PaintHeroine, HEROINE_AIR_COMBO1 + 4, 1, PAGE_HEROINE},
    {"dat/img/char/m07.png", 4, 100, 110, A, PaintHeroine, HEROINE_RISING, 1, PAGE_HEROINE},
    {"dat/img/char/m08.png", 4, 100, 110, A, PaintHeroine, HEROINE_PLUNGE, 1, PAGE_HEROINE},
    {"dat/img/char/m09.png", 4, 100, 80, A, PaintHeroine, HEROINE_DASH_SLASH, 1, PAGE_HEROINE},
    {"dat/img/char/m10.png", 6, 100, 80, A, PaintHeroine, HEROINE_SPIN, 1, PAGE_HEROINE},
    {"dat/img/char/m11.png", 4, 80, 80, A, PaintHeroine, HEROINE_HURT, 1, PAGE_HEROINE},

    // ---------------------------------------------------------------- her slash effects (120 x 120 frames)
    {"dat/img/char/kiri01_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_COMBO1 + 0, 1, PAGE_SLASHES},
    {"dat/img/char/kiri02_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_COMBO1 + 1, 1, PAGE_SLASHES},
    {"dat/img/char/kiri03_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_COMBO1 + 2, 1, PAGE_SLASHES},
    {"dat/img/char/kiri04_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_COMBO1 + 3, 1, PAGE_SLASHES},
    {"dat/img/char/kiri05_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_COMBO1 + 4, 1, PAGE_SLASHES},
    {"dat/img/char/kiriage_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_RISING, 1, PAGE_SLASHES},
    {"dat/img/char/kirioroshi_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_PLUNGE, 1, PAGE_SLASHES},
    {"dat/img/char/dashgiri_ef.png", 4, 120, 120, ADD, PaintSlash, SLASH_DASH, 1, PAGE_SLASHES},
    {"dat/img/char/kaitengiri_ef.png", 6, 120, 120, ADD, PaintSlash, SLASH_SPIN, 1, PAGE_SLASHES},

    // ---------------------------------------------------------------- enemies
    {"dat/img/enemy/yousei1.png", 4, 64, 64, A, PaintFairy, 0, 1, PAGE_ENEMIES},
    {"dat/img/enemy/yousei2.png", 4, 64, 64, A, PaintFairy, 1, 1, PAGE_ENEMIES},
    {"dat/img/enemy/yousei3.png", 4, 64, 64, A, PaintFairy, 2, 1, PAGE_ENEMIES},
    {"dat/img/enemy/yoroi.png", 6, 180, 160, A, PaintKnight, 0, 1, PAGE_ENEMIES},
    {"dat/img/enemy/eb01.png", 1, 24, 12, A, PaintEnemyShot, 0, 1, PAGE_ENEMIES},

    // ---------------------------------------------------------------- effects
    {"dat/img/eff/baku_eff.png", 1, 128, 128, ADD, PaintEffect, EFFECT_BURST, 1, PAGE_EFFECTS},
    {"dat/img/eff/ring_eff1.png", 1, 128, 128, ADD, PaintEffect, EFFECT_RING, 1, PAGE_EFFECTS},
    {"dat/img/eff/b_death_eff.png", 1, 64, 64, ADD, PaintEffect, EFFECT_FRAGMENT, 1, PAGE_EFFECTS},
    {"dat/img/eff/ch_death.png", 1, 160, 160, ADD, PaintEffect, EFFECT_HEROINE_DEATH, 1, PAGE_EFFECTS},
    {"dat/img/eff/dam_eff.png", 1, 128, 128, ADD, PaintEffect, EFFECT_HIT_FLASH, 1, PAGE_EFFECTS},
    {"dat/img/eff/slash_eff2.png", 1, 96, 24, ADD, PaintEffect, EFFECT_HIT_SPARK, 1, PAGE_EFFECTS},
    {"dat/img/eff/velka_issen4.png", 1, 560, 48, ADD, PaintEffect, EFFECT_FLASH_SLASH, 1, PAGE_EFFECTS},
    {"dat/img/eff/velka_tame1.png", 1, 48, 48, ADD, PaintEffect, EFFECT_CHARGE_MOTE, 1, PAGE_EFFECTS},
    {"dat/img/eff/white_out.png", 1, 800, 600, ADD, PaintEffect, EFFECT_WHITE, 1, PAGE_EFFECTS},
    {"dat/img/eff/lazer_body1.png", 1, 32, 32, ADD, PaintEffect, EFFECT_STREAK, 1, PAGE_EFFECTS},
    {"dat/img/eff/stage.png", 1, 200, 40, A, PaintEffect, EFFECT_STAGE_TITLE, 1, PAGE_EFFECTS},
    {"dat/img/eff/start.png", 1, 200, 40, A, PaintEffect, EFFECT_START_TITLE, 1, PAGE_EFFECTS},
    {"dat/img/eff/wispen.png", 1, 24, 24, ADD, PaintEffect, EFFECT_WISP, 1, PAGE_EFFECTS},
    {"dat/img/eff/power_up.png", 1, 48, 48, ADD, PaintEffect, EFFECT_POWER, 1, PAGE_EFFECTS},
    {"dat/img/eff/gurd2_eff.png", 1, 96, 96, ADD, PaintEffect, EFFECT_GUARD, 1, PAGE_EFFECTS},
    {"dat/img/eff/hikari_eff.png", 1, 96, 96, ADD, PaintEffect, EFFECT_LIGHT, 1, PAGE_EFFECTS},
    {"dat/img/eff/wind.png", 1, 240, 600, ADD, PaintEffect, EFFECT_WIND, 1, PAGE_EFFECTS},
    {"dat/img/stage5/kakuhou.png", 1, 64, 256, ADD, PaintEffect, EFFECT_PILLAR1, 1, PAGE_EFFECTS},
    {"dat/img/stage5/kakuhou2.png", 1, 64, 256, ADD, PaintEffect, EFFECT_PILLAR2, 1, PAGE_EFFECTS},
    {"dat/img/stage5/kakuhou3.png", 1, 64, 256, ADD, PaintEffect, EFFECT_PILLAR3, 1, PAGE_EFFECTS},

    // ---------------------------------------------------------------- stage 1: twilight forest, the ghostly
    // swordsman
    {"dat/img/stage1/back.png", 1, 800, 600, A, PaintBackdrop, BACK_FOREST, 1, PAGE_STAGE1},
    {"dat/img/stage1/block1.png", 1, 100, 100, A, PaintGround, 0, 1, PAGE_STAGE1},
    {"dat/img/stage1/block2.png", 1, 100, 36, A, PaintBlock, 0, 1, PAGE_STAGE1},
    {"dat/img/stage1/k00.png", 4, 80, 80, A, PaintBoss1, BOSS_SHEET_IDLE, 1, PAGE_STAGE1},
    {"dat/img/stage1/k01.png", 4, 80, 80, A, PaintBoss1, BOSS_SHEET_DAMAGE, 1, PAGE_STAGE1},
    {"dat/img/stage1/k02.png", 4, 140, 120, A, PaintBoss1, BOSS_SHEET_CHARGE, 1, PAGE_STAGE1},
    {"dat/img/stage1/k03.png", 4, 80, 80, A, PaintBoss1, BOSS_SHEET_POSE9, 1, PAGE_STAGE1},
    {"dat/img/stage1/k04.png", 8, 80, 80, ADD, PaintBoss1, BOSS_SHEET_SPIRITS, 1, PAGE_STAGE1},
    {"dat/img/stage1/k05.png", 4, 80, 80, A, PaintBoss1, BOSS_SHEET_DASH, 1, PAGE_STAGE1},
    {"dat/img/stage1/k06.png", 4, 140, 120, A, PaintBoss1, BOSS_SHEET_ATTACK, 1, PAGE_STAGE1},
    {"dat/img/stage1/k07.png", 4, 80, 80, A, PaintBoss1, BOSS_SHEET_JUMP, 1, PAGE_STAGE1},
    {"dat/img/stage1/ke00.png", 4, 160, 160, ADD, PaintBoss1, BOSS_SHEET_EFFECT, 1, PAGE_STAGE1},

    // ---------------------------------------------------------------- stage 2: moonlit mansion, the knife
    // thrower
    {"dat/img/stage2/back1.png", 1, 800, 600, A, PaintBackdrop, BACK_MANSION, 1, PAGE_STAGE2},
    {"dat/img/stage2/back2.png", 1, 800, 600, A, PaintBackdrop, BACK_CLOCK_HALL, 1, PAGE_STAGE2},
    {"dat/img/stage2/block1.png", 1, 100, 100, A, PaintGround, 1, 1, PAGE_STAGE2},
    {"dat/img/stage2/block2.png", 1, 100, 36, A, PaintBlock, 1, 1, PAGE_STAGE2},
    {"dat/img/stage2/teishi.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_IDLE, 1, PAGE_STAGE2},
    {"dat/img/stage2/damage.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_DAMAGE, 1, PAGE_STAGE2},
    {"dat/img/stage2/tame.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_CHARGE, 1, PAGE_STAGE2},
    {"dat/img/stage2/dash.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_DASH, 1, PAGE_STAGE2},
    {"dat/img/stage2/jump.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_JUMP, 1, PAGE_STAGE2},
    {"dat/img/stage2/kiru.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_ATTACK, 1, PAGE_STAGE2},
    {"dat/img/stage2/jumpgiri.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_ATTACK2, 1, PAGE_STAGE2},
    {"dat/img/stage2/jikanteishi.png", 4, 80, 80, A, PaintBoss2, BOSS_SHEET_GUARD, 1, PAGE_STAGE2},
    {"dat/img/stage2/se.png", 4, 120, 120, ADD, PaintBoss2, BOSS_SHEET_EFFECT, 1, PAGE_STAGE2},
    {"dat/img/stage2/naifu.png", 1, 40, 12, A, PaintBoss2, BOSS_SHEET_MISSILE, 1, PAGE_STAGE2},

    // ---------------------------------------------------------------- stage 3: windswept highland, the
    // duellist
    {"dat/img/stage3/back.png", 1, 800, 600, A, PaintBackdrop, BACK_HIGHLAND, 1, PAGE_STAGE3},
    {"dat/img/stage3/block1.png", 1, 100, 100, A, PaintGround, 2, 1, PAGE_STAGE3},
    {"dat/img/stage3/block2.png", 1, 100, 36, A, PaintBlock, 2, 1, PAGE_STAGE3},
    {"dat/img/stage3/teishi.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_IDLE, 1, PAGE_STAGE3},
    {"dat/img/stage3/damage.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_DAMAGE, 1, PAGE_STAGE3},
    {"dat/img/stage3/tame.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_CHARGE, 1, PAGE_STAGE3},
    {"dat/img/stage3/dash.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_DASH, 1, PAGE_STAGE3},
    {"dat/img/stage3/boss/gurd.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_GUARD_ALT, 1, PAGE_STAGE3},
    {"dat/img/stage3/kiri.png", 4, 100, 100, A, PaintBoss3, BOSS_SHEET_ATTACK, 1, PAGE_STAGE3},
    {"dat/img/stage3/dashgiri.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_ATTACK2, 1, PAGE_STAGE3},
    {"dat/img/stage3/gurd.png", 4, 80, 80, A, PaintBoss3, BOSS_SHEET_GUARD, 1, PAGE_STAGE3},
    {"dat/img/stage3/pellar_kiri.png", 4, 120, 120, ADD, PaintBoss3, BOSS_SHEET_EFFECT, 1, PAGE_STAGE3},

    // ---------------------------------------------------------------- stage 4: volcano, the brute with the
    // iron ball
    {"dat/img/stage4/back.png", 1, 800, 600, A, PaintBackdrop, BACK_VOLCANO, 1, PAGE_STAGE4},
    {"dat/img/stage4/block1.png", 1, 100, 100, A, PaintGround, 3, 1, PAGE_STAGE4},
    {"dat/img/stage4/block2.png", 1, 100, 36, A, PaintBlock, 3, 1, PAGE_STAGE4},
    {"dat/img/stage4/teishi.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_IDLE, 1, PAGE_STAGE4},
    {"dat/img/stage4/damage.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_DAMAGE, 1, PAGE_STAGE4},
    {"dat/img/stage4/guruguru.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_CHARGE, 1, PAGE_STAGE4},
    {"dat/img/stage4/dash.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_DASH, 1, PAGE_STAGE4},
    {"dat/img/stage4/jump.png", 4, 80, 90, A, PaintBoss4, BOSS_SHEET_JUMP, 1, PAGE_STAGE4},
    {"dat/img/stage4/nage.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_ATTACK, 1, PAGE_STAGE4},
    {"dat/img/stage4/gurd.png", 4, 80, 80, A, PaintBoss4, BOSS_SHEET_GUARD, 1, PAGE_STAGE4},
    {"dat/img/stage4/hashiru.png", 6, 80, 80, A, PaintBoss4, BOSS_SHEET_RUN, 1, PAGE_STAGE4},
    {"dat/img/stage4/furimawashi.png", 8, 80, 80, A, PaintBoss4, BOSS_SHEET_SWING, 1, PAGE_STAGE4},
    {"dat/img/stage4/tekkyuu.png", 1, 64, 64, A, PaintBoss4, BOSS_SHEET_BALL, 1, PAGE_STAGE4},
    {"dat/img/stage4/kusari.png", 1, 50, 20, A, PaintBoss4, BOSS_SHEET_CHAIN, 1, PAGE_STAGE4},
    {"dat/img/stage4/yougan.png", 1, 40, 40, A, PaintLava, 0, 1, PAGE_STAGE4},

    // ---------------------------------------------------------------- stage 5: stormy summit, the winged
    // gunner
    {"dat/img/stage5/back.png", 1, 800, 600, A, PaintBackdrop, BACK_SUMMIT, 1, PAGE_STAGE5},
    {"dat/img/stage5/block1.png", 1, 100, 100, A, PaintGround, 4, 1, PAGE_STAGE5},
    {"dat/img/stage5/block2.png", 1, 100, 36, A, PaintBlock, 4, 1, PAGE_STAGE5},
    {"dat/img/stage5/teishi.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_IDLE, 1, PAGE_STAGE5},
    {"dat/img/stage5/damage.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_DAMAGE, 1, PAGE_STAGE5},
    {"dat/img/stage5/tame.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_CHARGE, 1, PAGE_STAGE5},
    {"dat/img/stage5/tateidou.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_DASH, 1, PAGE_STAGE5},
    {"dat/img/stage5/yokoidou.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_JUMP, 1, PAGE_STAGE5},
    {"dat/img/stage5/shot01.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_ATTACK, 1, PAGE_STAGE5},
    {"dat/img/stage5/shot02.png", 4, 100, 100, A, PaintBoss5, BOSS_SHEET_ATTACK2, 1, PAGE_STAGE5},
    {"dat/img/stage5/ub00.png", 1, 40, 40, ADD, PaintBoss5, BOSS_SHEET_MISSILE, 1, PAGE_STAGE5},
    {"dat/img/stage5/iwa.png", 1, 64, 64, A, PaintRock, 0, 1, PAGE_STAGE5},
};
// Worked out from the array itself, so adding or removing a row needs no other change to the
// count. This has to stand after the table, in the file that defines it, where the initialiser has
// fixed the array's length. It counts rows, not files: each of the five digit rows stands for ten
// pictures, nine more than its single row, so a full run writes this number plus 45 of the game's
// own pictures, before any translations. The cast gives WriteAll an int to compare with its int
// index.
const int kPictureCount = static_cast<int>(sizeof kPictures / sizeof kPictures[0]);

// The titles stand in the order in which the PAGE_ constants first appear in the table above, from
// the screens to stage 5. Nothing ties a string to its constant but its position, so a new page
// needs its title at the matching place, and reordering the constants means reordering these too.
// The array's size is fixed by PAGE_COUNT: one title too many does not compile, but one too few
// does, and leaves a null pointer at the end. The slashes' title can say "additive" because every
// row on that page has that blend; the effects page mixes both.
const char* const kPageTitles[PAGE_COUNT] = {
    "Screens and menus",
    "Digits and status display",
    "Heroine",
    "Heroine's slashes (additive)",
    "Enemies",
    "Effects",
    "Stage 1: forest, ghostly swordsman",
    "Stage 2: mansion, knife thrower",
    "Stage 3: highland, duellist",
    "Stage 4: volcano, iron-ball brute",
    "Stage 5: summit, winged gunner",
};
