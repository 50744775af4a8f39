// The enemy side of a section frame with a full enemy pool, 100 groups firing fans over and
// over and a handful of items: hit resolution, spawning, the update, deaths, shots and items.
// Also the scan the heroine's shot contact makes, with and without the skip of unstarted groups.
#include <benchmark/benchmark.h>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "contacts/contacts.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"

namespace {

constexpr int kFiringGroups = 100;

// The kinds whose scripts start a shot group: left out of the pool, so that exactly the 100
// groups below fire.
constexpr int kShooterKinds[] = {42, 43, 44, 45, 50, 55, 56, 57, 58, 59, 64, 65,
                                 68, 69, 71, 73, 74, 75, 80, 81, 83, 84, 88};

bool Shoots(int kind) {
    for (int k : kShooterKinds) {
        if (k == kind) return true;
    }
    return false;
}

void PlaceEnemy(int slot) {
    Enemy& e = enemies[slot];
    e = Enemy{};
    e.state = ENEMY_NORMAL;
    do {
        e.kind = RandInt(92);
    } while (Shoots(e.kind));
    e.sprite_group = RandInt(2);
    e.x = e.home_x = 40 + RandInt(720);
    e.y = e.home_y = 40 + RandInt(400);
    e.hp = 1000000;  // they stay in the pool however often the sword lands
    e.box_w = e.box_h = 64;
    e.box.left = e.x - 32;
    e.box.top = e.y - 32;
    e.box.right = e.x + 32;
    e.box.bottom = e.y + 32;
    e.foot_circles[0] = ProbeCircle{e.x - 32, e.y + 17, 15};
    e.foot_circles[1] = ProbeCircle{e.x + 32, e.y + 17, 15};
    e.body_circle = ProbeCircle{e.x, e.y, 40};
}

void FillPool() {
    for (int slot = 0; slot < 1000; ++slot) {
        if (enemies[slot].state == ENEMY_FREE) PlaceEnemy(slot);
    }
}

// Started groups spread over the table, each firing its fan again as soon as the last one
// may have grown old (150 frames), the starts staggered: about a thousand shots in the air,
// as many as 100 fans can make. With `period` 20 the fans overlap: a harsher load than play.
void Refire(long long frame, int period) {
    for (int n = 0; n < kFiringGroups; ++n) {
        const int g = n * 5;
        if (shot_groups[g].state == 0) ShotGroupStart(g, 1);
        if ((frame + n * 3) % period == 0) shot_groups[g].counter = 0;
    }
}

void SetUpFight() {
    WorldReset();
    KitSeedRandom(7);
    player.x = 400;
    player.y = 300;
    FillPool();
    for (int i = 0; i < 20; ++i) {
        items[i].alive = 1;
        items[i].alpha = 255;
        items[i].x = 100 + i * 30;
        items[i].y = 200;
        items[i].speed = 1.5;
    }
    // A few lava blobs knocked away, flying high above the enemies.
    for (int i = 0; i < 4; ++i) {
        HazardObject& h = hazard_objects[i * 9];
        h.state = 2;
        h.box.left = 100 + i * 150;
        h.box.right = h.box.left + 32;
        h.box.top = -400;
        h.box.bottom = -368;
    }
    attack_box.active = 1;
    attack_box.kind = ATTACK_SPINNING_SLASH;
    attack_box.damage = 20;
    attack_box.box.left = 336;
    attack_box.box.top = 280;
    attack_box.box.right = 464;
    attack_box.box.bottom = 320;
}

void BM_SectionFrameEnemySide(benchmark::State& state) {
    SetUpFight();
    const int period = static_cast<int>(state.range(0));
    long long frame = 0;
    for (; frame < 300; ++frame) {
        Refire(frame, period);
        ShotGroupsUpdate();
    }
    for (auto _ : state) {
        Refire(frame, period);
        for (int& request : sound_requests) request = 0;
        attack_box.frame = static_cast<int>(frame % 36) + 1;
        scene_timer = static_cast<int>(frame % 5999) + 1;  // no spawn entry is due: the table is empty
        EnemyHitResolution();
        EnemySpawnDue();
        EnemyUpdateAll();
        EnemyMoveBoxes();
        EnemyMarkDying();
        ShotGroupsUpdate();
        ItemsUpdate();
        FillPool();  // keep the pool full: scripts may end lives
        for (int i = 0; i < 20; ++i) items[i].timer %= 400;
        benchmark::DoNotOptimize(shot_groups[0].shots[0].x);
        ++frame;
    }
    int live = 0;
    ForEachLiveShot([&](int, int, const EnemyShot&) { ++live; });
    state.counters["live_shots"] = live;
}
BENCHMARK(BM_SectionFrameEnemySide)->Arg(150)->Arg(20)->Unit(benchmark::kMicrosecond);

// The fight after 200 frames of fans: some 100 groups started, their shots in the air.
void SetUpFlyingShots() {
    SetUpFight();
    for (long long f = 0; f < 200; ++f) {
        Refire(f, 150);
        ShotGroupsUpdate();
    }
}

// The heroine's contact scan over every shot, looking only into started groups...
void BM_ShotContactScanSkipping(benchmark::State& state) {
    SetUpFlyingShots();
    for (auto _ : state) {
        int inside = 0;
        ForEachLiveShot([&](int, int, const EnemyShot& s) {
            inside += s.box.right > 380 && s.box.bottom > 260 && s.box.left < 420 && s.box.top < 340;
        });
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_ShotContactScanSkipping)->Unit(benchmark::kMicrosecond);

// ... and the same over all 512 x 248 shots, for comparison.
void BM_ShotContactScanFull(benchmark::State& state) {
    SetUpFlyingShots();
    for (auto _ : state) {
        int inside = 0;
        for (const EnemyShotGroup& group : shot_groups) {
            for (const EnemyShot& s : group.shots) {
                if (s.alive <= 0) continue;
                inside += s.box.right > 380 && s.box.bottom > 260 && s.box.left < 420 && s.box.top < 340;
            }
        }
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_ShotContactScanFull)->Unit(benchmark::kMicrosecond);

}  // namespace
