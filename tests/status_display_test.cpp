// The status display on a headless screen with made-up pictures: the hit-point bar's slices,
// the lives digit, the counters of a section and their absence in the boss fight.
#include <cstdint>

#include "kit_gfx_support.h"
#include "player/player.h"
#include "stage/stage.h"

namespace {

constexpr uint32_t kBar = 0xFF0000;
constexpr uint32_t kBox = 0x000080;
constexpr int kBarRow = 573;

uint32_t DigitColour(int set, int d) {
    return static_cast<uint32_t>((30 + 20 * d) << 16 | (50 + 70 * set) << 8 | 10);
}

class StatusDisplayTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        PlayerNewGame();
        status_images = StatusImages{-1, -1, -1, -1, -1, -1, {}, {}};
        status_images.hp_bar = Solid("bar.png", 4, 4, 0xFF000000u | kBar);
        status_images.counter_box = Solid("box.png", 200, 100, 0xFF000000u | kBox);
        for (int d = 0; d < 10; ++d) {
            const std::string n = std::to_string(d);
            hit_digit_images[d] = Solid("hit" + n + ".png", 10, 10, 0xFF000000u | DigitColour(0, d));
            status_images.remaining_digits[d] =
                Solid("miss" + n + ".png", 10, 10, 0xFF000000u | DigitColour(1, d));
            status_images.lives_digits[d] =
                Solid("life" + n + ".png", 10, 10, 0xFF000000u | DigitColour(2, d));
        }
        stage_title_image = -1;
    }
    void Draw() {
        FillScreen(0x000000);
        StatusDraw();
    }
    static bool BarAt(int x) { return ColourNear(KitReadPixel(x, kBarRow), kBar); }
    // The digit drawn with its top-left corner at (x, y), read inside it.
    static void ExpectDigit(int set, int x, int y, int d) {
        EXPECT_TRUE(ColourNear(KitReadPixel(x + 5, y + 5), DigitColour(set, d))) << "at " << x << "," << y;
    }
    static void ExpectCounters(int defeated, int remaining) {
        ExpectDigit(0, 345, 0, defeated / 100);
        ExpectDigit(0, 400, 0, defeated / 10 % 10);
        ExpectDigit(0, 455, 0, defeated % 10);
        ExpectDigit(1, 420, 60, remaining / 100);
        ExpectDigit(1, 440, 60, remaining / 10 % 10);
        ExpectDigit(1, 460, 60, remaining % 10);
    }
};

// One slice per hit point, 181 / hp_max pixels wide each, from x 75.
TEST_F(StatusDisplayTest, BarSlices) {
    struct Case {
        int hp;
        int last_covered;  // -1: no slice at all
        int first_clear;
    };
    const Case cases[] = {
        {120, 255, 257},  // 120 slices of 1.508: 75 to 256
        {60, 164, 166},   // half: 75 to 165.5
        {1, 75, 77},      // one slice of about 1.5 pixels
        {0, -1, 75},     {-7, -1, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        player.hp = c.hp;
        Draw();
        EXPECT_FALSE(BarAt(74));
        // The slices tile the bar without gaps.
        for (int x = 75; x <= c.last_covered; ++x) ASSERT_TRUE(BarAt(x)) << x;
        EXPECT_FALSE(BarAt(c.first_clear));
        EXPECT_FALSE(BarAt(75 + 40 + 181));
        // The bar runs from y 567 to 580.
        EXPECT_TRUE(c.last_covered < 0 || ColourNear(KitReadPixel(75, 567), kBar));
        EXPECT_FALSE(ColourNear(KitReadPixel(75, 581), kBar));
    }
    // A larger maximum makes thinner slices: 120 of 240 fill half the bar.
    player.hp_max = 240;
    player.hp = 120;
    Draw();
    EXPECT_TRUE(BarAt(164));
    EXPECT_FALSE(BarAt(167));
}

TEST_F(StatusDisplayTest, CountersDuringASection) {
    section_no = 1;
    player.section_score = 47;
    section_spawn_count = 305;
    Draw();
    EXPECT_TRUE(ColourNear(KitReadPixel(335, 50), kBox));
    ExpectCounters(47, 258);
    ExpectDigit(2, 158, 544, 3);
}

TEST_F(StatusDisplayTest, NoCountersInTheBossFight) {
    section_no = 3;
    player.section_score = 47;
    section_spawn_count = 305;
    Draw();
    EXPECT_TRUE(ColourNear(KitReadPixel(335, 50), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(350, 5), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(425, 65), 0x000000));
    ExpectDigit(2, 158, 544, 3);  // the lives stay
}

// After a lost life the defeated count shows 000 and the remaining count every enemy produced.
TEST_F(StatusDisplayTest, ZeroDefeatedAfterALostLife) {
    section_no = 0;
    player.section_score = 0;
    player.lives = 2;
    section_spawn_count = 12;
    Draw();
    ExpectCounters(0, 12);
    ExpectDigit(2, 158, 544, 2);
}

// The digits go from 0 to 9: values outside what they can show are clamped.
TEST_F(StatusDisplayTest, ValuesBeyondTheDigitsAreClamped) {
    section_no = 2;
    player.section_score = 1234;
    section_spawn_count = 5;  // remaining would be negative
    player.lives = 12;
    Draw();
    ExpectCounters(999, 0);
    ExpectDigit(2, 158, 544, 9);
    player.lives = -1;
    player.section_score = 0;
    section_spawn_count = 4000;
    Draw();
    ExpectDigit(2, 158, 544, 0);
    ExpectCounters(0, 999);
}

}  // namespace
