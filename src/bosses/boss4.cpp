// The fourth boss: a brute with an iron ball on a chain. It spins the ball over its head, then hurls
// it at the heroine or swings it in loops around the screen, and pulls it back in; between these it
// runs across the screen or hops at her. The ball (a picture) and the chain (a chain of links) are boss
// objects; catching the ball clears the whole pool.
#include "bosses/boss4.h"

#include <cmath>
#include <iterator>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "bosses/boss_motion.h"
#include "platform/game_math.h"
#include "player/player.h"
#include "world/object_box.h"

namespace {

constexpr double kCatchDistanceSq = 6400;  // caught within 80 pixels of the boss centre

// The ball and chain of an action: where the chain is anchored above the boss's centre.
enum BallAction : int { BALL_THROW = 15, BALL_SWING = 10 };

bool IsBall(const BossObject& o) {
    return o.alive > 0 && o.sprite == BOSS_OBJECT_PICTURE;
}

// Points one chain at every ball in turn: the last ball in the pool decides.
void AimChainAtBalls(BossObject& chain) {
    for (const BossObject& ball : boss_objects) {
        if (!IsBall(ball)) continue;
        const double dx = ball.x - chain.x;
        const double dy = ball.y - chain.y;
        chain.length = std::sqrt(dx * dx + dy * dy);
        chain.angle = MathAtan2(dy, dx);
    }
}

void ClearBossObjects() {
    for (BossObject& o : boss_objects) o = BossObject{};
}

// True once the ball's centre comes within 80 pixels of the boss's centre.
bool BallCaught(const BossObject& ball) {
    const double dx = ball.x - boss.x;
    const double dy = ball.y - boss.y;
    return dx * dx + dy * dy < kCatchDistanceSq;
}

// The ball 80 pixels above the boss, then the chain from a point beside it.
void CreateBallAndChain(int anchor_rise) {
    const int b = BossObjectAlloc();
    if (b >= 0) {
        BossObject& ball = boss_objects[b];
        ball = BossObject{};
        ball.alive = 1;
        ball.age = 0;
        ball.x = boss.x;
        ball.y = boss.y - 80;
        ball.sprite = BOSS_OBJECT_PICTURE;
        ball.lifetime = 3000;
        ball.mirror = boss.facing;
        ball.w = 64;
        ball.h = 64;
        ball.vy = 0;
        CentreBox(ball);
    }
    const int c = BossObjectAlloc();
    if (c < 0) return;
    BossObject& chain = boss_objects[c];
    chain = BossObject{};
    chain.alive = 1;
    chain.age = 0;
    chain.sprite = BOSS_OBJECT_CHAIN;
    chain.mirror = boss.facing;
    chain.x = boss.facing == 1 ? boss.x + 30 : boss.x - 30;
    chain.y = boss.y - anchor_rise;
    AimChainAtBalls(chain);
    chain.lifetime = 1000;
}

// The ball sways sideways over the boss's head with a period of 20 frames.
void SpinBalls() {
    for (BossObject& ball : boss_objects) {
        if (!IsBall(ball)) continue;
        BallSpinVelocity(ball.age, ball.vx, ball.vy);
    }
}

// Frames 0 to 209 of both ball actions: face the heroine, then spin the new ball overhead.
void WindUp(int f, int anchor_rise) {
    if (f < kBallSpinStart) {
        BossFaceHeroine();
        return;
    }
    if (f > kBallSpinEnd) return;
    boss.pose = POSE_CHARGE;
    if (f == kBallSpinStart) {
        RequestSound(SOUND_BALL_SPIN);
        CreateBallAndChain(anchor_rise);
    }
    SpinBalls();
}

// Hurled at the heroine for 40 frames, still for 60, then pulled back until caught.
void ThrowBalls() {
    for (BossObject& ball : boss_objects) {
        if (!IsBall(ball)) continue;
        const int a = ball.age;
        if (a >= kBallReleaseAge && a < kBallHangAge) {
            if (a == kBallReleaseAge) {
                RequestSound(SOUND_BALL_THROW);
                ball.angle = MathAtan2(player.y - ball.y, player.x - ball.x);
            }
            BallThrowVelocity(ball.angle, ball.vx, ball.vy);
        } else if (a >= kBallHangAge && a < kBallPullAge) {
            ball.vx = 0;
            ball.vy = 0;
        } else if (a >= kBallPullAge) {
            if (a == kBallPullAge) ball.angle = MathAtan2(boss.y - ball.y, boss.x - ball.x);
            ball.vx += MathCos(ball.angle) * 0.5;
            ball.vy += MathSin(ball.angle) * 0.5;
            if (BallCaught(ball)) ClearBossObjects();
        }
    }
}

// Sweeps the ball sideways, turning every 60 frames, while it loops up and down every 90.
void SwingBalls() {
    for (BossObject& ball : boss_objects) {
        if (!IsBall(ball)) continue;
        const int a = ball.age;
        if (a < kBallReleaseAge || a > kBallSwingEndAge) continue;
        if (a == kBallReleaseAge) RequestSound(SOUND_BALL_THROW);
        BallSwingVelocity(a, boss.facing == 1, ball.vx, ball.vy);
    }
}

void RunBody(int f) {
    if (f < 30) {
        boss.vx = 0;
        boss.pose = POSE_STAND;
    } else if (f <= 229) {
        boss.pose = POSE_RUN;
        if (f == 30) {
            const bool from_right = boss.x > 400;
            boss.facing = from_right ? 0 : 1;
            boss.vx = from_right ? -3 : 3;
        }
    } else if (f == 230) {
        boss.vx = 0;
        BossFaceHeroine();
        boss.pose = POSE_STAND;
    }
}

void HopBody(int f) {
    if (f < 30) {
        boss.pose = POSE_STAND;
        boss.vx = 0;
        BossFaceHeroine();
    } else if (f == 30) {
        BossJump(20);
        boss.vx = HeroineRightOfBoss() ? 3.75 : -3.75;
    } else if (f <= 109) {
        if (boss.hopping == 0) {  // landed
            boss.vx = 0;
            boss.pose = POSE_STAND;
        }
    } else if (f == 110) {
        boss.vx = 0;
        BossFaceHeroine();
        boss.pose = POSE_STAND;
    }
}

void BallThrowBody(int f) {
    WindUp(f, BALL_THROW);
    if (f >= 210 && f <= 359) {
        boss.pose = POSE_THROW;
        ThrowBalls();
    } else if (f >= 360) {
        boss.pose = POSE_STAND;
    }
}

void BallSwingBody(int f) {
    WindUp(f, BALL_SWING);
    if (f >= 210 && f <= 509) {
        boss.pose = POSE_SWING;
        SwingBalls();
    }
    if (f == 510) {
        for (BossObject& ball : boss_objects) {
            if (!IsBall(ball)) continue;
            ball.angle = MathAtan2(boss.y - ball.y, boss.x - ball.x);
            ball.vx = MathCos(ball.angle) * 5;
            ball.vy = MathSin(ball.angle) * 5;
        }
    }
    if (f >= 510) {
        for (BossObject& ball : boss_objects) {
            if (!IsBall(ball) || !BallCaught(ball)) continue;
            ClearBossObjects();
            boss.pose = POSE_STAND;
        }
    }
}

}  // namespace

// The ball is steered by its age, step by step with its action: through the boss's one-frame pause
// it neither ages nor moves, as the action waits, so no step of a throw or swing is missed.
bool Boss4WaitsOutPause(const BossObject& object) {
    return stage_no == 3 && IsBall(object);
}

void Boss4ChainAim() {
    for (BossObject& chain : boss_objects) {
        if (chain.alive > 0 && chain.sprite == BOSS_OBJECT_CHAIN) AimChainAtBalls(chain);
    }
}

namespace {

// Its danger is the ball, which is followed where it flies; the chains are re-aimed after each
// frame of the ball actions, their last included.
constexpr BossActionRow boss4_actions[] = {
    // 0: a run across the screen at 3 pixels a frame.
    {0, 0, RunBody, 250, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 1-3: spins the ball overhead, hurls it at the heroine and pulls it back.
    {1, 3, BallThrowBody, 380, Boss4ChainAim, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 4-5: spins the ball overhead, swings it in loops about the screen and pulls it in.
    {4, 5, BallSwingBody, 650, Boss4ChainAim, false, kNoNearDanger, {kNoStrike, kNoStrike}},
    // 6-9: one high hop toward the heroine.
    {6, 9, HopBody, 140, nullptr, false, kNoNearDanger, {kNoStrike, kNoStrike}},
};
static_assert(BossRowsCoverDraws(boss4_actions, std::size(boss4_actions)));

}  // namespace

constexpr BossActionTable boss4_rows{boss4_actions, std::size(boss4_actions)};

void Boss4Run() {
    BossRunRow(boss4_actions[0]);
}
void Boss4BallThrow() {
    BossRunRow(boss4_actions[1]);
}
void Boss4BallSwing() {
    BossRunRow(boss4_actions[2]);
}
void Boss4Hop() {
    BossRunRow(boss4_actions[3]);
}

// One run in ten, three throws, two swings, four hops.
void Boss4Choose() {
    BossChooseFromRows(boss4_rows);
}
