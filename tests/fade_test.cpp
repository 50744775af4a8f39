// The three fades step for step, and skipping the logo and the game-over picture.
#include <algorithm>
#include <cstring>

#include "input/input.h"
#include "effects/fades.h"
#include "main/scenes.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "test_support.h"

namespace {

struct FadeStep {
    int counter;       // fade_counter on entry
    int level_before;  // fade_level on entry
    int level_after;
};

// The ramp of the logo, the game over and the ending at the boundaries of its four stretches.
constexpr FadeStep kRampSteps[] = {
    {0, 77, 0},      {1, 0, 2},       {2, 2, 4},    {127, 252, 254}, {128, 254, 255},
    {277, 255, 255}, {278, 255, 253}, {405, 1, -1}, {406, -1, -1},   {499, -1, -1},
};

using RampRoutine = void (*)();
void Logo() {
    FadeRampTo(SCENE_TITLE, CheckStatePad(button_map.attack) == 1);
}

TEST_F(WorldTest, RampLevelsAtEveryBoundary) {
    const RampRoutine routines[] = {Logo, EndingRamp};
    for (RampRoutine routine : routines) {
        for (const FadeStep& step : kRampSteps) {
            scene = SCENE_LOGO;
            fade_counter = step.counter;
            fade_level = step.level_before;
            routine();
            EXPECT_EQ(fade_level, step.level_after) << "c = " << step.counter;
            EXPECT_EQ(fade_counter, step.counter == 499 ? 0 : step.counter + 1) << "c = " << step.counter;
        }
    }
}

TEST_F(WorldTest, RampRunsFromBlackToBlackInFiveHundredCalls) {
    SetDefaultButtons();
    scene = SCENE_LOGO;
    int peak = 0;
    for (int call = 1; call <= 500; ++call) {
        ASSERT_EQ(scene, SCENE_LOGO) << "call " << call;
        Logo();
        if (call == 128) {
            EXPECT_EQ(fade_level, 254);  // risen by 2 per frame from 0
        }
        if (call == 406) {
            EXPECT_EQ(fade_level, -1);  // fallen back to just below black
        }
        peak = std::max(peak, fade_level);
    }
    EXPECT_EQ(peak, 255);
    EXPECT_EQ(scene, SCENE_TITLE);
    EXPECT_EQ(fade_counter, 0);
}

TEST_F(WorldTest, EndingRampGoesToTheGameResetAndCannotBeSkipped) {
    SetDefaultButtons();
    scene = SCENE_ENDING;
    button_hold[button_map.attack] = 1;  // a fresh press every call
    for (int call = 1; call < 500; ++call) {
        EndingRamp();
        ASSERT_EQ(scene, SCENE_ENDING) << "call " << call;
    }
    EndingRamp();
    EXPECT_EQ(scene, SCENE_RESET_GAME);
    EXPECT_EQ(fade_counter, 0);
}

// FadeOut works on the level in double precision and truncates toward zero.
constexpr FadeStep kFadeOutSteps[] = {
    {0, -40, 255}, {1, 255, 253}, {2, 253, 251}, {127, 3, 1}, {128, 1, 0},
    {129, 0, -1},  {130, -1, -2}, {5, 10, 8},    {5, 2, 0},   {179, -50, 0},
};

TEST_F(WorldTest, FadeOutStepsAndTruncation) {
    for (const FadeStep& step : kFadeOutSteps) {
        fade_counter = step.counter;
        fade_level = step.level_before;
        FadeOut();
        EXPECT_EQ(fade_level, step.level_after) << "c = " << step.counter << ", level " << step.level_before;
        EXPECT_EQ(fade_counter, step.counter == 179 ? 0 : step.counter + 1);
    }
}

TEST_F(WorldTest, FadeOutIsBlackFromItsHundredTwentyNinthCall) {
    for (int call = 1; call <= 180; ++call) {
        FadeOut();
        if (call < 129) {
            EXPECT_GT(fade_level, 0) << "call " << call;
        } else {
            EXPECT_LE(fade_level, 0) << "call " << call;
        }
    }
    EXPECT_EQ(fade_counter, 0);
    EXPECT_EQ(fade_level, 0);
}

// The logo and the game-over picture through their scene handlers, with input sampled as the
// main loop does.
class SkipTest : public HeadlessWorldTest {
   protected:
    void SetUp() override {
        HeadlessWorldTest::SetUp();
        SetDefaultButtons();
        std::memset(keys, 0, sizeof keys);
    }
    void TearDown() override {
        KitClearScriptedInput();
        HeadlessWorldTest::TearDown();
    }
    void Frame(bool z_down) {
        keys[KEY_Z] = z_down ? 1 : 0;
        KitSetScriptedInput(keys, 0, 0);
        SampleInput();
        RunScene();
    }
    unsigned char keys[256];
};

struct SkipCase {
    int scene_from;
    int scene_to;
};
constexpr SkipCase kSkipCases[] = {{SCENE_LOGO, SCENE_TITLE}, {SCENE_GAME_OVER, SCENE_RESET_GAME}};

TEST_F(SkipTest, FreshConfirmSkipsOnTheFirstFrame) {
    for (const SkipCase& c : kSkipCases) {
        scene = c.scene_from;
        fade_counter = 0;
        Frame(false);
        scene = c.scene_from;
        fade_counter = 0;
        Frame(true);
        EXPECT_EQ(scene, c.scene_to);
        EXPECT_EQ(fade_counter, 0);
        Frame(false);  // release
    }
}

TEST_F(SkipTest, FreshConfirmSkipsLaterFrames) {
    const int later[] = {1, 200, 498};
    for (const SkipCase& c : kSkipCases) {
        for (int frames_before : later) {
            scene = c.scene_from;
            fade_counter = 0;
            for (int i = 0; i < frames_before; ++i) Frame(false);
            ASSERT_EQ(scene, c.scene_from);
            Frame(true);
            EXPECT_EQ(scene, c.scene_to) << "after " << frames_before << " frames";
            Frame(false);
        }
    }
}

TEST_F(SkipTest, HeldConfirmNeverSkips) {
    for (const SkipCase& c : kSkipCases) {
        Frame(true);  // already down before the picture appears
        scene = c.scene_from;
        fade_counter = 0;
        for (int call = 1; call < 500; ++call) {
            Frame(true);
            ASSERT_EQ(scene, c.scene_from) << "call " << call;
        }
        Frame(true);
        EXPECT_EQ(scene, c.scene_to);  // only the end of the ramp moves on
        Frame(false);
    }
}

}  // namespace
