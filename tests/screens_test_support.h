// A reset world with the default buttons, driven one input sample at a time.
#pragma once

#include <cstring>
#include <initializer_list>

#include "input/input.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "screens/options.h"
#include "test_support.h"

constexpr int PadBit(int button_index) {
    return 1 << button_index;
}

class ScreenTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        ForgetPlayerChoices();
        SetDefaultButtons();
    }
    void TearDown() override {
        KitClearScriptedInput();
        ForgetPlayerChoices();
    }
    // The player's settings live outside the world: every test starts from the game's own.
    static void ForgetPlayerChoices() {
        SetPlayerPadButtons(kFactoryPadButtons);
        player_options = PlayerOptions{};
        options_requests = 0;
        options_over_pause = false;
        options_keys_page_open = false;
    }

    // One input sample with exactly these keys down (and these pad inputs, pad connected when
    // pad_count is 1), then the frame's sound requests cleared as the main loop does.
    void Sample(std::initializer_list<int> keys_down, int pad_bits = 0, int pad_count = 0) {
        unsigned char keys[256];
        std::memset(keys, 0, sizeof keys);
        for (int k : keys_down) keys[k] = 1;
        KitSetScriptedInput(keys, pad_bits, pad_count);
        SampleInput();
        std::memset(world.audio.sound_requests, 0, sizeof world.audio.sound_requests);
    }
};
