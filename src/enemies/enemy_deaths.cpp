// The death motion chosen by the blow that landed last, and the removal that ends it.
#include "audio/audio.h"
#include "effects/effects.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

constexpr int kDyingFrames = 30;
constexpr double kScreenWidth = 800;
constexpr double kBounceLine = 500;               // the plunged enemy bounces off y = 500 - box_h / 2
constexpr double kSpinStep = 0.6283185259999999;  // a full turn every 10 frames

// How the enemy is thrown in its first dying frame: side speed away from the heroine, and lift.
struct DeathThrow {
    double side;
    double up;  // vertical speed; the dash slash adds a random -0 to -10 to it
};

bool AtScreenEdge(const Enemy& e) {
    const double hw = e.box_w * 0.5;
    return e.x >= kScreenWidth - hw || e.x <= hw;
}

void Spin(Enemy& e, int t) {
    e.draw_angle = (t % 10) * kSpinStep;
}

void Throw(int slot, DeathThrow motion) {
    Enemy& e = enemies[slot];
    e.vy = motion.up;
    e.vx = HeroineRightOf(slot) ? -motion.side : motion.side;
}

// Knocked away, thrown up or blown off: bouncing off the screen's sides and tumbling.
void Tumble(int slot, int t, DeathThrow motion) {
    Enemy& e = enemies[slot];
    if (t == 1) Throw(slot, motion);
    if (t >= kDyingFrames) return;
    if (AtScreenEdge(e)) e.vx = -e.vx;
    Spin(e, t);
}

// Driven down by the plunging slash: stops at the sides and bounces on the line.
void Plunge(int slot, int t) {
    Enemy& e = enemies[slot];
    if (t == 1) Throw(slot, {10, 10});
    if (t >= kDyingFrames) return;
    if (AtScreenEdge(e)) {
        e.vx = 0;
    } else {
        Spin(e, t);
    }
    if (e.y >= kBounceLine - e.box_h * 0.5) e.vy = -e.vy;
}

void Remove(int slot) {
    SpawnEnemyDeathBurst(enemies[slot].x, enemies[slot].y);
    ItemDrop(slot);
    enemies[slot] = Enemy{};
    player.section_score += 1;
    RequestSound(SOUND_DEFEAT);
}

}  // namespace

void EnemyDyingUpdate(int slot) {
    Enemy& e = enemies[slot];
    const int t = e.state_timer;
    e.gravity_off = 0;
    switch (e.last_hit_type) {
        case 0:  // a combo strike or a hazard
        case 1:
        case 2:
        case 3:
        case 4:
        case ATTACK_SPINNING_SLASH:
            Tumble(slot, t, {20, -5});
            break;
        case ATTACK_RISING_SLASH:
            Tumble(slot, t, {5, -20});
            break;
        case ATTACK_DASH_SLASH:
            Tumble(slot, t, {40, t == 1 ? -5.0 - RandInt(10) : 0.0});
            break;
        case ATTACK_PLUNGING_SLASH:
            Plunge(slot, t);
            break;
        default:
            break;
    }
    // Whatever the blow, the enemy is gone in its 30th dying frame; an unknown blow only skips the motion.
    if (t >= kDyingFrames) Remove(slot);
}
