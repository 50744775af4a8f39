// The spawners: how the rest of the game creates effects. Each effect takes the first free
// slot; when the pool is full that one effect is skipped and the spawner goes on.
#include <cmath>

#include "effects/effects_internal.h"
#include "platform/game_math.h"

namespace {

constexpr double kSixthTurn = 1.0471975433333334;  // pi / 3

// A hit flash and six sparks fanned out around the struck body, 50 pixels out and flying on.
void SpawnHitAt(double x, double y, int flash_kind, int spark_kind) {
    if (Effect* e = EffectSpawn(flash_kind, hit_flash_picture, x, y, 100)) e->scale = 0.2;
    for (int j = 0; j < 6; ++j) {
        if (Effect* e = EffectSpawn(spark_kind, hit_spark_picture, 0, 0, 200)) {
            const double theta = kPi / 2 + j * kSixthTurn + Uniform(-kSixthTurn, kSixthTurn);
            e->x = x + 50 * MathCos(theta);
            e->y = y + 50 * MathSin(theta);
            e->scale = 0.5;
            e->speed = 25;
            e->angle = theta;
        }
    }
}

// 20 pixels in front of the boss, turned the way it faces.
Effect* SpawnBesideBoss(EffectOrigin boss, int kind, int picture, int blend_level) {
    const double x = boss.facing == 1 ? boss.x + 20 : boss.x - 20;
    Effect* e = EffectSpawn(kind, picture, x, boss.y, blend_level);
    if (e != nullptr) e->mirror = boss.facing;
    return e;
}

// The heroine's trails ride with her and last as long as the attack.
void SpawnHeroineTrail(int draw_type, int picture, double x, EffectOrigin heroine, int lifetime) {
    Effect* e = EffectSpawn(EFFECT_SLASH, picture, x, heroine.y, 0);
    if (e == nullptr) return;
    e->draw_type = draw_type;
    e->mirror = heroine.facing == 1 ? 1 : 0;  // the sheets face left
    e->lifetime = lifetime;
}

}  // namespace

void SpawnEnemyDeathBurst(double x, double y) {
    for (int i = 0; i < 2; ++i) {
        if (Effect* e = EffectSpawn(EFFECT_BURST, burst_picture, x, y, 100)) {
            e->scale = 0.1;
            e->angle = AnyAngle();
        }
    }
    if (Effect* e = EffectSpawn(EFFECT_RING, ring_picture, x, y, 100)) e->scale = 0.5;
}

void SpawnHit(double x, double y) {
    SpawnHitAt(x, y, EFFECT_HIT_FLASH, EFFECT_HIT_SPARK);
}

void SpawnBossHit(double x, double y) {
    SpawnHitAt(x, y, EFFECT_BOSS_HIT_FLASH, EFFECT_BOSS_HIT_SPARK);
}

void SpawnHeroineDeathBurst(double x, double y) {
    EffectSpawn(EFFECT_BURST, heroine_death_picture, x, y, 100);
    for (int i = 0; i < 12; ++i) {
        if (Effect* e = EffectSpawn(EFFECT_POWER_RING, power_picture, x, y, 255)) {
            e->speed = 5;
            e->angle = i * 0.5235987716666667;
        }
    }
}

void SpawnSlashEffect(int kind, EffectOrigin heroine, int lifetime) {
    const double x = heroine.facing == 1 ? heroine.x + 20 : heroine.x - 20;
    SpawnHeroineTrail(DRAW_SLASH, kind, x, heroine, lifetime);
}

void SpawnSpinEffect(EffectOrigin heroine, int lifetime) {
    SpawnHeroineTrail(DRAW_SPIN, ATTACK_SPINNING_SLASH, heroine.x, heroine, lifetime);
}

void SpawnItemSparkle(double x, double y, int alpha) {
    if (Effect* e = EffectSpawn(EFFECT_WISP, wisp_picture, 0, 0, alpha)) {
        e->x = x + Uniform(-10, 10);
        e->y = y + Uniform(-10, 10);
        e->angle = AnyAngle();
        e->lifetime = 60;
    }
}

void SpawnFlashSlash(double boss_y) {
    constexpr double kScales[2] = {1.5, 1.0};
    constexpr int kLifetimes[2] = {60, 120};
    for (int i = 0; i < 2; ++i) {
        if (Effect* e = EffectSpawn(EFFECT_FLASH_SLASH, flash_slash_picture, 400, boss_y, 200)) {
            e->scale = kScales[i];
            e->lifetime = kLifetimes[i];
        }
    }
}

void SpawnWhiteOut() {
    if (Effect* e = EffectSpawn(EFFECT_WHITE_OUT, white_picture, 400, 300, 100)) e->lifetime = 120;
}

// A dark beam and a bright one along the boss's flight leg.
void SpawnDashTrail(double x, double y, double angle, double length) {
    constexpr int kLevels[2] = {0, 200};
    constexpr int kLifetimes[2] = {60, 120};
    for (int i = 0; i < 2; ++i) {
        if (Effect* e = EffectSpawn(EFFECT_FLASH_SLASH, flash_slash_picture, x, y, kLevels[i])) {
            e->draw_type = DRAW_BEAM;
            e->width = length;
            e->height = 64;
            e->angle = angle;
            e->lifetime = kLifetimes[i];
        }
    }
}

void SpawnBossSlash(EffectOrigin boss, int lifetime) {
    if (Effect* e = SpawnBesideBoss(boss, EFFECT_BOSS_SLASH, 0, 0)) {
        e->draw_type = DRAW_BOSS_SLASH;
        e->lifetime = lifetime;
    }
}

void SpawnGuardSpark(EffectOrigin boss) {
    SpawnBesideBoss(boss, EFFECT_BURST, guard_picture, 100);
}

void SpawnLightFlash(EffectOrigin shot) {
    const double x = shot.facing == 1 ? shot.x + 20 : shot.x - 20;
    if (Effect* e = EffectSpawn(EFFECT_LIGHT, light_picture, x, shot.y + 20, 200)) {
        e->draw_type = DRAW_LIGHT;
        e->mirror = shot.facing;
        e->scale = 0.1;
    }
}

// Eight gust pictures side by side, blown along with the gust.
void SpawnWind(double vx, double vy) {
    for (int i = 0; i < 8; ++i) {
        if (Effect* e = EffectSpawn(EFFECT_WIND, wind_picture, -400 + 200 * i, 300, 100)) {
            e->drift_x = vx;
            e->drift_y = vy;
            e->lifetime = 120;
        }
    }
}

// Three layers a third of a cycle apart in brightness, one pixel wide at first.
void SpawnPillarEffects(double x) {
    for (int layer = 0; layer < 3; ++layer) {
        if (Effect* e = EffectSpawn(EFFECT_PILLAR, pillar_pictures[layer], x, 300, 85 * layer)) {
            e->draw_type = DRAW_BOX;
            e->width = 1;
            e->height = 700;
            e->rect_left = x - 0.5;
            e->rect_top = -50;
            e->rect_right = x + 0.5;
            e->rect_bottom = 650;
            e->lifetime = 120;
        }
    }
}
