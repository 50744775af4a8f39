// The per-frame update of every live enemy: its state's routine, the terrain, gravity and
// movement; then the shift of its box and circles by the same speed.
#include "enemies/enemies.h"
#include "enemies/enemy_kinds.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

// Lands on a floor met while falling (the box is not moved), keeps pushing a requested jump
// while a floor is touched, and otherwise falls unless it flies.
void EnemyTerrainStep(Enemy& e) {
    const TerrainSegment* floor = nullptr;
    const TerrainSegment* wall = nullptr;
    const TerrainSegment* ceiling = nullptr;
    const int touched = TerrainCollide(e.foot_circles, 2, &floor, &wall, &ceiling, e.head_circle,
                                       e.body_circle, {player.x, player.y});
    if (touched == 1 && floor != nullptr) {
        if (e.vy > 0) {
            e.vy = 0;
            e.jump_request = 0;
            e.y = LineYAt(*floor, e.x) - e.box_h * 0.5;
        }
        if (e.jump_request > 0) e.vy = e.jump_speed;
    } else if (e.gravity_off != 1) {
        e.vy += 0.5;
        if (e.vy > 12) e.vy = 12;
    }
}

}  // namespace

void EnemyUpdateAll() {
    for (int slot = 0; slot < kEnemyCount; ++slot) {
        Enemy& e = enemies[slot];
        switch (e.state) {
            case ENEMY_FREE:
                continue;
            case ENEMY_NORMAL:
                EnemyRunKind(slot);
                break;
            case ENEMY_HURT:
                EnemyHurtUpdate(slot);
                break;
            case ENEMY_DYING:
                EnemyDyingUpdate(slot);
                break;
            case ENEMY_RECOVERING:
                // Lasts one frame: the script runs again in it.
                if (e.state_timer > 0) e.state = ENEMY_NORMAL;
                EnemyRunKind(slot);
                break;
            default:
                break;
        }
        if (e.state == ENEMY_FREE) continue;  // its script or its death motion removed it
        EnemyTerrainStep(e);
        e.age += 1;
        e.state_timer += 1;
        e.x += e.vx;
        e.y += e.vy;
    }
}

void EnemyMoveBoxes() {
    for (Enemy& e : enemies) {
        if (e.state <= ENEMY_FREE) continue;
        e.box.left += e.vx;
        e.box.right += e.vx;
        e.box.top += e.vy;
        e.box.bottom += e.vy;
        for (ProbeCircle& foot : e.foot_circles) {
            foot.x += e.vx;
            foot.y += e.vy;
            foot.r = 15;
        }
        e.body_circle.x += e.vx;
        e.body_circle.y += e.vy;
    }
}
