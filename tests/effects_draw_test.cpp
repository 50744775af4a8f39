// Drawing the effects: the pass order, the blends, the rectangles with the shake, and the slash
// sheet frames, on a headless screen with made-up pictures.
#include "bosses/bosses.h"
#include "effects/effects.h"
#include "effects/effects_internal.h"
#include "kit_gfx_support.h"
#include "main/effect_inputs.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Each test places effects by hand, sets their fields, calls DrawAll and reads back single pixels.
// EffectsUpdate is not run here, so ages, positions and blends stay exactly as a test sets them.
class EffectsDrawTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        // The colour constants carry no alpha, so the top byte is set here to make the pictures
        // opaque.
        red = Solid("r.png", 20, 20, 0xFF000000 | kRed);
        green = Solid("g.png", 20, 20, 0xFF000000 | kGreen);
        blue = Solid("b.png", 20, 20, 0xFF000000 | kBlue);
        white = Solid("w.png", 20, 20, 0xFF000000 | kWhite);
        // The frame tables are globals that some tests overwrite with the solid pictures, so they
        // are kept here and put back in TearDown.
        saved_slashes = slash_frames;
        for (int i = 0; i < 4; ++i) saved_boss[i] = boss_effect_frames[i];
    }
    void TearDown() override {
        slash_frames = saved_slashes;
        for (int i = 0; i < 4; ++i) boss_effect_frames[i] = saved_boss[i];
        KitGfxTest::TearDown();
    }
    // An unblended plain picture in the next slot.
    Effect& Put(int kind, int picture, double x, double y) {
        // Takes the first free slot of the pool emptied in SetUp, so the first Put of a test is
        // effects[0], the second effects[1], and so on. The result is not checked for null, so the
        // pool must have room.
        Effect* e = EffectSpawn(kind, picture, x, y, 0);
        e->blend = 0;
        return *e;
    }
    // Repaints the whole screen first, so a test can draw several times and see only the latest
    // state. On the default black, a reading of 0 means that nothing was drawn there.
    void DrawAll(uint32_t background = 0) {
        FillScreen(background);
        EffectsDrawAllPasses(EffectDrawSourcesNow());
    }
    int red = -1, green = -1, blue = -1, white = -1;
    std::array<FrameHandles, ATTACK_KIND_COUNT> saved_slashes{};
    int saved_boss[4] = {};
};

TEST_F(EffectsDrawTest, HeroineSlashesDrawOverEnemyEffectsAndUnderTheBosses) {
    // Each pair is placed so that slot order alone would give the other answer.
    Put(EFFECT_SLASH, green, 100, 100);
    Put(EFFECT_HIT_SPARK, red, 100, 100);
    // Here the order is reversed: the boss slash has the earlier slot, yet must cover the
    // heroine's slash. The same goes for the pillar at 300.
    Put(EFFECT_BOSS_SLASH, blue, 200, 100);
    Put(EFFECT_SLASH, green, 200, 100);
    Put(EFFECT_PILLAR, white, 300, 100);
    Put(EFFECT_SLASH, green, 300, 100);
    Put(EFFECT_SLASH, green, 400, 100);
    Put(EFFECT_BOSS_HIT_SPARK, red, 400, 100);
    Put(EFFECT_SLASH, green, 500, 100);
    Put(EFFECT_BURST, red, 500, 100);
    // The ten Puts filled slots 0 to 9, so this copies the red burst into the next one. Moved to x
    // 600 and made blue, it would show on the black if the active flag were ignored.
    effects[10] = effects[9];
    effects[10].active = 0;  // a free slot is not drawn
    effects[10].picture = blue;
    effects[10].x = 600;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 100), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 100), kBlue));
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 100), kWhite));
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 100), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(500, 100), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(600, 100), 0));
}

TEST_F(EffectsDrawTest, AdditiveAndAlphaBlendsThenPlainAgain) {
    Effect& add = Put(EFFECT_BURST, red, 100, 100);
    add.blend = EFFECT_BLEND_ADD;
    add.blend_level = 128;
    Effect& alpha = Put(EFFECT_BURST, blue, 200, 100);
    alpha.blend = EFFECT_BLEND_ALPHA;
    alpha.blend_level = 128;
    DrawAll(0x646464);
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 100), 0xE46464, 4));  // 100 + 255 * 128 / 255
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 100), 0x3232B1, 4));  // half way to blue
    // Blending is off again after the pass: a plain draw covers.
    GfxDraw(300, 300, green, DRAW_TRANSPARENT);
    EXPECT_TRUE(ColourNear(KitReadPixel(305, 305), kGreen));
}

// The panel moves from x 400-440, y 300-320 to x 403-443, y 298-318, and the box from x 100-110, y
// 400-500 to x 103-113, y 398-498. Each pixel read lies inside just one of the two positions, so
// an unshaken draw would fail.
TEST_F(EffectsDrawTest, RectanglesFollowTheShake) {
    shake_x = 3;
    shake_y = -2;
    Effect& panel = Put(EFFECT_STAGE_TITLE, red, 400, 300);
    panel.draw_type = DRAW_RECT;
    panel.width = 40;
    panel.height = 20;
    Effect& box = Put(EFFECT_PILLAR, green, 0, 0);
    box.draw_type = DRAW_BOX;
    box.rect_left = 100;
    box.rect_top = 400;
    box.rect_right = 110;
    box.rect_bottom = 500;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(404, 299), kRed));
    EXPECT_TRUE(ColourNear(KitReadPixel(441, 316), kRed));
    EXPECT_TRUE(ColourNear(KitReadPixel(401, 305), 0));  // left of the shaken edge
    EXPECT_TRUE(ColourNear(KitReadPixel(441, 319), 0));  // below the shaken bottom
    EXPECT_TRUE(ColourNear(KitReadPixel(104, 399), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(101, 450), 0));
}

TEST_F(EffectsDrawTest, SlashShowsTheFrameOfItsAge) {
    // The effect's picture field, 2 here, picks this row of the table and is not itself a picture
    // handle.
    slash_frames[2] = {red, green, blue, white, -1, -1};
    Effect& slash = Put(EFFECT_SLASH, 2, 300, 300);
    slash.draw_type = DRAW_SLASH;
    slash.lifetime = 17;
    const struct {
        int age;
        uint32_t colour;
    } cases[] = {{0, kWhite}, {5, kBlue}, {9, kGreen}, {15, kRed}, {16, kWhite}, {17, kRed}};
    for (const auto& c : cases) {
        slash.age = c.age;
        DrawAll();
        EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), c.colour)) << c.age;
    }
    // The spin sheet's six frames run backwards, three frames each.
    slash_frames[ATTACK_SPINNING_SLASH] = {red, red, red, red, green, blue};
    slash.draw_type = DRAW_SPIN;
    slash.age = 0;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), kBlue));
    slash.age = 3;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), kGreen));
    // Six frames of three ages make a cycle of 18, so the sheet starts again at its last frame.
    slash.age = 18;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), kBlue));
}

TEST_F(EffectsDrawTest, BossSlashUsesTheBossSpriteOffset) {
    boss_effect_frames[0] = red;
    // The boss slash starts on frame 3 and has reached frame 0 by age 15.
    boss_effect_frames[3] = green;
    boss.draw_dx = 50;
    boss.draw_dy = -30;
    Effect& slash = Put(EFFECT_BOSS_SLASH, 0, 300, 300);
    slash.draw_type = DRAW_BOSS_SLASH;
    DrawAll();
    // The sprite offset moves the picture from (300, 300) to (300 + 50, 270), leaving its own
    // position black.
    EXPECT_TRUE(ColourNear(KitReadPixel(350, 270), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), 0));
    slash.age = 15;
    DrawAll();
    EXPECT_TRUE(ColourNear(KitReadPixel(350, 270), kRed));
}

// Reduced flashes: a light flash every five frames for two seconds. At most three begin in any
// second and each is drawn at a third of the full level; with full flashes every one shows at
// its own level. Play is untouched: the effects live and age as ever.
TEST_F(EffectsDrawTest, ReducedFlashesAreSoftAndAtMostThreeASecond) {
    for (int reduced : {0, 1}) {
        SCOPED_TRACE(reduced);
        WorldReset();
        draw_settings.reduced_flashes = reduced;
        std::vector<int> began;  // frames where the screen turned brighter than the frame before
        int brightest = 0;
        int before = 0;
        int live_flashes = 0;
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 5 == 0) {
                Effect* e = EffectSpawn(EFFECT_LIGHT, white, 400, 300, 200);
                ASSERT_NE(e, nullptr);
                e->lifetime = 3;
            }
            // Each flash lives three frames, then its slot is free for the next one.
            for (Effect& e : effects) {
                if (e.active == 1 && ++e.age > 3) e = Effect{};
            }
            DrawAll();
            const int now = static_cast<int>(KitReadPixel(400, 300) & 255);
            if (now > before) began.push_back(frame);
            brightest = std::max(brightest, now);
            before = now;
            for (const Effect& e : effects) live_flashes += e.active == 1 ? 1 : 0;
        }
        EXPECT_EQ(live_flashes, 24 * 3) << "the effects themselves are the same either way";
        if (reduced == 0) {
            EXPECT_EQ(began.size(), 24u);
            EXPECT_GE(brightest, 190);
            continue;
        }
        EXPECT_LE(brightest, 86);
        EXPECT_GT(brightest, 0);
        for (size_t i = 3; i < began.size(); ++i)
            EXPECT_GE(began[i] - began[i - 3], 60)
                << "four flashes within a second, from frame " << began[i - 3];
    }
    draw_settings = DrawSettings{};
}

}  // namespace
