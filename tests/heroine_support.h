// A reset world with the heroine in it, driven one frame at a time by scripted keys.
#pragma once

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "audio/audio.h"
#include "contacts/contacts.h"
#include "input/input.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

class HeroineTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetDefaultButtons();
        PlayerNewGame();
    }
    void TearDown() override { KitClearScriptedInput(); }

    // Exactly these keys are down in this frame; sampled as the main loop does, with the
    // frame's sound requests cleared.
    void Keys(std::initializer_list<int> down) {
        unsigned char keys[256] = {};
        for (int k : down) keys[k] = 1;
        KitSetScriptedInput(keys, 0, 0);
        SampleInput();
        std::memset(sound_requests, 0, sizeof sound_requests);
    }
    // One section frame: her update, then her attack update.
    void Frame(std::initializer_list<int> down = {}) {
        Keys(down);
        PlayerUpdate(kHeroineContacts);
        AttackUpdate();
    }
    static void AddSegment(double x1, double y1, double x2, double y2) {
        terrain_segments[terrain_segment_count++] =
            TerrainSegment{x1, y1, x2, y2, std::atan2(y2 - y1, x2 - x1)};
    }
    // Puts her at (x, y) with her shapes placed there and no movement since the last frame.
    static void PlaceAt(double x, double y) {
        player.x = x;
        player.y = y;
        PlayerPlaceShapes();
        terrain_prev_point = StagePoint{x, y};
    }
    // A floor line across the screen at 500 and her standing still on it at x.
    static void StandOnFloor(double x) {
        AddSegment(0, 500, 800, 500);
        PlaceAt(x, 460);
        player.vx = player.vy = 0;
        player.on_ground = 1;
        player.jump_count = 0;
    }
};
