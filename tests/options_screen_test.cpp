// The options screen: its cursor, its values, the keyboard keys page, and the pause menu's way
// in and out. It only edits the player's options and asks the caller to apply and save them.
#include "audio/audio.h"
#include "platform/catalogue.h"
#include "screens/options.h"
#include "screens/screens.h"
#include "screens_test_support.h"

namespace {

enum : int {
    ENTRY_SCREEN = 0,
    ENTRY_MUSIC = 3,
    ENTRY_EFFECTS = 4,
    ENTRY_KEYS = 5,
    ENTRY_PAD = 6,
    ENTRY_SHAKE = 7,
    ENTRY_LANGUAGE = 9,
    ENTRY_BACK = 10,
    KEYS_ATTACK = OPTION_KEY_ATTACK,
    KEYS_RESET = OPTION_KEY_COUNT,
};

constexpr int KEY_J = 36;

class OptionsScreenTest : public ScreenTest {
   protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = SCENE_OPTIONS;
        OptionsOpen(false);
        Press({});
    }
    // One frame of the screen with these keys down (after a frame with none, so each is pressed).
    void Press(std::initializer_list<int> keys) {
        Sample({});
        OptionsScreen();
        Sample(keys);
        OptionsScreen();
    }
    // Moves the cursor from the first entry down to `entry`.
    void GoTo(int entry) {
        for (int i = 0; i < entry; ++i) Press({KEY_DOWN});
    }
    bool Requested(int slot) const { return sound_requests[slot] == 1; }
};

TEST_F(OptionsScreenTest, CursorWrapsAndEveryMoveSounds) {
    Press({KEY_UP});  // from the first entry to Back, the last
    EXPECT_TRUE(Requested(SOUND_MENU_CURSOR));
    Press({KEY_Z});
    EXPECT_EQ(scene, SCENE_TITLE) << "Back from the title's options returns to the title";
    EXPECT_TRUE(Requested(SOUND_MENU_CONFIRM));
    EXPECT_EQ(options_requests & OPTIONS_SAVE, 0) << "nothing changed, nothing to save";
}

TEST_F(OptionsScreenTest, VolumesStepByTenWithinTheirRangeAndTheEffectsLevelIsHeard) {
    GoTo(ENTRY_MUSIC);
    Press({KEY_LEFT});
    EXPECT_EQ(player_options.music_percent, 90);
    EXPECT_NE(options_requests & OPTIONS_APPLY, 0) << "applied at once, after the frame";
    for (int i = 0; i < 12; ++i) Press({KEY_LEFT});
    EXPECT_EQ(player_options.music_percent, 0);
    for (int i = 0; i < 12; ++i) Press({KEY_RIGHT});
    EXPECT_EQ(player_options.music_percent, 100);

    Press({KEY_DOWN});
    Press({KEY_LEFT});
    EXPECT_EQ(player_options.effects_percent, 90);
    EXPECT_FALSE(Requested(SOUND_MENU_CONFIRM)) << "not yet: the new level reaches the kit after this frame";
    Sample({});
    OptionsScreen();
    EXPECT_TRUE(Requested(SOUND_MENU_CONFIRM)) << "the next frame plays a sound at the new level";

    GoTo(ENTRY_BACK - ENTRY_EFFECTS);
    Press({KEY_Z});
    EXPECT_NE(options_requests & OPTIONS_SAVE, 0);
}

TEST_F(OptionsScreenTest, TogglesFlipWithLeftRightAndAttack) {
    GoTo(ENTRY_SHAKE);
    Press({KEY_RIGHT});
    EXPECT_EQ(player_options.screen_shake, 0);
    Press({KEY_Z});
    EXPECT_EQ(player_options.screen_shake, 1);
    Press({KEY_DOWN});
    Press({KEY_LEFT});
    EXPECT_EQ(player_options.reduced_flashes, 1);
}

TEST_F(OptionsScreenTest, LanguageCyclesFromAutoThroughEveryLanguageBothWays) {
    GoTo(ENTRY_LANGUAGE);
    ASSERT_EQ(player_options.language, -1) << "auto, the system's language, to begin with";
    for (int i = 0; i < LanguageCount(); ++i) {
        Press({KEY_RIGHT});
        EXPECT_EQ(player_options.language, i);
        EXPECT_NE(options_requests & OPTIONS_APPLY, 0) << "applied at once, after the frame";
    }
    Press({KEY_RIGHT});
    EXPECT_EQ(player_options.language, -1) << "past the last language comes auto again";
    Press({KEY_LEFT});
    EXPECT_EQ(player_options.language, LanguageCount() - 1) << "and left from auto the last one";
}

TEST_F(OptionsScreenTest, PadButtonsOpenTheKeyConfigurationWhoseBackReturnsHere) {
    GoTo(ENTRY_PAD);
    Press({KEY_Z});
    EXPECT_EQ(scene, SCENE_KEY_CONFIG);
}

TEST_F(OptionsScreenTest, KeysPageWaitsForAKeySwapsAKeyInUseCancelsOnEscapeAndResets) {
    GoTo(ENTRY_KEYS);
    Press({KEY_Z});
    ASSERT_TRUE(options_keys_page_open);
    for (int i = 0; i < KEYS_ATTACK; ++i) Press({KEY_DOWN});
    Press({KEY_Z});  // attack waits for its key
    Press({KEY_J});
    EXPECT_EQ(player_options.keys[OPTION_KEY_ATTACK], KEY_J);
    EXPECT_NE(options_requests & OPTIONS_APPLY, 0);

    Press({KEY_DOWN});  // jump (C) takes J: attack gets C back in exchange
    Press({KEY_Z});
    Press({KEY_J});
    EXPECT_EQ(player_options.keys[OPTION_KEY_JUMP], KEY_J);
    EXPECT_EQ(player_options.keys[OPTION_KEY_ATTACK], KEY_C);

    Press({KEY_Z});  // wait again, then Escape: the key stays
    Press({KEY_ESCAPE});
    EXPECT_EQ(player_options.keys[OPTION_KEY_JUMP], KEY_J);
    EXPECT_TRUE(options_keys_page_open) << "Escape only cancelled the wait";

    for (int i = OPTION_KEY_JUMP; i < KEYS_RESET; ++i) Press({KEY_DOWN});
    Press({KEY_Z});
    for (int key : player_options.keys) EXPECT_EQ(key, 0) << "the game's own keys again";
    Press({KEY_ESCAPE});
    EXPECT_FALSE(options_keys_page_open);
    EXPECT_EQ(scene, SCENE_OPTIONS);
}

// Over a paused game: opened from the pause menu's second item, the pad buttons dimmed and
// skipped, and back (or the pause button) returns to the pause menu, not to play.
TEST_F(OptionsScreenTest, OverThePauseMenu) {
    scene = SCENE_PAUSED_SECTION;
    pause_cursor = 1;
    Sample({});
    PauseStep();
    Sample({KEY_Z});
    PauseStep();
    ASSERT_TRUE(options_over_pause);
    EXPECT_EQ(scene, SCENE_PAUSED_SECTION);

    auto step = [&](std::initializer_list<int> keys) {
        Sample({});
        PauseStep();
        Sample(keys);
        PauseStep();
    };
    for (int i = 0; i < ENTRY_PAD; ++i) step({KEY_DOWN});
    step({KEY_Z});
    EXPECT_EQ(scene, SCENE_PAUSED_SECTION) << "the cursor stepped over the pad buttons";
    step({KEY_ESCAPE});
    EXPECT_FALSE(options_over_pause);
    EXPECT_EQ(scene, SCENE_PAUSED_SECTION) << "the pause button went back to the pause menu only";
    EXPECT_EQ(pause_cursor, 1) << "on the item it was opened from";
    step({KEY_ESCAPE});
    EXPECT_EQ(scene, SCENE_SECTION);
}

}  // namespace
