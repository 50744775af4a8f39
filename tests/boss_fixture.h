// A reset world in which a boss's actions are played frame by frame without the framework, so the
// tests see exactly the speeds, poses and objects an action sets. Two ways to play a frame:
// Step runs a chooser with the running special and leaves the boss where the action put it;
// Frame runs one action and carries a boss free of the terrain by its speeds as the physics would.
// (BossTest in boss_support.h is the other boss fixture: the first boss run by the framework.)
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
    // A fighting boss at (x, y) facing left, the heroine at (hx, hy).
    static void Place(double x, double y, double hx, double hy) {
        boss.state = BOSS_FIGHTING;
        boss.x = x;
        boss.y = y;
        boss.facing = 0;
        player.x = hx;
        player.y = hy;
    }
    // A boss of 500 hp and a 50 x 96 body standing at (700, 404), the heroine at (200, 404).
    static void StandOff() {
        Place(700, 404, 200, 404);
        boss.box_w = 50;
        boss.box_h = 96;
        boss.hp = boss.hp_max = 500;
        player.state = PLAYER_NORMAL;
    }
    // An action running under the draw `type` whose next frame is `frame`: the chooser keeps the
    // draw and plays that frame.
    static void Force(int type, int length, int frame = 0) {
        action_active = 1;
        action_length = length;
        action_frame = frame;
        action_type = type;
    }
    // One boss frame in the game's order with the chooser in place of the boss's update: this
    // frame's sounds cleared, the boss objects moved, the chooser, the running special, the
    // special objects moved. The boss itself is moved only by the test.
    static void Step(BossRoutine chooser) {
        BeginFrame();
        chooser();
        if (special_active > 0) {
            special_routines[special_kind]();
            ++special_counter;
        }
        SpecialObjectsMove();
    }
    // Steps until action frame `f` has been stepped (the frames before it included).
    static void StepThrough(BossRoutine chooser, int f) {
        while (action_active && action_frame <= f) Step(chooser);
    }
    // One boss frame: the objects move first, then the action plays; a flying boss (no terrain)
    // then moves by its speed.
    static void Frame(BossRoutine action) {
        BeginFrame();
        action();
        if (boss.ignore_terrain == 1) {
            boss.x += boss.vx;
            boss.y += boss.vy;
        }
    }
    // Plays frames until the next one to play is frame f.
    static void RunTo(BossRoutine action, int f) {
        while (!(action_active == 1 && action_frame == f)) Frame(action);
    }
    // Over many seeds the chooser draws exactly what RandInt(9) gives from that seed, enters the
    // action with the length of `lengths` for it and steps its frame 0; every draw turns up.
    static void ExpectChooserDraws(BossRoutine chooser, const int (&lengths)[10]) {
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

   private:
    // What every frame starts with: only this frame's sounds are seen, the boss objects move.
    static void BeginFrame() {
        std::memset(sound_requests, 0, sizeof sound_requests);
        BossObjectsMove();
    }
};
