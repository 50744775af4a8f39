// The boss of stage 3: a sword fighter who guards and answers with slashes, dashes through the
// heroine blade first, and flies a five-pointed star whose trail cuts.
#include <cmath>
#include <iterator>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/game_math.h"

namespace {

// Six slashes in front once the guard ends, 20 frames apart.
constexpr BossStrike kGuardSlash{STRIKE_IN_FRONT, 300, 400, 20, 20, 0, -45, 80, 45};
// The blade laid out in front as the dash starts: the ground the dash crosses.
constexpr BossStrike kDashBlade{STRIKE_IN_FRONT, 90, 90, 1, 30, 0, -32, 300, 32};

// An invisible hit box reaching `width` in front of the boss, `half_height` above and below its
// centre. A full pool only loses the box; the rest of the step still plays.
void FrontBox(double width, double half_height, int lifetime) {
    const int i = BossObjectAlloc();
    if (i < 0) return;
    BossObject& zone = boss_objects[i];
    zone.x = boss.x;
    zone.y = boss.y;
    zone.w = width;
    zone.h = 2 * half_height;
    zone.alive = 1;
    zone.age = 0;
    zone.lifetime = lifetime;
    zone.mirror = boss.facing;
    zone.box.left = boss.facing == 1 ? boss.x : boss.x - width;
    zone.box.right = boss.facing == 1 ? boss.x + width : boss.x;
    zone.box.top = boss.y - half_height;
    zone.box.bottom = boss.y + half_height;
}

void StandStill() {
    boss.pose = POSE_STAND;
    boss.vx = 0;
}

// The guard holds for 300 frames; the boss stays in the guard state, action after action, until
// one strike is deflected.
void Guard(int f) {
    if (f < 300) {
        BossFaceHeroine();
        boss.draw_dy = 0;
        boss.state = BOSS_GUARD;
        boss.draw_dx = 0;
        boss.pose = POSE_GUARD;
    } else if (f < 420) {
        const int r = (f - 300) % 20;
        if (r == 0) {
            boss.draw_dy = -10;
            boss.draw_dx = boss.facing == 1 ? 10 : -10;  // the wide slash sheet leans forward
            boss.pose = POSE_ATTACK_A;
            RequestSound(SOUND_BOSS_SLASH);
            FrontBox(kGuardSlash.right, kGuardSlash.bottom, kGuardSlash.lifetime);
            boss.vx = 0;
        }
        if (r == 2)
            for (int i = 0; i < static_cast<int>(std::size(boss_objects)); ++i)
                if (boss_objects[i].alive > 0)
                    SpawnBossSlash({boss.x, boss.y, boss.facing}, boss_objects[i].lifetime);
    } else if (f < 450) {
        boss.pose = POSE_STAND;
        boss.draw_dx = 0;
        boss.draw_dy = 0;
    }
}

void DashSlash(int f) {
    if (f < 90) StandStill();
    if (f == 90) {
        // The blade is laid out before the turn: a heroine behind the boss finds it on the far side.
        FrontBox(kDashBlade.right, kDashBlade.bottom, kDashBlade.lifetime);
        BossFaceHeroine();
        RequestSound(SOUND_BOSS_DASH_CUT);
    }
    if (f >= 90 && f <= 99) {
        boss.vx = boss.facing == 1 ? 30 : -30;
        boss.pose = POSE_ATTACK_B;
        RequestSound(SOUND_BOSS_DASH);
    }
    if (f >= 100 && f <= 129) {
        boss.vx *= 0.5;
        if (f == 129) StandStill();
    }
}

// The five points of the star, one leg of ten frames each.
struct StarLeg {
    int frame;
    double x, y;
};
constexpr int kLegFrames = 10;
constexpr StarLeg star_legs[] = {
    {270, 50, 150},   // up to the top left
    {280, 750, 150},  // across to the top right
    {290, 175, 450},  // down to the bottom left
    {300, 400, 50},   // up to the top middle
    {310, 575, 450},  // down to the bottom right, where the walk began
};
static_assert(std::size(star_legs) == 5);

void FlyLeg(const StarLeg& leg) {
    const double dx = leg.x - boss.x;
    const double dy = leg.y - boss.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    boss.draw_angle = MathAtan2(dy, dx);
    SpawnDashTrail(boss.x, boss.y, boss.draw_angle, d);
    boss.vx = MathCos(boss.draw_angle) * d / kLegFrames;
    boss.vy = MathSin(boss.draw_angle) * d / kLegFrames;
    RequestSound(SOUND_BOSS_DASH_CUT);
}

// A deflected strike stops the flight where it was (the recoil holds it in the air); the leg then
// flies on from there in the frames it has left, so every point of the star is still reached.
void ResumeLeg(const StarLeg& leg, int f) {
    if (boss.vx != 0 || boss.vy != 0) return;  // still on its way
    const int left = leg.frame + kLegFrames - f;
    boss.vx = (leg.x - boss.x) / left;
    boss.vy = (leg.y - boss.y) / left;
}

void Star(int f) {
    if (f == 0) {
        boss.pose = POSE_DASH;
        boss.vx = (575 - boss.x) / 90;
    }
    if (f < 90) boss.facing = boss.vx > 0 ? 1 : 0;
    if (f == 90) {
        boss.vx = 0;
        BossCharge();
        boss.facing = 0;
    }
    if (f >= 270 && f <= 319) {
        if (f % 2 == 0) FrontBox(40, 20, 30);  // the trail that cuts
        for (const StarLeg& leg : star_legs) {
            if (leg.frame == f) FlyLeg(leg);
            if (f > leg.frame && f < leg.frame + kLegFrames) ResumeLeg(leg, f);
        }
        if (f == 270) boss.ignore_terrain = 1;
        if (f == 310) RequestSound(SOUND_BOSS_FLASH_CUT);
        boss.pose = POSE_ATTACK_B;
    }
    if (f >= 320 && f <= 329) {
        boss.pose = POSE_STAND;
        boss.draw_angle = 0;
        boss.ignore_terrain = 0;
        boss.vx = 0;
        boss.vy = 0;
    }
}

constexpr BossActionRow boss3_actions[] = {
    // 0-1: guards for 300 frames, then six slashes in front; a strike near it meets the guard or
    // the slashes.
    {0, 1, Guard, 500, nullptr, true, {285, 425, 150, 0, true}, {kGuardSlash, kNoStrike}},
    // 2-6: a 300 pixel blade in front at 90, then a dash of about 330 pixels.
    {2, 6, DashSlash, 150, nullptr, false, {60, 125, 360, 0, true}, {kDashBlade, kNoStrike}},
    // 7-9: the star, whose trail reaches the ground only near x 175 and 575.
    {7, 9, Star, 330, nullptr, false, {230, 335, 0, 370, false}, {kNoStrike, kNoStrike}},
};
static_assert(BossRowsCoverDraws(boss3_actions, std::size(boss3_actions)));

}  // namespace

constexpr BossActionTable boss3_rows{boss3_actions, std::size(boss3_actions)};

void Boss3Choose() {
    BossChooseFromRows(boss3_rows);
}
