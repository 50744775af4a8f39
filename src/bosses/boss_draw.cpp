// Drawing the boss with its HP bar, its special objects and its boss objects.
#include <cmath>

#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"
#include "effects/effects.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "stage/stage.h"

namespace {

// Frame rules of the poses; c is anim_counter. Reversed sheets count 3 down to 0.
int FrameCountingDown40(int c) {
    // Each picture is held for 10 counts: c = 0 to 9 gives 3, and c = 30 to 39 gives 0.
    return 3 - (c % 40) / 10;
}
int FrameRun(int c) {
    return 5 - (c % 20) / 5;
}  // only frames 5 to 2 of the run sheet
int FrameCountingUp20(int c) {
    return (c % 20) / 5;
}
int FrameJump(int) {
    const int f = action_frame;  // the jump follows the action, not the clock
    // The sheet plays 3 down to 0 in the first 20 of every 30 action frames, then rests on 0 for
    // the other 10. Frame 7 gives 2, and frame 25 gives 0.
    return f % 30 < 20 ? 3 - (f % 20) / 5 : 0;
}
int FrameCountingDown24(int c) {
    return 3 - (c % 24) / 6;
}
int FrameCountingDown20(int c) {
    return 3 - (c % 20) / 5;
}
int FrameThrow(int) {
    const int f = action_frame;  // every throw plays over the same frames of its own action
    // Frames 330 to 339 give 3 and 360 to 369 give 0. Outside that window the pose rests on 0.
    return f >= 330 && f <= 369 ? 3 - ((f - 330) % 40) / 10 : 0;
}
int FrameSwing(int c) {
    // Eight pictures of 15 counts each: c = 0 gives 7, and c = 119 gives 0.
    return 7 - (c % 120) / 15;
}
int FrameShoot(int) {
    const int s = special_counter;  // the shot pose follows its special
    // Once the special's counter reaches 20 the pose holds picture 0 instead of looping.
    return s < 20 ? 3 - (s % 20) / 5 : 0;
}
int FrameCountingUp40(int c) {
    return (c % 40) / 10;
}

// Pairs a sheet of image handles with the rule that picks an index into it, so two poses can share
// a sheet and still play it differently.
struct PoseRow {
    const int* frames;  // nullptr: a pose no action sets
    int (*frame)(int c);
};

// Indexed directly by the pose number, so the order of the rows must follow the pose constants. A
// rule must stay within the length of the sheet it is paired with, as its result is used
// unchecked.
constexpr PoseRow pose_rows[16] = {
    {boss_idle_frames, FrameCountingDown40},     // 0 POSE_STAND
    {boss_run_frames, FrameRun},                 // 1 POSE_RUN
    {boss_dash_frames, FrameCountingUp20},       // 2 POSE_DASH
    {boss_jump_frames, FrameJump},               // 3 POSE_JUMP
    {nullptr, nullptr},                          // 4 never set
    {boss_jump_frames, FrameCountingDown24},     // 5 POSE_FLY_LEVEL
    {boss_dash_frames, FrameCountingDown24},     // 6 POSE_FLY_RISE
    {boss_attack_frames, FrameCountingDown20},   // 7 POSE_ATTACK_A
    {boss_attack2_frames, FrameCountingDown20},  // 8 POSE_ATTACK_B
    {nullptr, nullptr},                          // 9 never set
    {boss_attack_frames, FrameThrow},            // 10 POSE_THROW
    {boss_swing_frames, FrameSwing},             // 11 POSE_SWING
    {boss_attack_frames, FrameShoot},            // 12 POSE_SHOOT_LOW
    {boss_attack2_frames, FrameShoot},           // 13 POSE_SHOOT_HIGH
    {boss_charge_frames, FrameCountingDown24},   // 14 POSE_CHARGE
    {boss_pose15_frames, FrameCountingUp40},     // 15 POSE_GUARD
};
static_assert(sizeof pose_rows / sizeof pose_rows[0] == 16);

constexpr int kGuardMarkLevel = 160;    // additive strength of the shield shown over another pose
constexpr double kGuardMarkAhead = 20;  // where the guard spark flies off, in front of the boss

// A guard kept into a move of another pose still turns every strike aside: its shield glows in
// front of the boss for as long as it holds, so the player sees why the sword glances off.
void DrawGuardMark() {
    if (boss.state != BOSS_GUARD || boss.pose == POSE_GUARD) return;
    const double ahead = boss.facing == 1 ? kGuardMarkAhead : -kGuardMarkAhead;
    GfxSetBlend(BLEND_ADD, kGuardMarkLevel);
    GfxDrawRotated(static_cast<float>(shake_x + boss.x + ahead), static_cast<float>(shake_y + boss.y), 1.0, 0,
                   guard_picture, DRAW_TRANSPARENT, boss.facing);
    GfxSetBlend(BLEND_NONE, 0);
}

}  // namespace

int BossPoseImage() {
    if (boss.pose < 0 || boss.pose >= 16) return -1;
    const PoseRow& row = pose_rows[boss.pose];
    // Must come before the lookup below, because a row without a sheet has no frame rule to call
    // either.
    if (row.frames == nullptr) return -1;
    return row.frames[row.frame(boss.anim_counter)];
}

void BossDrawHpBar() {
    GfxDraw(730, 537, boss_portrait_image, DRAW_TRANSPARENT);
    GfxDraw(620, 546, boss_name_image, DRAW_TRANSPARENT);
    GfxDraw(535, 566, boss_hp_back_image, DRAW_TRANSPARENT);
    // One slice per hit point left; a full bar is 181 pixels wide.
    const float s = static_cast<float>(181.0 / boss.hp_max);
    for (int i = 0; i < boss.hp; ++i) {
        const float left = 535.0f + static_cast<float>(i) * s;
        const float right = 535.0f + static_cast<float>(i + 1) * s;
        GfxDrawQuad(left, 567, right, 567, right, 580, left, 580, boss_hp_bar_image, DRAW_TRANSPARENT);
    }
    GfxDraw(535, 566, boss_hp_frame_image, DRAW_TRANSPARENT);
}

void BossDraw() {
    if (boss.state == BOSS_NONE || boss.state == BOSS_DYING) return;
    BossDrawHpBar();
    const int image = BossPoseImage();
    const double cx = shake_x + boss.x + boss.draw_dx;
    const double cy = shake_y + boss.y + boss.draw_dy;
    if (boss.pose == POSE_GUARD) {
        GfxDrawRotatedInt(static_cast<int>(cx), static_cast<int>(cy), 1.0, boss.draw_angle, image,
                          DRAW_TRANSPARENT, boss.facing);
    } else {
        GfxDrawRotated(static_cast<float>(cx), static_cast<float>(cy), 1.0, boss.draw_angle, image,
                       DRAW_TRANSPARENT, boss.facing);
    }
    DrawGuardMark();
}

void SpecialObjectsDraw() {
    GfxSetFilter(FILTER_BILINEAR);
    for (const SpecialObject& object : special_objects) {
        if (object.state != 1) continue;
        int image = -1;
        if (object.sprite == SPECIAL_OBJECT_MISSILE) image = boss_missile_image;
        if (object.sprite == SPECIAL_OBJECT_ANIMATED) image = boss_object_frames[(object.age % 40) / 5];
        if (object.blend == 1) GfxSetBlend(BLEND_ADD, object.alpha);
        GfxDrawRotated(static_cast<float>(shake_x + object.x), static_cast<float>(shake_y + object.y),
                       object.scale, object.angle, image, DRAW_TRANSPARENT, object.mirror);
        if (object.blend == 1) GfxSetBlend(BLEND_NONE, 0);
    }
    GfxSetFilter(FILTER_NEAREST);
}

void BossObjectsDraw() {
    for (const BossObject& object : boss_objects) {
        if (object.alive <= 0) continue;
        if (object.style == BOSS_OBJECT_PILLAR) GfxSetBlend(BLEND_ADD, object.alpha);
        if (object.sprite == BOSS_OBJECT_PICTURE && object.hidden != 1) {
            GfxDrawRotated(static_cast<float>(object.x), static_cast<float>(object.y), 1.0, object.angle,
                           boss_object_images[1], DRAW_TRANSPARENT, object.mirror);
        }
        if (object.sprite == BOSS_OBJECT_CHAIN) {
            const int links = static_cast<int>(std::trunc(object.length / 50));
            for (int i = 0; i < links; ++i) {
                const double along = 50.0 * i + 25;
                GfxDrawRotated(static_cast<float>(object.x + MathCos(object.angle) * along),
                               static_cast<float>(object.y + MathSin(object.angle) * along), 1.0,
                               object.angle, boss_object_images[2], DRAW_TRANSPARENT, MIRROR_NONE);
            }
        }
        if (object.style != BOSS_OBJECT_PLAIN) GfxSetBlend(BLEND_NONE, 0);
    }
}
