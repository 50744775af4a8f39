// Drawing the boss, its HP bar, its spirits and its chains with hand-made one-colour pictures.
#include "bosses/boss_cast.h"
#include "bosses/boss_steps.h"
#include "effects/effects.h"
#include "kit_gfx_support.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

// Checks the boss drawing routines by reading single pixels back from the screen. The fixture
// loads solid-colour pictures into the global image handles and sets up a boss; each test then
// sets a few fields, draws, and compares pixels inside and just outside the expected shape. Each
// animation frame has its own colour, so one pixel tells which frame was drawn.
constexpr uint32_t kFrameColours[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00,
                                       0xFF00FFFF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF808080};

class BossDrawTest : public KitGfxTest {
   protected:
    // No test here sets boss.x or boss.y: the expected pixels rest on this setup leaving the boss
    // at (700, 404).
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        for (int i = 0; i < 4; ++i) {
            boss_idle_frames[i] = Solid("idle" + std::to_string(i) + ".png", 16, 16, kFrameColours[i]);
        }
        for (int i = 0; i < 8; ++i) {
            boss_object_frames[i] = Solid("spirit" + std::to_string(i) + ".png", 8, 8, kFrameColours[i]);
        }
        boss_object_images[2] = Solid("link.png", 10, 10, 0xFF00FF00);
        boss_hp_bar_image = Solid("bar.png", 4, 13, 0xFFFF0000);
        // With no picture for the back, frame, portrait and name, only the red slices can colour
        // the pixels that the bar test reads.
        boss_hp_back_image = boss_hp_frame_image = boss_portrait_image = boss_name_image = -1;
        BossSetup1();
    }
    // The handles are globals that outlive the fixture, so they are cleared before the base class
    // shuts down, lest a later test draw with a stale one.
    void TearDown() override {
        for (int& h : boss_idle_frames) h = -1;
        for (int& h : boss_object_frames) h = -1;
        boss_object_images[2] = boss_hp_bar_image = -1;
        KitGfxTest::TearDown();
    }
};

TEST_F(BossDrawTest, HpBarShowsOneSliceForEveryHitPointLeft) {
    struct Case {
        int hp;
        int last_red;    // last column filled, -1 for none
        int first_dark;  // first column left empty
    } cases[] = {{500, 715, 716}, {250, 624, 626}, {0, -1, 535}, {-5, -1, 535}};
    // Half the hit points fill about half of the columns 535 to 715; column 625, on the edge, is
    // left unchecked. Negative hp must look the same as zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        FillScreen(0x000000);
        boss.hp = c.hp;
        BossDrawHpBar();
        if (c.last_red >= 0) {
            EXPECT_TRUE(ColourNear(KitReadPixel(535, 573), 0xFF0000));
            EXPECT_TRUE(ColourNear(KitReadPixel(c.last_red, 573), 0xFF0000));
        }
        EXPECT_TRUE(ColourNear(KitReadPixel(c.first_dark, 573), 0x000000));
        EXPECT_TRUE(ColourNear(KitReadPixel(600, 565), 0x000000));  // rows 567 to 579 only
        EXPECT_TRUE(ColourNear(KitReadPixel(600, 581), 0x000000));
    }
}

TEST_F(BossDrawTest, StandingPoseShowsItsFrameAtTheShiftedCentreAndNothingWhenDying) {
    boss.anim_counter = 15;  // frame 3 - 15 / 10 = 2
    boss.draw_dy = -20;
    shake_x = 3;
    BossDraw();
    // x is 700 + 3 of shake, y is 404 - 20 of lift. The picture is 16 pixels high, so row 404 lies
    // below it.
    EXPECT_TRUE(ColourNear(KitReadPixel(703, 384), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(703, 404), 0x000000));  // lifted 20 pixels
    FillScreen(0x000000);
    boss.anim_counter = 39;  // frame 0
    BossDraw();
    EXPECT_TRUE(ColourNear(KitReadPixel(703, 384), 0xFF0000));
    // Without this fill the red of the previous pose would still be on screen and fail the black
    // check.
    FillScreen(0x000000);
    boss.state = BOSS_DYING;
    BossDraw();
    EXPECT_TRUE(ColourNear(KitReadPixel(703, 384), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(600, 573), 0x000000));  // no bar either
    shake_x = 0;
}

TEST_F(BossDrawTest, SpiritsAreDrawnAdditivelyByAgeAndOnlyInStateOne) {
    SpecialObject& spirit = special_objects[0];
    spirit.state = 1;
    spirit.sprite = 2;
    spirit.age = 52;  // frame (52 mod 40) / 5 = 2: blue
    spirit.blend = 1;
    spirit.alpha = 128;
    spirit.scale = 1;
    spirit.x = 100;
    spirit.y = 100;
    SpecialObject& hidden = special_objects[1];
    hidden = spirit;
    hidden.state = 2;
    hidden.x = 200;
    FillScreen(0x000000);
    SpecialObjectsDraw();
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 100), 0x000080, 4));
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 100), 0x000000));
    // The blending is put back: a plain draw afterwards is at full strength.
    GfxDraw(300, 300, boss_object_frames[0], DRAW_OPAQUE);
    EXPECT_TRUE(ColourNear(KitReadPixel(302, 302), 0xFF0000));
}

TEST_F(BossDrawTest, ChainDrawsOneLinkForEveryFiftyPixels) {
    BossObject& chain = boss_objects[0];
    chain.alive = 1;
    chain.sprite = 2;
    chain.x = 100;
    chain.y = 200;
    chain.length = 120;  // two whole links
    FillScreen(0x000000);
    BossObjectsDraw();
    // Link centres lie at x + 25 and then every 50 pixels: 125 and 175. A third would be at 225,
    // but 120 / 50 leaves only a remainder of 20.
    EXPECT_TRUE(ColourNear(KitReadPixel(125, 200), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(175, 200), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(225, 200), 0x000000));
}

}  // namespace
