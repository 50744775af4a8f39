// The enemy pool: free slots, spawning from the section's schedule and in boss fights, the death
// marking, and the helpers the scripts, shots and hits share.
#include <cmath>
#include <cstring>

#include "enemies/enemies.h"
#include "platform/game_math.h"
#include "platform/kit.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

// Box and probe circles around the spawn point; the rest of the record was zeroed by the caller.
void PlaceNewEnemy(Enemy& e) {
    e.state = ENEMY_NORMAL;
    e.age = 0;
    e.facing = 0;
    e.draw_angle = 0;
    e.heading = 0;
    e.box.left = e.x - e.box_w * 0.5;
    e.box.top = e.y - e.box_h * 0.5;
    e.box.right = e.x + e.box_w * 0.5;
    e.box.bottom = e.y + e.box_h * 0.5;
    e.foot_circles[0] = {e.x - e.box_w * 0.5, e.y + e.box_h * 0.5 - 15, 15};
    e.foot_circles[1] = {e.x + e.box_w * 0.5, e.y + e.box_h * 0.5 - 15, 15};
    e.body_circle = {e.x, e.y, 40};
}

}  // namespace

void EnemiesClear() {
    std::memset(static_cast<void*>(enemies), 0, sizeof enemies);
}

int EnemyFindFree() {
    for (int slot = 0; slot < kEnemyCount; ++slot)
        if (enemies[slot].state == ENEMY_FREE) return slot;
    return -1;
}

// Every entry due in this frame takes the next free slot; with none left it is lost for good.
// The values are taken as written: a kind or sprite group outside the tables makes an enemy that
// runs no script or draws nothing.
void EnemySpawnDue() {
    for (const SpawnEntry& entry : spawn_table) {
        if (entry.spawn_frame != scene_timer) continue;
        const int slot = EnemyFindFree();
        if (slot < 0) continue;
        Enemy& e = enemies[slot];
        std::memset(static_cast<void*>(&e), 0, sizeof e);
        e.sprite_group = entry.sprite_group;
        e.x = e.home_x = entry.x;
        e.y = e.home_y = entry.y;
        e.hp = entry.hp;
        e.box_h = entry.box_h;
        e.box_w = entry.box_w;
        e.kind = entry.kind;
        PlaceNewEnemy(e);
        section_spawn_count += 1;
    }
}

// A boss fight's reinforcement every 100 frames: a fairy of any kind anywhere on the screen.
void EnemySpawnRandom() {
    if (scene_timer % 100 != 0) return;
    const int slot = EnemyFindFree();
    if (slot < 0) return;
    Enemy& e = enemies[slot];
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.sprite_group = RandInt(2);
    e.home_x = e.x = RandInt(800);
    e.home_y = e.y = RandInt(600);
    e.kind = RandInt(92);
    e.hp = 10;
    e.box_w = e.box_h = 64;
    PlaceNewEnemy(e);
}

// Marked again every frame while it stays at 0 hit points, dying or not.
void EnemyMarkDying() {
    for (Enemy& e : enemies) {
        if (e.state > ENEMY_FREE && e.hp <= 0) {
            e.state = ENEMY_DYING;
            fade_level = 255;
        }
    }
}

int HeroineRightOf(int slot) {
    return player.x - enemies[slot].x > 0 ? 1 : 0;
}

double AngleToHeroine(int slot) {
    return MathAtan2(player.y - enemies[slot].y, player.x - enemies[slot].x);
}
