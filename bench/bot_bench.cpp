// The bot's frame at the worst moment it meets: the second boss's time stop releasing 32
// hanging knives around the heroine, with 40 enemies and a fan of shots in the air, so every
// plan is played forward against every followed thing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bosses/bosses.h"
#include "bot/bot.h"
#include "enemies/enemies.h"
#include "platform/kit.h"
#include "player/player.h"

namespace {

void KnifeRing() {
    for (int i = 0; i < 32; ++i) {
        SpecialObject& knife = special_objects[i];
        const double angle = i * 6.2831853 / 32;
        knife = SpecialObject{};
        knife.state = 1;
        knife.x = 400 + std::cos(angle) * 180;
        knife.y = 400 + std::sin(angle) * 120;
        knife.w = knife.h = 32;
        knife.box.left = knife.x - 16, knife.box.top = knife.y - 16, knife.box.right = knife.x + 16,
        knife.box.bottom = knife.y + 16;
        knife.heading = knife.angle = std::atan2(460 - knife.y, 400 - knife.x);
        knife.lifetime = 2000;
    }
}

void EnemiesAndShots() {
    for (int i = 0; i < 40; ++i) {
        Enemy& e = enemies[i];
        e.state = ENEMY_NORMAL;
        e.x = 20 + i * 19, e.y = 100 + (i % 5) * 80;
        e.vx = (i % 2) ? 2 : -2, e.vy = 1;
        e.box.left = e.x - 16, e.box.top = e.y - 16, e.box.right = e.x + 16, e.box.bottom = e.y + 16;
    }
    shot_groups[0].state = 1;
    for (int i = 0; i < 10; ++i) {
        EnemyShot& s = shot_groups[0].shots[i];
        s.alive = 1;
        s.x = 300, s.y = 200;
        s.angle = i * 0.6283185;
        s.speed = 3;
    }
}

void BM_BotFrameAtTheKnifeRelease(benchmark::State& state) {
    WorldReset();
    BotStart();
    scene = SCENE_BOSS;
    stage_no = 1;
    player.state = PLAYER_NORMAL;
    player.x = 400, player.y = 460, player.box_w = 40, player.box_h = 70, player.on_ground = 1;
    PlayerPlaceShapes();
    boss.state = BOSS_FIGHTING;
    boss.x = 200, boss.y = 260;
    action_active = 1, action_type = 0, action_frame = 471;
    KnifeRing();
    EnemiesAndShots();
    unsigned char keys[256];
    for (auto _ : state) {
        BotFrame(keys);
        benchmark::DoNotOptimize(keys);
    }
}
BENCHMARK(BM_BotFrameAtTheKnifeRelease);

}  // namespace
