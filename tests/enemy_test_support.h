// Helpers of the enemy tests: a world with the heroine standing still, one enemy spawned through
// the schedule, and the enemy frames of a section (update, box shift, death marking).
#pragma once

#include <cstring>

#include "enemies/enemies.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

class EnemyWorldTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        KitSeedRandom(12345);
        player.x = kHeroineX;
        player.y = kHeroineY;
        std::memset(static_cast<void*>(spawn_table), 0xFF, sizeof spawn_table);
        scene_timer = 1;
    }

    // A floor across the whole screen (written left to right) at height y.
    static void FloorAt(double y) { terrain_segments[terrain_segment_count++] = {-3000, y, 3800, y, 0}; }

    // Schedules one enemy for scene_timer 1 in spawn table entry `entry`.
    static void Schedule(int entry, int kind, double x, double y, double w = 64, double h = 64,
                         int sprite_group = 0, int hp = 10) {
        spawn_table[entry] = SpawnEntry{x, y, w, h, sprite_group, kind, hp, 1};
    }

    // One enemy of `kind` spawned at (x, y) in slot 0, not yet updated.
    static Enemy& SpawnOne(int kind, double x, double y, double w = 64, double h = 64) {
        Schedule(0, kind, x, y, w, h);
        EnemySpawnDue();
        return enemies[0];
    }

    // The enemy steps of one section frame after spawning.
    static void Frame() {
        EnemyUpdateAll();
        EnemyMoveBoxes();
        EnemyMarkDying();
    }

    static constexpr double kHeroineX = 100;
    static constexpr double kHeroineY = 460;
};
