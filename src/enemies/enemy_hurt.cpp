// The short knock-back of a hurt enemy, then its recovery.
#include "enemies/enemies.h"

namespace {

constexpr int kKnockBackLast = 9;
constexpr int kHurtLast = 10;

}  // namespace

// Pushed a pixel per frame away from the heroine and lifted for ten frames, then recovering.
void EnemyHurtUpdate(int slot) {
    Enemy& e = enemies[slot];
    e.gravity_off = 0;
    if (e.state_timer >= 0 && e.state_timer <= kKnockBackLast) {
        e.vx = HeroineRightOf(slot) ? -1 : 1;
        e.vy = -1;
    }
    if (e.state_timer > kHurtLast) {
        e.state = ENEMY_RECOVERING;
        e.state_timer = 0;
    }
}
