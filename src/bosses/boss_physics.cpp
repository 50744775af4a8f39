// The boss's per-frame motion: its state step, terrain, gravity and screen margins, then its
// hurt box and feet.
#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr double kGravity = 0.5;
constexpr double kFallCap = 12;
constexpr int kRecoilFrames = 10;

void BossPauseUpdate() {
    boss.state = BOSS_FIGHTING;
    boss.timer = 0;
}

// Pushed away from the heroine for ten frames after a deflected strike. A boss knocked out of its
// flight holds its height meanwhile and the screen's sides stop it, so that no recoil carries it
// off the screen.
void BossRecoilUpdate() {
    if (boss.timer >= kRecoilFrames) {
        boss.vx = 0;
        boss.timer = 0;
        boss.state = BOSS_FIGHTING;
    } else {
        boss.vx = player.x - boss.x > 0 ? -3 : 3;
    }
    if (boss.ignore_terrain == 1) {
        boss.vy = 0;
        BossKeepToScreenSides();
    }
}

void BossStateStep() {
    switch (boss.state) {
        case BOSS_FIGHTING:
        case BOSS_GUARD:
            boss_choosers[stage_no]();
            break;
        case BOSS_PAUSE:
            BossPauseUpdate();
            break;
        case BOSS_GUARD_RECOIL:
            BossRecoilUpdate();
            break;
        default:
            break;  // a dying boss only falls
    }
}

// Returns 1 when the boss landed on a floor in this frame.
int BossTerrainResponse() {
    const TerrainSegment* floor_hit = nullptr;
    const TerrainSegment* wall_hit = nullptr;
    const TerrainSegment* ceiling_hit = nullptr;
    // The query is made even while terrain is ignored; only the responses are skipped.
    if (TerrainCollide(boss.foot_circles, 2, &floor_hit, &wall_hit, &ceiling_hit, boss.head_circle,
                       boss.body_circle, {player.x, player.y}) != 1) {
        return 0;
    }
    int landed = 0;
    if (floor_hit != nullptr && boss.ignore_terrain == 0 && boss.vy > 0) {
        boss.y = LineYAt(*floor_hit, boss.x) - 40;
        boss.hopping = 0;
        boss.vy = 0;
        landed = 1;
    }
    if (wall_hit != nullptr && boss.ignore_terrain == 0) {
        const int side = TerrainSideTest(*wall_hit, StagePoint{boss.x, boss.y});
        if (side == 1 && boss.vx < 0) boss.vx = 0;
        if (side == 0 && boss.vx > 0) boss.vx = 0;
    }
    return landed;
}

// A step that would end beyond a margin while heading outward. A boss already beyond one (put
// there by a move without margins) may still step back toward the screen.
bool StepLeavesMargins(double position, double step, double low, double high) {
    return (position + step > high && step > 0) || (position + step < low && step < 0);
}

void BossMove() {
    boss.x += boss.vx;
    boss.y += boss.vy;
    boss.anim_counter += 1;
    boss.timer += 1;
}

}  // namespace

void BossPhysics() {
    if (boss.state < 1) return;
    BossStateStep();
    const int landed = BossTerrainResponse();
    if (boss.ignore_terrain == 1) {
        BossMove();  // a flying boss may leave the screen
        return;
    }
    // A standing boss thus sinks half a pixel every other frame and snaps back in between.
    if (!landed) {
        boss.vy += kGravity;
        if (boss.vy > kFallCap) boss.vy = kFallCap;
    }
    // It stops at a screen edge rather than being pushed back.
    BossKeepToScreenSides();
    if (StepLeavesMargins(boss.y, boss.vy, boss.box_h * 0.5, 600 - boss.box_h * 0.5)) boss.vy = 0;
    BossMove();
}

void BossKeepToScreenSides() {
    if (StepLeavesMargins(boss.x, boss.vx, boss.box_w * 0.5, 800 - boss.box_w * 0.5)) boss.vx = 0;
}

double BossSlideEnd(double x, double vx, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (StepLeavesMargins(x, vx, boss.box_w * 0.5, 800 - boss.box_w * 0.5)) vx = 0;
        x += vx;
    }
    return x;
}

void BossPlaceBoxes() {
    if (boss.state <= 0) return;
    boss.box.left = boss.x - boss.box_w * 0.5;
    boss.box.top = boss.y - 40;
    boss.box.right = boss.x + boss.box_w * 0.5;
    boss.box.bottom = boss.y + 35;
    boss.foot_circles[0] = ProbeCircle{boss.x - 20, boss.y + 35, 10};
    boss.foot_circles[1] = ProbeCircle{boss.x + 20, boss.y + 35, 10};
}
