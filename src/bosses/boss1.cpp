// The first boss: hops across the screen, a leap, dashing slashes, a floor-wide shockwave with a
// dash to the middle, and waves of rising spirits.
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "world/object_box.h"

namespace {

// The floor-wide shockwave, and the boss's body on its dash to the middle as the wave goes.
constexpr BossStrike kShockwave{STRIKE_ON_SCREEN, 270, 270, 1, 20, 50, 470, 750, 490};
constexpr BossStrike kDashToMiddle{STRIKE_TO_MIDDLE, 270, 270, 1, 20, 0, -40, 0, 35};
// The slash that ends each of the three dashes, 80 pixels in front of the boss.
constexpr BossStrike kDashSlash{STRIKE_IN_FRONT, 60, 260, 100, 40, 0, -80, 80, 40};

constexpr int kHopEvery = 35;
constexpr int kHopLands = 28;  // a jump of 7 under gravity 0.5 lasts 28 frames

// Three hops of 28 frames carry the boss to the far side: x = 700 from the left half, x = 100
// from the right half (x = 400 itself goes left).
void HopAcross(int f, double& hop_speed) {
    if (f == 0) {
        if (boss.x < 400) {
            boss.facing = 0;
            hop_speed = (700 - boss.x) / 84;
        } else {
            boss.facing = 1;
            hop_speed = (100 - boss.x) / 84;
        }
    }
    if (f % kHopEvery == 0) {
        BossJump(7);
        boss.vx = hop_speed;
    }
    if (f % kHopEvery == kHopLands) {
        boss.vx = 0;
        boss.pose = POSE_STAND;
    }
}

void ChargeUp() {
    BossCharge();
    boss.vx = 0;
    boss.draw_dy = -20;  // the charge sheet is taller
}

void Boss1Shockwave(int f) {
    if (f <= 104) {
        boss.draw_dy = 0;
        HopAcross(f, shockwave_hop_speed);
    }
    if (f == 105) ChargeUp();
    if (f == 270) {
        const int i = BossObjectAlloc();
        if (i >= 0) {
            BossObject& wave = boss_objects[i];
            wave.x = 400;
            wave.y = 480;
            wave.w = 700;
            wave.h = 20;
            wave.box.left = kShockwave.left;
            wave.box.top = kShockwave.top;
            wave.box.right = kShockwave.right;
            wave.box.bottom = kShockwave.bottom;
            wave.lifetime = kShockwave.lifetime;
            wave.alive = 1;
            wave.mirror = boss.facing;
            wave.sprite = BOSS_OBJECT_UNSEEN;  // the flash and white-out show it
        }
        RequestSound(SOUND_BOSS_FLASH_CUT);
        SpawnFlashSlash(boss.y);
        SpawnWhiteOut();
        boss.pose = POSE_DASH;
    }
    if (f >= 270 && f <= 279) {
        // Heads for the middle, deciding again every frame, so it shakes about x = 400 there.
        boss.draw_dy = -10;
        boss.vx = boss.x <= 400 ? 60 : -60;
    }
    if (f >= 280 && f <= 289) boss.vx *= 0.5;
    if (f == 310) {
        boss.pose = POSE_STAND;
        boss.vx = 0;
    }
}

void Boss1Spirits(int f) {
    if (f <= 104) {
        if (f == 0) boss.draw_dy = 0;
        HopAcross(f, spirits_hop_speed);
    }
    if (f == 105) ChargeUp();
    if (f == 270) {
        SpecialStart(0, 300);  // ends with the action
        boss.draw_dy = 0;
        boss.pose = POSE_STAND;
        RequestSound(SOUND_BOSS_SPIRITS);
    }
}

void Boss1DashSlashes(int f) {
    if (f >= 300) {
        boss.pose = POSE_STAND;
        boss.vx = 0;
        boss.draw_dy = -10;
        return;
    }
    const int r = f % 100;
    if (r == 0) {
        boss.pose = POSE_DASH;
        BossStepTowardHeroine(10);
        RequestSound(SOUND_BOSS_DASH);
        boss.draw_dy = 0;
    }
    if (r == 60) {
        const int i = BossObjectAlloc();
        if (i >= 0) {
            BossObject& slash = boss_objects[i];
            slash.x = boss.x;
            slash.y = boss.y;
            slash.w = 80;
            slash.h = 120;
            slash.alive = 1;
            slash.lifetime = kDashSlash.lifetime;
            slash.mirror = boss.facing;
            slash.sprite = BOSS_OBJECT_UNSEEN;  // the slash effect shows it
            slash.box.left = boss.facing == 1 ? boss.x : boss.x - kDashSlash.right;
            slash.box.right = boss.facing == 1 ? boss.x + kDashSlash.right : boss.x;
            slash.box.top = boss.y + kDashSlash.top;
            slash.box.bottom = boss.y + kDashSlash.bottom;
        }
        boss.pose = POSE_ATTACK_A;
        boss.vx = 0;
        RequestSound(SOUND_BOSS_CUT);
        boss.draw_dy = -20;
    }
    if (r == 62) {
        for (int i = 0; i < kBossObjectCount; ++i) {
            if (boss_objects[i].alive > 0)
                SpawnBossSlash({boss.x, boss.y, boss.facing}, boss_objects[i].lifetime);
        }
    }
}

// A jump of 15 comes back to its height after 60 frames, on the heroine's side of the screen.
void Boss1Leap(int f) {
    if (f == 10) {
        BossJump(15);
        boss.vx = HeroineRightOfBoss() ? (700 - boss.x) / 60 : (100 - boss.x) / 60;
    }
    if (f == 70) {
        boss.pose = POSE_STAND;
        boss.vx = 0;
        boss.draw_dy = 0;
    }
}

// The boss keeps its distance in all of them: its danger is in its boxes and spirits.
constexpr BossActionRow boss1_actions[] = {
    // 0-2: three hops to the far side, a charge, then the shockwave and the dash to the middle.
    {0, 2, Boss1Shockwave, 320, nullptr, false, kNoNearDanger, {kShockwave, kDashToMiddle}},
    // 3-4: three hops, a charge, then waves of spirits rising for 300 frames.
    {3, 4, Boss1Spirits, 570, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 5-6: three dashes at the heroine, each ending in a slash.
    {5, 6, Boss1DashSlashes, 330, nullptr, false, kNoNearDanger, {kDashSlash, kNoStrike}},
    // 7-9: a leap to the heroine's side of the screen.
    {7, 9, Boss1Leap, 80, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
};
static_assert(BossRowsCoverDraws(boss1_actions, std::size(boss1_actions)));

constexpr int kSpiritWaves = 10;
constexpr int kSpiritWaveEvery = 20;
constexpr double kSwayStep = 0.10471975433333333;  // a full sway every 60 frames

void SpiritWave() {
    for (double x : {20.0, 220.0, 420.0, 620.0}) {
        const int i = SpecialAlloc();
        if (i < 0) continue;
        SpecialObject& spirit = special_objects[i];
        spirit.state = 1;
        spirit.sprite = SPECIAL_OBJECT_ANIMATED;
        spirit.age = 0;
        spirit.x = x;
        spirit.y = 700;  // below the screen, rising into view
        spirit.w = 32;
        spirit.h = 32;
        CentreBox(spirit);
        spirit.scale = 1;
        spirit.heading = 0;
        spirit.angle = 0;
        spirit.speed = 0;
        spirit.vy = -4;
        spirit.lifetime = 500;
        spirit.blend = 1;
        spirit.mirror = boss.facing;
    }
}

}  // namespace

constexpr BossActionTable boss1_rows{boss1_actions, std::size(boss1_actions)};

void Boss1Choose() {
    BossChooseFromRows(boss1_rows);
}

void Boss1SpiritSpecial() {
    const int s = special_counter;
    if (s >= 0 && s < kSpiritWaves * kSpiritWaveEvery && s % kSpiritWaveEvery == 0) SpiritWave();
    // Every spirit flickers and sways while the special runs.
    for (SpecialObject& spirit : special_objects) {
        if (spirit.state <= 0) continue;
        const int t = static_cast<int>(std::trunc(RandInt(10000) * -100 / 10000.0 + 50));
        spirit.alpha = 200 - t;
        spirit.vx = 3 * MathSin((spirit.age % 60) * kSwayStep);
    }
}
