// Getting out of the way of what a sword stroke cannot stop: the bosses' knives, spirits, shots
// and slash boxes. The bot plays a handful of simple plans forward (stand, walk or dash either
// way, jump once or twice, drifting or not) against where those things will be, and takes the
// first step of the plan that stays clear the longest.
#include <algorithm>
#include <cmath>

#include "bosses/boss_motion.h"
#include "bosses/bosses.h"
#include "bot/bot_geometry.h"
#include "bot/bot_internal.h"
#include "enemies/enemies.h"
#include "platform/game_math.h"
#include "platform/kit.h"

namespace {

using namespace heroine_motion;

constexpr int kHorizon = 40;          // frames each plan is played forward
constexpr int kMaxMovers = 128;       // the nearest this many things are followed
constexpr double kArenaFloorY = 460;  // her centre when she stands on a boss arena's floor
constexpr double kReach = 300;        // nothing further than this from her can matter within the horizon

constexpr int kKnifeStage = 1;  // the second boss's time stop releases hanging knives

struct Plan {
    int dir;    // -1 left, 0 none, +1 right
    bool dash;  // a double tap on the ground
    int jumps;  // 0, 1 or 2 (the second as soon as it is allowed)
};

// In order of preference when several stay clear equally long.
constexpr Plan kPlans[] = {
    {0, false, 0},  {-1, false, 0}, {1, false, 0}, {-1, true, 0}, {1, true, 0}, {0, false, 1},
    {-1, false, 1}, {1, false, 1},  {0, false, 2}, {-1, true, 2}, {1, true, 2},
};

// Where each followed thing will be, frame by frame.
struct Forecast {
    Box boxes[kHorizon + 1][kMaxMovers];
    int alive_from[kMaxMovers];   // the first frame it exists
    int alive_until[kMaxMovers];  // the last frame it still exists
    bool soft[kMaxMovers];        // an enemy or its shot: harmless while her sword moves
    int count;
};

Forecast forecast;
bool hard_threat_foreseen;
int stay_touch;  // when standing still would be hit, as foreseen this frame

bool TimeStopReleasing() {
    return stage_no == kKnifeStage && boss.state != BOSS_NONE && action_type <= kTimeStopLastDraw &&
           action_active != 0;
}

bool WithinReach(const Box& start, const Box& end) {
    const Box swept{std::min(start.left, end.left), std::min(start.top, end.top),
                    std::max(start.right, end.right), std::max(start.bottom, end.bottom)};
    return swept.Overlaps(HeroineBox().Grown(kReach));
}

void Follow(const Box& now, double vx, double vy, int frames_left, bool soft) {
    if (forecast.count == kMaxMovers) return;
    if (!WithinReach(now, now.Moved(vx * kHorizon, vy * kHorizon))) return;
    const int slot = forecast.count;
    for (int t = 0; t <= kHorizon; ++t) forecast.boxes[t][slot] = now.Moved(vx * t, vy * t);
    forecast.alive_from[slot] = 0;
    forecast.alive_until[slot] = frames_left;
    forecast.soft[slot] = soft;
    ++forecast.count;
}

void FollowSpecial(const SpecialObject& o) {
    if (forecast.count == kMaxMovers) return;
    const int slot = forecast.count;
    const Box now = o.w > 0 ? o.box : Box{o.x - 8, o.y - 8, o.x + 8, o.y + 8};
    const double c = MathCos(o.heading), s = MathSin(o.heading);
    double dx = 0, dy = 0;
    // The knives' speed steps as the time stop steps it, from the speed a knife that hung through
    // the whole stop has by now.
    const bool releasing = TimeStopReleasing();
    double speed = o.speed;
    for (int f = kKnifeReleaseFrame; releasing && f <= std::min(action_frame, kKnifeLastGainFrame); ++f)
        speed = KnifeSpeedAt(f, speed);
    forecast.boxes[0][slot] = now;
    for (int t = 1; t <= kHorizon; ++t) {
        if (releasing) speed = KnifeSpeedAt(action_frame + t, speed);
        dx += c * speed + o.vx;
        dy += s * speed + o.vy;
        forecast.boxes[t][slot] = now.Moved(dx, dy);
    }
    if (!WithinReach(now, forecast.boxes[kHorizon][slot])) return;
    forecast.alive_from[slot] = 0;
    forecast.alive_until[slot] = o.lifetime - o.age;
    forecast.soft[slot] = false;
    ++forecast.count;
}

// The fourth boss's iron ball. Its velocity is set after it moves, so it carries a frame.
constexpr int kBallStage = 3;

void BallVelocity(int f, int a, double x, double y, double& vx, double& vy) {
    if (f >= kBallSpinStart && f <= kBallSpinEnd) {
        BallSpinVelocity(a, vx, vy);
        return;
    }
    if (action_type <= kBallThrowLastDraw) {
        if (a == kBallReleaseAge) {
            BallThrowVelocity(MathAtan2(player.y - y, player.x - x), vx, vy);
        } else if (a >= kBallHangAge && a < kBallPullAge) {
            vx = 0, vy = 0;
        }
        return;
    }
    if (a < kBallReleaseAge || a > kBallSwingEndAge) return;
    BallSwingVelocity(a, boss.facing != 0, vx, vy);
}

void FollowBall(const BossObject& o) {
    if (forecast.count == kMaxMovers) return;
    const int slot = forecast.count;
    const Box now = o.box;
    double x = o.x, y = o.y, vx = o.vx, vy = o.vy;
    forecast.boxes[0][slot] = now;
    for (int t = 1; t <= kHorizon; ++t) {
        x += vx, y += vy;
        forecast.boxes[t][slot] = now.Moved(x - o.x, y - o.y);
        BallVelocity(action_frame + t, o.age + t, x, y, vx, vy);
    }
    if (!WithinReach(now, forecast.boxes[kHorizon][slot])) return;
    forecast.alive_from[slot] = 0;
    forecast.alive_until[slot] = o.lifetime - o.age - 1;
    forecast.soft[slot] = false;
    ++forecast.count;
}

// Pillars of light are left by running, elsewhere.
void ForecastThreats() {
    forecast.count = 0;
    for (const BossObject& o : boss_objects) {
        if (o.alive <= 0 || o.style == BOSS_OBJECT_PILLAR) continue;
        if (stage_no == kBallStage && o.sprite == BOSS_OBJECT_PICTURE && action_active != 0) {
            FollowBall(o);
        } else {
            Follow(o.box, o.vx, o.vy, o.lifetime - o.age - 1, false);
        }
    }
    for (const SpecialObject& o : special_objects) {
        if (o.state > 0) FollowSpecial(o);
    }
    ForeseenBox coming[8];
    const int n = ForeseeSlashes(kHorizon, coming, 8);
    for (int i = 0; i < n && forecast.count < kMaxMovers; ++i) {
        const int slot = forecast.count++;
        for (int t = 0; t <= kHorizon; ++t) forecast.boxes[t][slot] = coming[i].box;
        forecast.alive_from[slot] = coming[i].from;
        forecast.alive_until[slot] = coming[i].until;
        forecast.soft[slot] = coming[i].soft;
    }
}

// Enemies, their shots and the boss's body count only when choosing among escapes from the rest.
void ForecastEnemies() {
    if (boss.state == BOSS_FIGHTING || boss.state == BOSS_PAUSE || boss.state == BOSS_GUARD)
        Follow(boss.box, boss.vx, boss.vy, kHorizon, true);
    for (const Enemy& e : enemies) {
        if (e.state == ENEMY_NORMAL) Follow(e.box, e.vx, e.vy, kHorizon, true);
    }
    ForEachLiveShot([](int, int, const EnemyShot& shot) {
        const Box point{shot.x - 0.5, shot.y - 0.5, shot.x + 0.5, shot.y + 0.5};
        Follow(point, MathCos(shot.angle) * shot.speed, MathSin(shot.angle) * shot.speed, kHorizon, true);
    });
}

// Her own motion under a plan, as the game moves her (walls and platforms aside).
struct Body {
    double x, y, vx, vy;
    bool on_ground;
    int jumps_used;
};

// A double tap takes two frames before the dash starts; a dashing jump waits for the dash.
struct Timing {
    int attack_left;  // frames of the running stroke
    int dash_from;    // the frame the dash starts, or -1
    int jump_from;    // the frame of the first jump
};

Timing PlanTiming(const Plan& plan) {
    Timing timing{attack_box.active ? std::max(0, attack_box.duration - attack_box.frame) : 0, -1, 0};
    const bool dashing = plan.dir > 0 ? player.dash_right : player.dash_left;
    if (plan.dash && dashing) {
        timing.dash_from = 0;
    } else if (plan.dash && player.on_ground) {
        timing.dash_from = timing.attack_left + 2;
        timing.jump_from = timing.dash_from + 1;
    }
    timing.jump_from = std::max(timing.jump_from, timing.attack_left);
    return timing;
}

void StepBody(Body& b, const Plan& plan, int t, const Timing& timing) {
    const bool striking = t < timing.attack_left;
    const bool dashing = timing.dash_from >= 0 && t >= timing.dash_from;
    b.vx = plan.dir * (dashing ? kDashSpeed : kWalkSpeed);
    if (plan.dir == 0) b.vx = b.vx > 0 ? std::max(0.0, b.vx - kSlowDown) : std::min(0.0, b.vx + kSlowDown);
    if (striking) b.vx /= 3;

    if (b.on_ground) {
        if (plan.jumps > 0 && t >= timing.jump_from) b.vy = kJumpSpeed, b.on_ground = false, b.jumps_used = 1;
    } else {
        b.vy = std::min(b.vy + (striking ? kStrikeGravity : kGravity), kTerminalSpeed);
        if (b.vy < 0 && plan.jumps == 0) b.vy = 0;  // letting go of jump ends the rise
        if (plan.jumps == 2 && b.jumps_used < 2 && std::fabs(b.vy) < kSecondJumpWindow)
            b.vy = kJumpSpeed, b.jumps_used = 2;
    }
    b.x = std::clamp(b.x + b.vx, 20.0, 780.0);
    b.y += b.vy;
    const double floor = player.on_ground ? player.y : kArenaFloorY;
    if (!b.on_ground && b.vy > 0 && b.y >= floor) b.y = floor, b.vy = 0, b.on_ground = true, b.jumps_used = 0;
}

// The first frames in which a followed thing touches her under this plan (kHorizon + 1: none):
// of the bosses' things, and of enemies and their shots while no stroke of hers is running.
struct Touches {
    int hard, soft;

    bool operator>(const Touches& o) const { return hard != o.hard ? hard > o.hard : soft > o.soft; }
};

Touches FirstTouches(const Plan& plan) {
    Body body{player.x, player.y, player.vx, player.vy, player.on_ground != 0, player.jump_count};
    const Timing timing = PlanTiming(plan);
    const double half_w = player.box_w * 0.5, half_h = player.box_h * 0.5;
    Touches touches{kHorizon + 1, kHorizon + 1};
    for (int t = 1; t <= kHorizon; ++t) {
        StepBody(body, plan, t - 1, timing);
        const Box mine{body.x - half_w, body.y - half_h, body.x + half_w, body.y + half_h};
        const bool guarded = t <= timing.attack_left;
        for (int i = 0; i < forecast.count; ++i) {
            if (t < forecast.alive_from[i] || t > forecast.alive_until[i] ||
                !forecast.boxes[t][i].Overlaps(mine))
                continue;
            if (!forecast.soft[i]) {
                touches.hard = t;
                return touches;
            }
            if (!guarded && t < touches.soft) touches.soft = t;
        }
    }
    return touches;
}

int FirstTouch(const Plan& plan) {
    return FirstTouches(plan).hard;
}

void PlayFirstStep(BotKeys& keys, const Plan& plan) {
    if (plan.dir != 0) {
        const int key = plan.dir > 0 ? KEY_RIGHT : KEY_LEFT;
        const bool dashing = plan.dir > 0 ? player.dash_right : player.dash_left;
        if (plan.dash && player.on_ground && !dashing) {
            keys.Press(key);
        } else {
            keys.Hold(key);
        }
    }
    if (plan.jumps == 0 || PlanTiming(plan).jump_from > 0) return;
    if (player.on_ground) {
        keys.Press(KEY_C);
    } else if (plan.jumps == 2 && player.jump_count < 2 && std::fabs(player.vy) < kSecondJumpWindow) {
        keys.Press(KEY_C);
    } else if (player.vy < 0) {
        keys.Hold(KEY_C);
    }
}

}  // namespace

bool EvadeUnblockable(BotKeys& keys) {
    ForecastThreats();
    hard_threat_foreseen = false;
    for (int i = 0; i < forecast.count; ++i) hard_threat_foreseen |= !forecast.soft[i];
    if (forecast.count == 0) return false;
    stay_touch = FirstTouch(kPlans[0]);
    if (stay_touch > kHorizon) return false;
    ForecastEnemies();
    const Plan* best = &kPlans[0];
    Touches best_touches{0, 0};
    for (const Plan& plan : kPlans) {
        const Touches touches = FirstTouches(plan);
        if (touches > best_touches) best_touches = touches, best = &plan;
    }
    PlayFirstStep(keys, *best);
    return true;
}

bool StepIsSafe(int dir) {
    if (forecast.count == 0 || dir == 0) return true;
    const int touch = FirstTouch(Plan{dir, false, 0});
    return touch > kHorizon || touch >= stay_touch;
}

bool HardThreatForeseen() {
    return hard_threat_foreseen;
}
