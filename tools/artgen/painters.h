// Every painter of the pack, grouped by the file that draws it. The variant numbers are listed
// beside each one; pictures.cpp ties them to the game's paths.
#pragma once

#include <cairo.h>

// screens.cpp
// The title's items, in the title's order.
enum TitleItem : int {
    TITLE_START = 0,
    TITLE_PRACTICE,
    TITLE_REPLAY,
    TITLE_RECORDS,
    TITLE_OPTION,
    TITLE_END
};
enum ConfigItem : int { CONFIG_ATTACK = 0, CONFIG_JUMP, CONFIG_SPECIAL, CONFIG_RESET, CONFIG_BACK };
enum TallyLabel : int { TALLY_DEFEATED = 0, TALLY_ESCAPED };
void PaintStudioLogo(cairo_t* cr, int frame, int variant);
void PaintGameOver(cairo_t* cr, int frame, int variant);
void PaintTitleBack(cairo_t* cr, int frame, int variant);
void PaintTitleItem(cairo_t* cr, int frame, int item);
void PaintTitleLine(cairo_t* cr, int frame, int variant);
void PaintClearLevel(cairo_t* cr, int frame, int level);  // 0..3, grander with the score
void PaintConfigBack(cairo_t* cr, int frame, int variant);
void PaintConfigItem(cairo_t* cr, int frame, int item);
void PaintConfigBar(cairo_t* cr, int frame, int variant);
void PaintTallyPanel(cairo_t* cr, int frame, int variant);
void PaintTallyLabel(cairo_t* cr, int frame, int label);
void PaintTallyPrompt(cairo_t* cr, int frame, int variant);

// interface.cpp
enum DigitStyle : int { DIGITS_SCORE = 0, DIGITS_DEFEATED, DIGITS_REMAINING, DIGITS_LIVES, DIGITS_CONFIG };
enum Character : int { CHAR_HEROINE = 0, CHAR_BOSS1, CHAR_BOSS2, CHAR_BOSS3, CHAR_BOSS4, CHAR_BOSS5 };
enum HpOwner : int { HP_HEROINE = 0, HP_BOSS };
void PaintScoreDigit(cairo_t* cr, int frame, int digit);
void PaintDefeatedDigit(cairo_t* cr, int frame, int digit);
void PaintRemainingDigit(cairo_t* cr, int frame, int digit);
void PaintLivesDigit(cairo_t* cr, int frame, int digit);
void PaintConfigDigit(cairo_t* cr, int frame, int digit);
void PaintCounterBox(cairo_t* cr, int frame, int variant);
void PaintHpBack(cairo_t* cr, int frame, int owner);
void PaintHpBar(cairo_t* cr, int frame, int owner);
void PaintHpFrame(cairo_t* cr, int frame, int owner);
void PaintPortrait(cairo_t* cr, int frame, int character);
void PaintNamePlate(cairo_t* cr, int frame, int character);
void PaintStageTitle(cairo_t* cr, int frame, int stage);

// heroine.cpp: one sheet per motion
enum HeroineSheet : int {
    HEROINE_STAND = 0,
    HEROINE_WALK,
    HEROINE_DASH,
    HEROINE_AIR,
    HEROINE_COMBO1,                           // ground strikes 1..5 follow in order
    HEROINE_AIR_COMBO1 = HEROINE_COMBO1 + 5,  // air strikes 1..5 follow in order
    HEROINE_RISING = HEROINE_AIR_COMBO1 + 5,
    HEROINE_PLUNGE,
    HEROINE_DASH_SLASH,
    HEROINE_SPIN,
    HEROINE_HURT,
};
void PaintHeroine(cairo_t* cr, int frame, int sheet);
// The heroine in a guard pose, at any size, for the portrait and the title key visual.
void PaintHeroineBust(cairo_t* cr, double x, double y, double scale);
void PaintHeroineHero(cairo_t* cr, double x, double y, double scale);

// effects.cpp
enum SlashSheet : int {
    SLASH_COMBO1 = 0,  // combo strikes 1..5 are 0..4
    SLASH_RISING = 5,
    SLASH_PLUNGE,
    SLASH_DASH,
    SLASH_SPIN,
};
enum EffectPicture : int {
    EFFECT_BURST = 0,
    EFFECT_RING,
    EFFECT_FRAGMENT,
    EFFECT_HEROINE_DEATH,
    EFFECT_HIT_FLASH,
    EFFECT_HIT_SPARK,
    EFFECT_FLASH_SLASH,
    EFFECT_CHARGE_MOTE,
    EFFECT_WHITE,
    EFFECT_STREAK,
    EFFECT_STAGE_TITLE,
    EFFECT_START_TITLE,
    EFFECT_WISP,
    EFFECT_POWER,
    EFFECT_GUARD,
    EFFECT_LIGHT,
    EFFECT_WIND,
    EFFECT_PILLAR1,
    EFFECT_PILLAR2,
    EFFECT_PILLAR3,
    EFFECT_COUNT
};
void PaintSlash(cairo_t* cr, int frame, int sheet);
void PaintEffect(cairo_t* cr, int frame, int picture);

// enemies.cpp
void PaintFairy(cairo_t* cr, int frame, int colour);  // 0 green, 1 blue, 2 red
void PaintKnight(cairo_t* cr, int frame, int variant);
void PaintEnemyShot(cairo_t* cr, int frame, int variant);

// stages.cpp
enum Backdrop : int {
    BACK_FOREST = 0,
    BACK_MANSION,
    BACK_CLOCK_HALL,
    BACK_HIGHLAND,
    BACK_VOLCANO,
    BACK_SUMMIT,
};
void PaintBackdrop(cairo_t* cr, int frame, int backdrop);
void PaintGround(cairo_t* cr, int frame, int stage);  // stage 0..4
void PaintBlock(cairo_t* cr, int frame, int stage);
void PaintLava(cairo_t* cr, int frame, int variant);
void PaintRock(cairo_t* cr, int frame, int variant);

// bosses/*.cpp: each boss paints its own sheets, numbered in its file
void PaintBoss1(cairo_t* cr, int frame, int sheet);
void PaintBoss2(cairo_t* cr, int frame, int sheet);
void PaintBoss3(cairo_t* cr, int frame, int sheet);
void PaintBoss4(cairo_t* cr, int frame, int sheet);
void PaintBoss5(cairo_t* cr, int frame, int sheet);
// The same figures at any size for the portraits (character 1..5).
void PaintBossBust(cairo_t* cr, int character, double x, double y, double scale);

// The sheets a boss may have; each boss paints the ones its stage loads.
enum BossSheet : int {
    BOSS_SHEET_IDLE = 0,
    BOSS_SHEET_DAMAGE,
    BOSS_SHEET_CHARGE,
    BOSS_SHEET_DASH,
    BOSS_SHEET_JUMP,
    BOSS_SHEET_ATTACK,
    BOSS_SHEET_ATTACK2,
    BOSS_SHEET_POSE9,
    BOSS_SHEET_GUARD,
    BOSS_SHEET_GUARD_ALT,  // the third boss's second guard sheet (its jump slot)
    BOSS_SHEET_RUN,
    BOSS_SHEET_SWING,
    BOSS_SHEET_SPIRITS,  // the first boss's rising spirits
    BOSS_SHEET_EFFECT,   // the boss's slash or throw effect, additive
    BOSS_SHEET_MISSILE,  // knife or energy shot
    BOSS_SHEET_BALL,
    BOSS_SHEET_CHAIN,
};
