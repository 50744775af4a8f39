// A reset world with a boss standing at (700, 404) and the heroine at (200, 404), whose actions
// are stepped one action frame at a time with the action forced.
#pragma once

#include <cstdint>
#include <cstring>

#include "audio/audio.h"
#include "bosses/boss_cast.h"
#include "effects/effects.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "test_support.h"

class BossActionTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        boss.state = BOSS_FIGHTING;
        boss.x = 700;
        boss.y = 404;
        boss.box_w = 50;
        boss.box_h = 96;
        boss.hp = boss.hp_max = 500;
        player.state = PLAYER_NORMAL;
        player.x = 200;
        player.y = 404;
    }
    // The action of `type` starts at frame 0 on the next step, without a draw.
    static void Force(int type, int length) {
        action_active = 1;
        action_length = length;
        action_frame = 0;
        action_type = type;
    }
    // One boss frame in the game's order with the action step in place of the boss's update:
    // this frame's sounds cleared, the boss objects moved, the action, the running special, the
    // special objects moved. The boss itself is moved only by the test.
    static void Step(void (*chooser)()) {
        std::memset(sound_requests, 0, sizeof sound_requests);
        BossObjectsMove();
        chooser();
        if (special_active > 0) {
            special_routines[special_kind]();
            ++special_counter;
        }
        SpecialObjectsMove();
    }
    // Steps until action frame `f` has been stepped (the frames before it included).
    static void StepThrough(void (*chooser)(), int f) {
        while (action_active && action_frame <= f) Step(chooser);
    }
    // Over many seeds the chooser draws exactly what RandInt(9) gives from that seed, enters the
    // action with the length of `lengths` for it and steps its frame 0; every draw turns up.
    static void ExpectChooserDraws(void (*chooser)(), const int (&lengths)[10]) {
        bool seen[10] = {};
        for (uint64_t seed = 1; seed < 200; ++seed) {
            KitSeedRandom(seed);
            const int drawn = RandInt(9);
            KitSeedRandom(seed);
            action_active = 0;
            boss.state = BOSS_FIGHTING;
            chooser();
            ASSERT_EQ(action_type, drawn) << seed;
            EXPECT_EQ(action_length, lengths[drawn]) << drawn;
            EXPECT_EQ(action_frame, 1);
            EXPECT_EQ(action_active, 1);
            seen[drawn] = true;
        }
        for (int t = 0; t < 10; ++t) EXPECT_TRUE(seen[t]) << t;
    }
    static int LiveBossObjects() {
        int n = 0;
        for (const BossObject& o : boss_objects) n += o.alive > 0;
        return n;
    }
    static int LiveEffects(int kind) {
        int n = 0;
        for (const Effect& e : effects) n += e.active == 1 && e.kind == kind;
        return n;
    }
    static int LiveSpecialObjects() {
        int n = 0;
        for (const SpecialObject& o : special_objects) n += o.state > 0;
        return n;
    }
};
