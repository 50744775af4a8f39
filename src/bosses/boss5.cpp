// The fifth boss: it flies for the whole fight. Seven times in ten it rises out of the screen and
// drops a pillar of light where the heroine stands; otherwise it makes a bobbing dash, sweeps across
// the screen, or fires aimed shots from a corner of the screen.
#include "bosses/boss5.h"

#include <cmath>
#include <iterator>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "player/player.h"
#include "world/object_box.h"

namespace {

constexpr int kAimedShotSpecial = 3;  // its entry in the special routines

constexpr double kBobStep = 0.09666438861538461;  // one bob every 65 frames

constexpr int kShakeAmplitude = 5;
constexpr int kShakeDuration = 360;

// The corners the shots are fired from, by the draw 0..3.
struct Corner {
    double x, y;
};
constexpr Corner kCorners[4] = {
    {100, 100},  // 0 top left
    {700, 100},  // 1 top right
    {700, 400},  // 2 bottom right
    {100, 400},  // 3 bottom left
};
static_assert(sizeof kCorners / sizeof kCorners[0] == 4, "one corner per draw 0..3");

void Hold() {
    boss.vx = 0;
    boss.vy = 0;
}

// Starts the screen shake unless one is already running.
void StartPillarShake() {
    if (shake_on != 0) return;
    shake_on = 1;
    shake_timer = 0;
    shake_amplitude = kShakeAmplitude;
    shake_duration = kShakeDuration;
}

// The pillar: hidden (its effects show it), additive, as tall as the screen, at first no width.
void CreatePillar() {
    const int p = BossObjectAlloc();
    if (p < 0) return;
    BossObject& pillar = boss_objects[p];
    pillar = BossObject{};
    pillar.x = player.x;
    pillar.y = 300;
    pillar.alive = 1;
    pillar.age = 0;
    pillar.lifetime = 620;
    pillar.mirror = boss.facing;
    pillar.w = 0;
    pillar.h = 700;
    pillar.alpha = 255;
    pillar.hidden = 1;
    pillar.sprite = BOSS_OBJECT_PICTURE;
    pillar.style = BOSS_OBJECT_PILLAR;
    pillar.box.left = pillar.x;
    pillar.box.top = -50;
    pillar.box.right = pillar.x;
    pillar.box.bottom = 650;
    SpawnPillarEffects(pillar.x);
}

void HoverDashBody(int f) {
    if (f == 20) {
        boss.pose = POSE_FLY_LEVEL;
        BossFaceHeroine();
        boss.vx = boss.facing == 1 ? 9 : -9;
    } else if (f >= 90 && f <= 109) {
        boss.vx *= 0.8;
    } else if (f >= 110) {
        boss.pose = POSE_STAND;
        boss.vx = 0;
    }
    boss.vy = 2 * MathCos((f % 65) * kBobStep);
}

void SweepBody(int f) {
    const int r = RandInt(1);  // drawn every frame, used only at frame 90
    if (f == 20) {
        boss.pose = POSE_FLY_RISE;
        boss.vy = -15;
    } else if (f == 80) {
        boss.vy = 0;
    } else if (f == 90) {
        boss.pose = POSE_FLY_LEVEL;
        boss.y = 400;
        boss.facing = r == 1 ? 1 : 0;
        boss.x = r == 1 ? -100 : 900;
        boss.vx = r == 1 ? 15 : -15;
    } else if (f >= 130 && f <= 149) {
        boss.vx *= 0.9;
        boss.vy -= 0.8;
    } else if (f >= 150 && f <= 159) {
        boss.pose = POSE_FLY_RISE;
        boss.vx = 0;
        boss.vy -= 0.4;
    } else if (f >= 160 && f <= 179) {
        boss.pose = POSE_STAND;
        boss.vy = 0;
    } else if (f == 180) {
        const double target = HeroineRightOfBoss() ? 60 : 740;  // the side away from her
        boss.vx = (target - boss.x) / 30;
        boss.vy = (300 - boss.y) / 30;
    } else if (f >= 210) {
        Hold();
    }
}

void CornerShotsBody(int f) {
    const int r = RandInt(3);  // drawn every frame, used only at frame 0
    if (f == 0) {
        boss.pose = POSE_FLY_LEVEL;
        boss.vx = (kCorners[r].x - boss.x) / 60;
        boss.vy = (kCorners[r].y - boss.y) / 60;
    } else if (f >= 60 && f <= 89) {
        Hold();
        boss.pose = POSE_STAND;
    } else if (f >= 90 && f <= 389) {
        BossFaceHeroine();
        if ((f - 90) % 60 == 0) {
            boss.pose = boss.y < 300 ? POSE_SHOOT_HIGH : POSE_SHOOT_LOW;
            SpecialStart(kAimedShotSpecial, 30);
            RequestSound(SOUND_BOSS_SHOT);
        }
    } else if (f >= 390) {
        boss.pose = POSE_STAND;
    }
}

void PillarBody(int f) {
    if (f < 30) {
        boss.pose = POSE_FLY_LEVEL;
        boss.vx = (700 - boss.x) / 30;
        boss.vy = (400 - boss.y) / 30;
    } else if (f < 60) {
        boss.pose = POSE_STAND;
        Hold();
    } else if (f == 90) {
        BossCharge();
    } else if (f == 270) {
        RequestSound(SOUND_BOSS_RISE);
        boss.vy = -20;
        boss.pose = POSE_FLY_RISE;
    } else if (f == 330) {
        boss.y = -100;  // out of the heroine's reach until the pillar is gone
        boss.vy = 0;
    } else if (f == 350) {
        RequestSound(SOUND_PILLAR_DROP);
        boss.x = player.x;
        CreatePillar();
    } else if (f == 980) {
        boss.pose = POSE_STAND;
        boss.vx = (100 - boss.x) / 100;
        boss.vy = (300 - boss.y) / 100;
    } else if (f >= 1080) {
        Hold();
    }
}

}  // namespace

// Widens for 120 frames, holds about 600 wide and shakes the screen, narrows for 120 frames.
void Boss5PillarStep() {
    for (BossObject& o : boss_objects) {
        if (o.alive <= 0) continue;
        const int a = o.age;
        if (a >= 120 && a <= 239) {
            if (a == 120) RequestSound(SOUND_PILLAR_WIDEN);
            o.w += 5;
        } else if (a >= 240 && a <= 499) {
            if (a == 240) StartPillarShake();
            o.w = 600 + (RandInt(10000) * 20.0 / 10000 - 10);
        } else if (a >= 500 && a <= 619) {
            o.w -= 5;
        }
        CentreBox(o);
        o.alpha = RandInt(150) + 100;
    }
}

// One aimed shot at the start of each 30-frame special.
void Boss5AimedShot() {
    if (special_counter != 0) return;
    const int s = SpecialAlloc();
    if (s < 0) return;
    SpecialObject& shot = special_objects[s];
    shot = SpecialObject{};
    shot.state = 1;
    shot.heading = MathAtan2(player.y - boss.y, player.x - boss.x);
    shot.angle = shot.heading;
    shot.w = 32;
    shot.h = 32;
    shot.x = boss.x;
    shot.y = boss.y;
    shot.mirror = 0;
    shot.age = 0;
    shot.sprite = SPECIAL_OBJECT_MISSILE;
    CentreBox(shot);
    shot.lifetime = 2000;
    shot.alpha = 200;
    shot.blend = 1;
    shot.scale = 1;
    shot.speed = 9;
    SpawnLightFlash({shot.x, shot.y, boss.facing});
}

namespace {

// It flies out of reach: its danger is in its shots and its pillar, followed where they are.
constexpr BossActionRow boss5_actions[] = {
    // 0: a bobbing dash toward the heroine.
    {0, 0, HoverDashBody, 130, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 1: out through the top, back in from a side, across the screen.
    {1, 1, SweepBody, 240, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 2: five aimed shots from a screen corner.
    {2, 2, CornerShotsBody, 420, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 3-9: a pillar of light on the heroine from above the screen; the pillar step follows every
    // frame of the action, its last included.
    {3, 9, PillarBody, 1150, Boss5PillarStep, false, kNoNearDanger, {kNoStrike, kNoStrike}},
};
static_assert(BossRowsCoverDraws(boss5_actions, std::size(boss5_actions)));

}  // namespace

constexpr BossActionTable boss5_rows{boss5_actions, std::size(boss5_actions)};

void Boss5HoverDash() {
    BossRunRow(boss5_actions[0]);
}
void Boss5Sweep() {
    BossRunRow(boss5_actions[1]);
}
void Boss5CornerShots() {
    BossRunRow(boss5_actions[2]);
}
void Boss5Pillar() {
    BossRunRow(boss5_actions[3]);
}

// A dash, a sweep and the corner shots one time in ten each; the pillar seven times in ten.
void Boss5Choose() {
    BossChooseFromRows(boss5_rows);
}
