// How the second boss's knives and the fourth boss's iron ball move: one set of numbers for the
// bosses that move them and for the bot, which foresees where they will be.
#pragma once

#include "platform/game_math.h"

// The second boss's time stop (its draws 0 and 1): the knives hanging in the air leave at action
// frame 470 at 5 pixels a frame and gain half a pixel every frame until frame 599.
constexpr int kTimeStopLastDraw = 1;
constexpr int kKnifeReleaseFrame = 470;
constexpr int kKnifeLastGainFrame = 599;
constexpr double kKnifeReleaseSpeed = 5;
constexpr double kKnifeSpeedGain = 0.5;
// Freed at the release, the heroine cannot be hurt for this many updates: a knife hanging on her
// when time runs again has passed clean through her by then even if she stands still (in 15
// frames the knives cover 135 pixels, more than the 125 of the longest line across her box grown
// by a knife's), and what comes at her after it she has had time to see. The grace then holds
// while anything is still on her, so the knives that gathered on her do not all strike at once.
constexpr int kReleaseGraceFrames = 15;

// The fourth boss's iron ball: made at action frame 30 and spun overhead until frame 209 (one sway
// every 20 frames); from age 180 either hurled at her (draws 0 to 3: 40 frames at 15 pixels a
// frame, still from age 220, pulled back from 280) or swept sideways until age 479, turning every
// 60 frames while it loops up and down every 90.
constexpr int kBallThrowLastDraw = 3;
constexpr int kBallSpinStart = 30;
constexpr int kBallSpinEnd = 209;
constexpr int kBallSpinPeriod = 20;
constexpr double kBallSpinStep = 0.31415926299999997;
constexpr double kBallLoopStep = 0.06981316955555555;
constexpr int kBallReleaseAge = 180;
constexpr int kBallHangAge = 220;
constexpr int kBallPullAge = 280;
constexpr int kBallSwingEndAge = 479;
constexpr int kBallTurnPeriod = 60;
constexpr int kBallTurnAt = 55;  // of each turning period
constexpr int kBallLoopPeriod = 90;
constexpr int kBallLoopPhase = 310;  // the age whose loop starts at the top
constexpr double kBallThrowSpeed = 15;
constexpr double kBallSwingSpeed = 10;
constexpr double kBallLoopSpeed = 15;  // the most it rises or falls in a frame

// The knives' speed in frame f of the time stop, given their speed before it.
inline double KnifeSpeedAt(int f, double speed) {
    if (f == kKnifeReleaseFrame) speed = kKnifeReleaseSpeed;
    if (f >= kKnifeReleaseFrame && f <= kKnifeLastGainFrame) speed += kKnifeSpeedGain;
    return speed;
}

// The ball's sway over the boss's head at `age`, one sway every 20 frames.
inline void BallSpinVelocity(int age, double& vx, double& vy) {
    const double k = (age % kBallSpinPeriod) * kBallSpinStep;
    vx = 20 * MathCos(k);
    vy = 0.5 * MathCos(k);
}

// The ball hurled along `angle`.
inline void BallThrowVelocity(double angle, double& vx, double& vy) {
    vx = MathCos(angle) * kBallThrowSpeed;
    vy = MathSin(angle) * kBallThrowSpeed;
}

// The ball swept sideways at `age` (its release up to kBallSwingEndAge), turning every 60 frames
// while it loops up and down every 90.
inline void BallSwingVelocity(int age, bool faces_right, double& vx, double& vy) {
    if (age == kBallReleaseAge) {
        vx = faces_right ? kBallSwingSpeed : -kBallSwingSpeed;
    } else if ((age - kBallReleaseAge) % kBallTurnPeriod == kBallTurnAt) {
        vx = -vx;
    }
    vy = -kBallLoopSpeed *
         MathSin(((age - kBallLoopPhase) % kBallLoopPeriod) * kBallLoopStep);  // % keeps the dividend's sign
}
