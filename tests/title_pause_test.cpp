// The title menu and the pause step with its menu.
#include <cstring>
#include <string>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "screens/screens.h"
#include "screens_test_support.h"

namespace {

class TitleTest : public ScreenTest {};

struct CursorCase {
    int from;
    int key;
    int to;
};

TEST_F(TitleTest, CursorWrapsAtBothEndsWithTheCursorSound) {
    // The items run from 0 to 5: the first two cases wrap around, the others are plain steps.
    const CursorCase cases[] = {
        {0, KEY_UP, 5}, {5, KEY_DOWN, 0}, {1, KEY_UP, 0}, {0, KEY_DOWN, 1}, {5, KEY_UP, 4}, {3, KEY_DOWN, 4},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
        // Starts each case with no key down, so that its key is a new press whatever the case
        // before held.
        Sample({});
        title_cursor = c.from;
        scene = SCENE_TITLE;
        Sample({c.key});
        TitleMenu();
        EXPECT_EQ(title_cursor, c.to);
        EXPECT_EQ(sound_requests[24], 1);
        EXPECT_EQ(sound_requests[25], 0);
        EXPECT_EQ(scene, SCENE_TITLE);
    }
}

TEST_F(TitleTest, HeldDirectionDoesNotRepeat) {
    scene = SCENE_TITLE;
    Sample({KEY_DOWN});
    TitleMenu();
    // The same key in two samples running is a hold, so the cursor stays where the first press put
    // it and the second frame requests no sound.
    Sample({KEY_DOWN});
    TitleMenu();
    EXPECT_EQ(title_cursor, 1);
    EXPECT_EQ(sound_requests[24], 0);
}

TEST_F(TitleTest, EachItemLeadsToItsSceneAndKeepsTheTimer) {
    const int expected[] = {SCENE_STAGE_LOAD, SCENE_PRACTICE, SCENE_REPLAYS,
                            SCENE_RECORDS,    SCENE_OPTIONS,  SCENE_EXIT};
    for (int item = 0; item < 6; ++item) {
        // Without this empty sample KEY_Z would still be held from the item before and would not
        // confirm.
        Sample({});
        scene = SCENE_TITLE;
        // Any value but zero will do: it shows that no item, the exit included, clears the timer.
        scene_timer = 1234;
        title_cursor = item;
        Sample({KEY_Z});
        TitleMenu();
        EXPECT_EQ(scene, expected[item]);
        EXPECT_EQ(scene_timer, 1234);
        EXPECT_EQ(sound_requests[25], 1);
        EXPECT_EQ(title_cursor, item) << "the title opens on the item chosen last";
    }
}

TEST_F(TitleTest, UpAndAttackInOneFrameConfirmTheNewItem) {
    scene = SCENE_TITLE;
    title_cursor = 0;
    // The move is applied before the confirm: up wraps from 0 to 5, and Z then takes item 5, the
    // exit, instead of item 0, the stage load.
    Sample({KEY_UP, KEY_Z});
    TitleMenu();
    EXPECT_EQ(title_cursor, 5);
    EXPECT_EQ(scene, SCENE_EXIT);
    EXPECT_EQ(sound_requests[24], 1);
    EXPECT_EQ(sound_requests[25], 1);
}

TEST_F(TitleTest, HeldAttackDoesNotConfirm) {
    scene = SCENE_TITLE;
    // The menu does not run on this sample, so it misses the press itself; by the next one Z is
    // merely held.
    Sample({KEY_Z});
    Sample({KEY_Z});
    TitleMenu();
    EXPECT_EQ(scene, SCENE_TITLE);
}

TEST_F(TitleTest, UnrecognisedItemOnlyReports) {
    scene = SCENE_TITLE;
    // One past the last item would be 6, so 7 matches none of them.
    title_cursor = 7;
    Sample({KEY_Z});
    testing::internal::CaptureStderr();
    TitleMenu();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("不明なメニューが選択されました"), std::string::npos);
    EXPECT_EQ(scene, SCENE_TITLE);
}

class PauseTest : public ScreenTest {
   protected:
    // One frame's pause step with these keys down.
    void Step(std::initializer_list<int> keys) {
        Sample(keys);
        PauseStep();
    }
};

TEST_F(PauseTest, PauseAndResumeFromSectionsAndBossFights) {
    const struct {
        int play;
        int paused;
    } cases[] = {{SCENE_SECTION, SCENE_PAUSED_SECTION}, {SCENE_BOSS, SCENE_PAUSED_BOSS}};
    for (const auto& c : cases) {
        // Releases Escape, which the case before left down; otherwise the next step would be a
        // hold and would not pause.
        Step({});
        scene = c.play;
        Step({KEY_ESCAPE});
        EXPECT_EQ(scene, c.paused);
        EXPECT_EQ(pause_capture_held, 1);
        Step({});
        EXPECT_EQ(scene, c.paused) << "nothing happens without a press";
        Step({KEY_ESCAPE});
        EXPECT_EQ(scene, c.play);
    }
}

TEST_F(PauseTest, HeldPauseButtonDoesNotToggle) {
    scene = SCENE_SECTION;
    Step({KEY_ESCAPE});
    // If a held button counted as a press in each frame, this step would resume the section.
    Step({KEY_ESCAPE});
    EXPECT_EQ(scene, SCENE_PAUSED_SECTION);
}

TEST_F(PauseTest, OtherScenesIgnoreThePauseButton) {
    for (int s : {SCENE_TITLE, SCENE_SECTION_CLEAR, SCENE_BOSS_START, SCENE_STAGE_CLEAR, SCENE_ENDING}) {
        Step({});
        scene = s;
        Step({KEY_ESCAPE});
        EXPECT_EQ(scene, s);
        // A pause that takes effect leaves this at 1, so 0 shows that the button did nothing here.
        EXPECT_EQ(pause_capture_held, 0);
    }
}

TEST_F(PauseTest, ResumeItemReturnsToThePausedPlay) {
    for (int paused : {SCENE_PAUSED_SECTION, SCENE_PAUSED_BOSS}) {
        Step({});
        scene = paused;
        pause_cursor = 0;
        Step({KEY_Z});
        // The menu item is the same for both; the paused scene alone decides which play is
        // resumed.
        EXPECT_EQ(scene, paused == SCENE_PAUSED_SECTION ? SCENE_SECTION : SCENE_BOSS);
        EXPECT_EQ(pause_cursor, 0);
    }
}

TEST_F(PauseTest, TitleItemResetsTheGameAndClearsTheSpecialBlock) {
    scene = SCENE_PAUSED_BOSS;
    music_state = MUSIC_PLAYING;
    special_active = 1;
    special_kind = 2;
    special_counter = 40;
    special_duration = 90;
    // Fills one entry with set bits, so that the comparison below can tell a cleared entry from
    // one that was already zero.
    std::memset(&special_objects[247], 0xFF, sizeof special_objects[247]);
    scene_timer = 321;
    Step({KEY_DOWN});
    // Separates the two presses of down. Held across both steps, the key would move the cursor
    // only to 1, and Z would miss item 2, the way to the title.
    Step({});
    Step({KEY_DOWN});
    Step({KEY_Z});
    EXPECT_EQ(scene, SCENE_RESET_GAME);
    EXPECT_EQ(music_state, MUSIC_IDLE);
    EXPECT_EQ(special_active, 0);
    EXPECT_EQ(special_kind, 0);
    EXPECT_EQ(special_counter, 0);
    EXPECT_EQ(special_duration, 0);
    const SpecialObject zero{};
    EXPECT_EQ(std::memcmp(&special_objects[247], &zero, sizeof zero), 0);
    // This item keeps the timer, while the quit item sets it to 0.
    EXPECT_EQ(scene_timer, 321);
    EXPECT_EQ(pause_cursor, 0);
}

TEST_F(PauseTest, QuitItemEndsTheProgramAfterItsTimer) {
    scene = SCENE_PAUSED_SECTION;
    scene_timer = 4000;
    Step({KEY_UP});
    EXPECT_EQ(pause_cursor, 3) << "up on the first item selects the last";
    // No empty step is needed before this one: Z was not down in the last sample, so it is a new
    // press.
    Step({KEY_Z});
    EXPECT_EQ(scene, SCENE_EXIT);
    // The pause menu's quit clears the timer, whereas the exit item of the title menu leaves it as
    // it was.
    EXPECT_EQ(scene_timer, 0);
    EXPECT_EQ(pause_cursor, 0);
}

TEST_F(PauseTest, PauseButtonWinsOverTheMenuInTheSameFrame) {
    scene = SCENE_PAUSED_SECTION;
    pause_cursor = 2;
    Step({KEY_Z, KEY_ESCAPE});
    EXPECT_EQ(scene, SCENE_SECTION);
    // The pause button decides the scene, yet the confirm still puts the cursor back from 2 to 0.
    // With the pause button alone the cursor would stay, as the next test shows.
    EXPECT_EQ(pause_cursor, 0);
}

TEST_F(PauseTest, MenuReopensOnTheItemLeftByThePauseButton) {
    scene = SCENE_SECTION;
    Step({KEY_ESCAPE});
    Step({});
    // Three separate presses take the cursor from 0 to 3, with an empty step after each so that
    // the next one counts.
    Step({KEY_DOWN});
    Step({});
    Step({KEY_DOWN});
    Step({});
    Step({KEY_DOWN});
    EXPECT_EQ(pause_cursor, 3);
    Step({});
    Step({KEY_ESCAPE});
    ASSERT_EQ(scene, SCENE_SECTION);
    Step({});
    Step({KEY_ESCAPE});
    ASSERT_EQ(scene, SCENE_PAUSED_SECTION);
    EXPECT_EQ(pause_cursor, 3);
    Step({});
    Step({KEY_DOWN});
    EXPECT_EQ(pause_cursor, 0) << "down on the last item selects the first";
}

TEST_F(PauseTest, UnrecognisedItemReportsAndReturnsToTheFirst) {
    scene = SCENE_PAUSED_BOSS;
    pause_cursor = 5;
    // Sample and PauseStep are called one by one here, not through Step, so that the capture
    // covers the pause step alone.
    Sample({KEY_Z});
    testing::internal::CaptureStderr();
    PauseStep();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("不明なメニューが選択されました"), std::string::npos);
    EXPECT_EQ(scene, SCENE_PAUSED_BOSS);
    EXPECT_EQ(pause_cursor, 0);
}

}  // namespace
