// A reset world with the first boss set up on a flat floor, driven one boss frame at a time.
#pragma once

#include <cmath>
#include <cstring>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"
#include "contacts/contacts.h"
#include "enemies/enemies.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

class BossTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        KitSeedRandom(1);
        stage_no = 0;
        scene = SCENE_BOSS;
        // The floor the boss stands on: its centre rests 40 above it.
        terrain_segments[terrain_segment_count++] = TerrainSegment{0, 444, 800, 444, 0};
        player.x = 100;
        player.y = 404;
        BossReset();
        BossSetup1();
    }
    // The boss part of a fight frame, in the game's order, with the frame's sounds cleared first.
    static void Frame() {
        std::memset(sound_requests, 0, sizeof sound_requests);
        BossObjectsMove();
        BossUpdate(BossTakeHits);
        if (special_active > 0) {
            special_routines[special_kind]();
            special_counter += 1;
        }
        SpecialObjectsMove();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs the forced action up to and including its frame `last`.
    static void RunTo(int last) {
        while (action_active == 1 && action_frame <= last) Frame();
    }
    // Runs the given action of the first boss from its frame 0.
    static void Force(int type, int length) {
        action_active = 1;
        action_type = type;
        action_length = length;
        action_frame = 0;
    }
    // A long stretch of the leap after its last step: the boss only stands.
    static void HoldStill() {
        action_active = 1;
        action_type = 7;
        action_length = 1 << 30;
        action_frame = 100;
    }
    // A strike of the given damage that overlaps the boss wherever it stands.
    static void Strike(int damage) {
        attack_box.active = 1;
        attack_box.damage = damage;
        attack_box.box.left = boss.x - 10;
        attack_box.box.right = boss.x + 10;
        attack_box.box.top = boss.y - 10;
        attack_box.box.bottom = boss.y + 10;
    }
};
