// The key configuration screen: assigning pad buttons, reset and back.
#include "screens/screens.h"
#include "screens_test_support.h"

namespace {

// Runs the key configuration screen one frame at a time and checks two sets of buttons against
// each other: pending_map, which the role items edit, and button_map, the live one. Slots 0 to 2
// of pending_map are attack, jump and special, and the cursor uses the same numbers, followed by 3
// for reset and 4 for back. Choices reach button_map through back, while reset writes both sets at
// once.
class KeyConfigTest : public ScreenTest {
   protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = SCENE_KEY_CONFIG;
    }
    // Input is sampled first, so the screen sees this frame's keys. With the default pad_count a
    // pad is connected but idle; tests without a pad must pass 0.
    void Frame(std::initializer_list<int> keys, int pad_bits = 0, int pad_count = 1) {
        Sample(keys, pad_bits, pad_count);
        KeyConfigScreen();
    }
};

TEST_F(KeyConfigTest, HeldPadButtonAssignsTheHighestIndexToTheItemsRole) {
    for (int item = 0; item < 3; ++item) {
        SetDefaultButtons();
        config_cursor = item;
        // Buttons 8 and 11 are down together and 11 wins, whichever item the cursor is on.
        Frame({}, PadBit(8) | PadBit(11));
        EXPECT_EQ(pending_map[item], 11);
        EXPECT_EQ(scene, SCENE_KEY_CONFIG);
    }
    EXPECT_EQ(button_map.attack, 4) << "nothing is written before back";
}

TEST_F(KeyConfigTest, AssignsOnEveryFrameTheButtonIsHeld) {
    config_cursor = 1;
    Frame({}, PadBit(9));
    Frame({}, PadBit(9));
    EXPECT_EQ(pending_map[1], 9);
    // Going from 9 straight to 12, with no released frame between, still assigns; letting go
    // afterwards keeps 12.
    Frame({}, PadBit(12));
    EXPECT_EQ(pending_map[1], 12);
    Frame({}, 0);
    EXPECT_EQ(pending_map[1], 12);
}

TEST_F(KeyConfigTest, MovingOntoAnItemWhileHoldingAssignsInThatFrame) {
    config_cursor = 3;
    Frame({}, PadBit(9));
    // The cursor goes from 3 to 2 before the held button is looked at, so one call both moves and
    // stores 9 in slot 2.
    Frame({KEY_UP}, PadBit(9));
    EXPECT_EQ(config_cursor, 2);
    EXPECT_EQ(pending_map[2], 9);
}

TEST_F(KeyConfigTest, KeyboardKeyFeedsItsRolesButton) {
    config_cursor = 0;
    // X arrives as button 5, special's default, and the item under the cursor takes it, so attack
    // gets a number that belongs to another role.
    Frame({KEY_X}, 0, 1);
    EXPECT_EQ(pending_map[0], 5);
}

TEST_F(KeyConfigTest, WithoutAPadTheRoleItemsDoNothing) {
    for (int item = 0; item < 3; ++item) {
        config_cursor = item;
        Frame({KEY_X, KEY_LSHIFT, KEY_ESCAPE}, 0, 0);
        EXPECT_EQ(pending_map[item], item == 0 ? 4 : item == 1 ? 6 : 5);
    }
}

TEST_F(KeyConfigTest, CursorWrapsWithoutSound) {
    config_cursor = 0;
    Frame({KEY_UP}, 0, 0);
    EXPECT_EQ(config_cursor, 4);
    Frame({}, 0, 0);
    Frame({KEY_DOWN}, 0, 0);
    EXPECT_EQ(config_cursor, 0);
    for (int s : world.audio.sound_requests) EXPECT_EQ(s, 0);
}

TEST_F(KeyConfigTest, ResetRestoresTheDefaultsAtOnce) {
    pending_map[0] = 9;
    pending_map[2] = 12;
    // Set in the live map, not the pending one, to show that reset reaches button_map without
    // going through back.
    button_map.jump = 13;
    config_cursor = 3;
    Frame({KEY_Z}, 0, 0);
    EXPECT_EQ(pending_map[0], 4);
    EXPECT_EQ(pending_map[1], 6);
    EXPECT_EQ(pending_map[2], 5);
    EXPECT_EQ(button_map.jump, 6);
    EXPECT_EQ(scene, SCENE_KEY_CONFIG);
}

TEST_F(KeyConfigTest, BackLeavesOnAnyMergedButtonKeyButNotOnDirections) {
    const struct {
        int key;
        bool leaves;
    } cases[] = {
        {KEY_Z, true},      {KEY_X, true},     {KEY_C, true},      {KEY_LSHIFT, true},
        {KEY_ESCAPE, true}, {KEY_LEFT, false}, {KEY_RIGHT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        ForgetPlayerChoices();  // the last case's choice became the player's own
        SetDefaultButtons();
        scene = SCENE_KEY_CONFIG;
        config_cursor = 4;
        // Differs from the live default of 4, so button_map.attack tells whether back wrote the
        // map: 8 if it did, 4 if not.
        pending_map[0] = 8;
        // An empty frame releases the previous case's key, so the next one counts as a new press.
        Frame({}, 0, 0);
        Frame({c.key}, 0, 0);
        EXPECT_EQ(scene, c.leaves ? SCENE_OPTIONS : SCENE_KEY_CONFIG);
        EXPECT_EQ(button_map.attack, c.leaves ? 8 : 4);
    }
}

TEST_F(KeyConfigTest, BackOnAPadButtonWritesEveryPendingRole) {
    config_cursor = 4;
    pending_map[0] = 8;
    pending_map[1] = 15;
    pending_map[2] = 4;
    Frame({}, 0);
    // Button 13 only triggers back; it is not stored in any role.
    Frame({}, PadBit(13));
    EXPECT_EQ(scene, SCENE_OPTIONS);  // the options screen it was opened from
    EXPECT_EQ(button_map.attack, 8);
    EXPECT_EQ(button_map.jump, 15);
    EXPECT_EQ(button_map.special, 4);
    // Spare and pause have no pending slot, so they keep 7 and 10.
    EXPECT_EQ(button_map.spare, 7);
    EXPECT_EQ(button_map.pause, 10);
    // The choice is the player's own now: the next game reset keeps it, the options keep it.
    SetDefaultButtons();
    EXPECT_EQ(button_map.attack, 8);
    EXPECT_EQ(button_map.jump, 15);
    EXPECT_EQ(button_map.special, 4);
    EXPECT_EQ(player_options.pad_attack, 8);
    EXPECT_EQ(player_options.pad_jump, 15);
    EXPECT_EQ(player_options.pad_special, 4);
}

TEST_F(KeyConfigTest, ResetRestoresTheGamesOwnButtonsNotThePlayersLastChoice) {
    SetPlayerPadButtons(PadButtons{9, 11, 12});
    SetDefaultButtons();
    // The player's 9 has replaced the default 4 here, so the reset below must get past that choice
    // to reach 4, 6 and 5.
    ASSERT_EQ(button_map.attack, 9);
    config_cursor = 3;
    Frame({KEY_Z}, 0, 0);
    EXPECT_EQ(button_map.attack, 4);
    EXPECT_EQ(button_map.jump, 6);
    EXPECT_EQ(button_map.special, 5);
    EXPECT_EQ(pending_map[0], 4);
    EXPECT_EQ(pending_map[1], 6);
    EXPECT_EQ(pending_map[2], 5);
}

TEST_F(KeyConfigTest, HeldButtonDoesNotLeave) {
    config_cursor = 4;
    Frame({KEY_Z}, 0, 0);
    // The first press has already left the screen; the scene is put back by hand so that the
    // second frame tests Z merely being held.
    scene = SCENE_KEY_CONFIG;
    Frame({KEY_Z}, 0, 0);
    EXPECT_EQ(scene, SCENE_KEY_CONFIG);
}

TEST_F(KeyConfigTest, AfterMovingAttackZStillAttacksAndTheOldButtonNoLonger) {
    config_cursor = 0;
    Frame({}, PadBit(9));
    config_cursor = 4;
    // Button 9 is let go before 13 is pressed, making 13 a fresh press that writes the pending 9
    // to the live map.
    Frame({}, 0);
    Frame({}, PadBit(13));
    ASSERT_EQ(button_map.attack, 9);

    // The keyboard's attack key follows the role to button 9, whereas pad button 4 no longer
    // counts as attack.
    Sample({KEY_Z});
    EXPECT_EQ(CheckStatePad(button_map.attack), 1);
    Sample({});
    Sample({}, PadBit(4), 1);
    EXPECT_EQ(CheckStatePad(button_map.attack), 0);
    Sample({}, PadBit(9), 1);
    EXPECT_EQ(CheckStatePad(button_map.attack), 1);
}

}  // namespace
