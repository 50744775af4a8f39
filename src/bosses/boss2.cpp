// The boss of stage 2: a knife thrower who stops time, plants knives in the air around the frozen
// heroine and lets them all fly at once.
#include <cmath>
#include <iterator>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "bosses/boss_motion.h"
#include "effects/effects.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "player/player.h"
#include "world/object_box.h"

namespace {

constexpr int kKnifeSpecialHover = 1;
constexpr int kKnifeSpecialThrow = 2;

// Hanging in the air while the hover special plants its eight knives.
void Hover() {
    boss.vx = 0;
    boss.vy = 0;
    boss.ignore_terrain = 1;
    boss.pose = POSE_ATTACK_B;
    RequestSound(SOUND_BOSS_KNIFE);
    SpecialStart(kKnifeSpecialHover, 30);
}

// Out of the hover at full fall speed, sideways at the speed chosen before the hover.
void Drop() {
    boss.vx = air_speed;
    boss.vy = 12;
    boss.ignore_terrain = 0;
    boss.pose = POSE_JUMP;
    RequestSound(SOUND_BOSS_JUMP);
}

void StandStill() {
    boss.vx = 0;
    boss.pose = POSE_STAND;
}

void AimAirSpeed(double speed) {
    air_speed = HeroineRightOfBoss() ? speed : -speed;
}

constexpr int kLastDropFrame = 430;
constexpr int kLastStopFrame = 454;    // from here it stands until the action ends
constexpr double kDropClearance = 20;  // room between her and a boss landed beside her

// The last drop slides on at air_speed until the boss stops, and where it stops it stands when she
// is freed. Where that would be over her, it slides instead to land beside her, on the side it
// comes from (the drift turned it toward her, so there is room on that side).
void AimLastDropBesideHeroine() {
    const int steps = kLastStopFrame - kLastDropFrame;
    const double reach = boss.box_w * 0.5 + player.box_w * 0.5;  // nearer centres overlap
    if (std::fabs(BossSlideEnd(boss.x, air_speed, steps) - player.x) >= reach) return;
    const double back = air_speed > 0 ? -1 : 1;
    air_speed = (player.x + back * (reach + kDropClearance) - boss.x) / steps;
}

void TimeStop(int f) {
    BossFaceHeroine();
    switch (f) {
        case 0:
            boss.vx = 0;
            boss.vy = 0;
            boss.draw_dy = 0;
            boss.pose = POSE_STAND;
            break;
        case 50:
            BossCharge();
            boss.draw_dy = 0;
            break;
        case 180:
            SpawnWhiteOut();
            boss.draw_dy = 0;
            // Whatever she was doing, unless she is dying: her death runs on and restarts the fight.
            if (player.state != PLAYER_DEAD) player.state = PLAYER_FROZEN;
            boss.pose = POSE_GUARD;  // the time-stop pose
            RequestSound(SOUND_BOSS_TIME_STOP);
            break;
        case 200:
            BossJump(40);
            AimAirSpeed(5);
            boss.vx = air_speed;
            break;
        case 255:
            AimAirSpeed(20);
            boss.vx = air_speed;
            break;
        case 260:
        case 400:
            BossJump(20);
            break;
        case 330:
            BossJump(30);
            break;
        case 210:
        case 270:
        case 340:
        case 410:
            Hover();
            break;
        case 230:
        case 290:
        case 360:  // still the speed chosen at 255
            Drop();
            break;
        case kLastDropFrame:
            AimLastDropBesideHeroine();
            Drop();
            break;
        case 315:
        case 385:
        case kLastStopFrame:
            StandStill();
            break;
        case 420:  // drifting sideways in the last hover, as far as the screen's side
            boss.facing = static_cast<unsigned char>(HeroineRightOfBoss());
            air_speed = boss.facing == 1 ? 5 : -5;
            boss.vx = air_speed;
            boss.pose = POSE_DASH;
            RequestSound(SOUND_BOSS_DASH);
            break;
        case 460:
            SpawnWhiteOut();
            break;
        case kKnifeReleaseFrame:
            if (player.state != PLAYER_DEAD) PlayerReleaseWithGrace(kReleaseGraceFrames);
            break;
        default:
            break;
    }
    // A hover skips the physics' screen margins; the drift still stops at the side of the screen.
    if (boss.ignore_terrain == 1) BossKeepToScreenSides();
    // Time runs again: every knife on the screen, whichever special planted it, leaves and speeds up.
    if (f >= kKnifeReleaseFrame && f <= kKnifeLastGainFrame)
        for (SpecialObject& knife : special_objects)
            if (knife.state > 0) knife.speed = KnifeSpeedAt(f, knife.speed);
}

void KnifeVolleys(int f) {
    if (f == 30) {
        BossCharge();
        boss.draw_dy = 0;
    }
    if (f == 160 || f == 220 || f == 280) {
        SpecialStart(kKnifeSpecialThrow, 30);
        boss.pose = POSE_ATTACK_A;
        SpawnBossSlash({boss.x, boss.y, boss.facing}, special_duration);
        RequestSound(SOUND_BOSS_KNIFE);
        BossFaceHeroine();
    }
}

void AirKnives(int f) {
    if (f == 30) {
        BossFaceHeroine();
        BossJump(20);
        boss.vx = HeroineRightOfBoss() ? 5 : -5;
    }
    if (f >= 31 && f <= 109) {
        if (boss.hopping == 0) StandStill();  // landed
        if (f == 70) {
            SpecialStart(kKnifeSpecialThrow, 30);
            boss.pose = POSE_ATTACK_B;
        }
        if (f == 90) boss.pose = POSE_JUMP;
    }
    if (f >= 110 && f <= 119) StandStill();
}

void Dash(int f) {
    if (f == 30) {
        BossFaceHeroine();
        boss.vx = boss.facing == 1 ? 8 : -8;
        boss.pose = POSE_DASH;
        RequestSound(SOUND_BOSS_DASH);
    }
    if (f >= 80 && f <= 89) boss.vx *= 0.8;
    if (f >= 90 && f <= 119) StandStill();
}

// Knives fly from afar; standing close only leaves less time to jump them.
constexpr BossActionRow boss2_actions[] = {
    // 0-1: stops time at 180 and plants knives around her. A stroke begun before the freeze
    // leaves her caught beside the boss when the knives fly.
    {0, 1, TimeStop, 600, nullptr, false, {150, 180, 250, 0, false}, {kNoStrike, kNoStrike}},
    // 2-3: knife volleys at 160, 220 and 280, each with a second knife 20 frames later.
    {2, 3, KnifeVolleys, 300, nullptr, false, {140, 300, 220, 0, false}, {kNoStrike, kNoStrike}},
    // 4-6: two knives thrown from the top of a jump at 70 and 90.
    {4, 6, AirKnives, 120, nullptr, false, {40, 110, 220, 0, false}, {kNoStrike, kNoStrike}},
    // 7-9: a dash at the heroine.
    {7, 9, Dash, 120, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
};
static_assert(BossRowsCoverDraws(boss2_actions, std::size(boss2_actions)));

// One knife from somewhere within 50 pixels of the boss, aimed along the line from the boss's
// centre to the heroine (not from the knife itself).
void SpawnKnife(double speed) {
    const int i = SpecialAlloc();
    if (i < 0) return;
    SpecialObject& knife = special_objects[i];
    knife.state = 1;
    knife.mirror = 0;
    knife.x = boss.x + (RandInt(10000) * 100.0 / 10000 - 50);
    knife.y = boss.y + (RandInt(10000) * 100.0 / 10000 - 50);
    knife.age = 0;
    knife.w = 32;
    knife.h = 32;
    CentreBox(knife);
    knife.scale = 1;
    knife.speed = speed;
    knife.heading = MathAtan2(player.y - boss.y, player.x - boss.x);
    knife.angle = knife.heading;
    knife.sprite = SPECIAL_OBJECT_MISSILE;
    knife.lifetime = 2000;
    knife.alpha = 255;
}

}  // namespace

constexpr BossActionTable boss2_rows{boss2_actions, std::size(boss2_actions)};

void Boss2Choose() {
    BossChooseFromRows(boss2_rows);
}

// Eight knives that hang still, two frames apart.
void Boss2HoverKnives() {
    const int s = special_counter;
    if (s >= 10 && s <= 24 && s % 2 == 0) SpawnKnife(0);
}

// Two knives thrown at 12 pixels a frame.
void Boss2ThrownKnives() {
    if (special_counter == 0 || special_counter == 20) SpawnKnife(12);
}
