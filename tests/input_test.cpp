// Hold counters, the keyboard merge and the guarded button read.
#include <cstring>

#include "input/input.h"
#include "screens/screens.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "test_support.h"

namespace {

// Keeps the whole keyboard in one array that Frame feeds in, so a key set to 1 stays held until
// the test clears it. One Frame is one sample, so the expected hold counts are simply numbers of
// Frame calls.
class InputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetDefaultButtons();
        std::memset(keys, 0, sizeof keys);
    }
    void TearDown() override { KitClearScriptedInput(); }
    void Frame(int pad_bits = 0) {
        // A pad is reported only on frames that carry pad bits; with 0 bits the pad count is 0
        // too.
        KitSetScriptedInput(keys, pad_bits, pad_bits ? 1 : 0);
        SampleInput();
    }
    unsigned char keys[256];
};

TEST_F(InputTest, HeldKeyCountsUpAndReleaseResets) {
    keys[KEY_Z] = 1;
    const int expected[] = {1, 2, 3};
    for (int e : expected) {
        Frame();
        EXPECT_EQ(key_hold[KEY_Z], e);
        EXPECT_EQ(CheckStatePad(button_map.attack), e);
    }
    keys[KEY_Z] = 0;
    Frame();
    EXPECT_EQ(key_hold[KEY_Z], 0);
    EXPECT_EQ(CheckStatePad(button_map.attack), 0);
}

TEST_F(InputTest, KeyPressedWhilePadHeldGivesNoFreshPress) {
    const int pad_button1 = 1 << 4;
    Frame(pad_button1);
    Frame(pad_button1);
    Frame(pad_button1);
    keys[KEY_Z] = 1;
    Frame(pad_button1);
    // Bit 4 is index 4, the default attack button. Three frames of pad alone give 3, and Z joining
    // on the fourth continues to 4 instead of starting again at 1.
    EXPECT_EQ(CheckStatePad(button_map.attack), 4);
}

TEST_F(InputTest, TwoRolesOnOneButtonShareTheLargerCount) {
    button_map.jump = button_map.attack;  // both on index 4
    keys[KEY_Z] = 1;
    Frame();
    Frame();
    keys[KEY_C] = 1;
    Frame();
    // Z has been held for three frames and C for one: the larger count, 3, is kept, not the sum,
    // 4.
    EXPECT_EQ(CheckStatePad(button_map.jump), 3);
    EXPECT_EQ(CheckStatePad(button_map.attack), 3);
}

TEST_F(InputTest, KeysFollowTheirRolesButton) {
    button_map.attack = 10;
    keys[KEY_Z] = 1;
    Frame();
    EXPECT_EQ(button_hold[10], 1);
    EXPECT_EQ(button_hold[4], 0);
}

TEST_F(InputTest, IndexAbove15IsRejected) {
    EXPECT_EQ(CheckStatePad(16), -1);
    EXPECT_EQ(CheckStatePad(static_cast<unsigned>(-1)), -1);
    EXPECT_EQ(CheckStatePad(15), 0);
}

TEST_F(InputTest, DefaultsFillButtonsAndPendingChoices) {
    EXPECT_EQ(button_map.down, 0);
    EXPECT_EQ(button_map.left, 1);
    EXPECT_EQ(button_map.right, 2);
    EXPECT_EQ(button_map.up, 3);
    EXPECT_EQ(button_map.attack, 4);
    EXPECT_EQ(button_map.special, 5);
    EXPECT_EQ(button_map.jump, 6);
    EXPECT_EQ(button_map.spare, 7);
    EXPECT_EQ(button_map.pause, 10);
    // The pending order is attack, jump, special, spare, pause, so 6 stands before 5 here.
    const int pending[5] = {4, 6, 5, 7, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pending_map[i], pending[i]);
}

}  // namespace
