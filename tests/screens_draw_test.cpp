// What the screens draw, read back from the kit's headless back buffer.
#include <filesystem>
#include <initializer_list>
#include <iterator>

#include "effects/effects.h"
#include "input/input.h"
#include "kit_gfx_support.h"
#include "player/player.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

// Red channel 10 + 20 d marks digit d.
constexpr uint32_t DigitColour(int d) {
    // Opaque, with green and blue at 0: digit 7 has red 150, and digit 9 has red 190, so all ten
    // fit the channel.
    return 0xFF000000u | static_cast<uint32_t>(10 + 20 * d) << 16;
}
// Undoes DigitColour: red 150 / 20 gives 7. The offset of 10 puts each colour in the middle of its
// band of 20, so small blending errors do not change the digit. It also keeps digit 0 (red 10)
// apart from black, which gives -1. A background with red of 10 or more reads as a digit, so -1
// means "nothing drawn" only over a darker one.
int DigitAt(int x, int y) {
    const int red = static_cast<int>(KitReadPixel(x, y) >> 16 & 255);
    return red < 10 ? -1 : red / 20;
}

class ScreenDrawTest : public KitGfxTest {
   protected:
    // The screens work on global state, so the world and the button map are put back before each
    // test; the pause test looks up its button in that map.
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        SetDefaultButtons();
    }
    void TearDown() override {
        // Later tests start a new kit session whose handles may take the same numbers.
        for (int* set : {hit_digit_images, score_digit_images}) std::fill(set, set + 10, -1);
        std::fill(std::begin(clear_images), std::end(clear_images), -1);
        std::fill(std::begin(title_item_images), std::end(title_item_images), -1);
        title_line_image = -1;
        for (int* p : {&tally_panel_image, &tally_label1_image, &tally_label2_image, &tally_prompt_image})
            *p = -1;
        KitGfxTest::TearDown();
    }
    // Each digit is one solid square, so any pixel inside it names the digit. The prefix keeps the
    // files of different sets apart.
    void LoadDigits(int* set, const char* prefix) {
        for (int d = 0; d < 10; ++d) {
            set[d] = Solid(std::string(prefix) + std::to_string(d) + ".png", 12, 12, DigitColour(d));
        }
    }
};

TEST_F(ScreenDrawTest, EachPauseReleasesThePreviousCapture) {
    std::vector<int> captures;
    for (int i = 0; i < 40; ++i) {
        // PauseStep leaves the scene paused, so each round has to put the section back before it
        // can pause again.
        scene = SCENE_SECTION;
        button_hold[button_map.pause] = 1;
        PauseStep();
        ASSERT_EQ(scene, SCENE_PAUSED_SECTION);
        int w = 0;
        int h = 0;
        ASSERT_EQ(GfxGetSize(pause_capture, &w, &h), 0);
        EXPECT_EQ(w, 800);
        EXPECT_EQ(h, 600);
        captures.push_back(pause_capture);
    }
    // Only the latest capture is alive (a released handle may be handed out again).
    for (int handle : captures) {
        int w = 0;
        int h = 0;
        if (handle != pause_capture) {
            // GfxGetSize answers -1 for a handle that is no longer alive, and 0 for a live one as
            // checked above.
            EXPECT_EQ(GfxGetSize(handle, &w, &h), -1) << handle;
        }
    }
}

TEST_F(ScreenDrawTest, TallyShowsItsNumbersAndBlinkingMarkOnTime) {
    LoadDigits(hit_digit_images, "hit");
    tally_prompt_image = Solid("prompt.png", 20, 20, 0xFF00FF00);
    // The first number is 47, shown as 047. The second is the spawn count less the score, 52 - 47
    // = 5, and its last digit is read below.
    player.section_score = 47;
    section_spawn_count = 52;
    // The times lie on both sides of each change: the first number shows from 101, the second from
    // 201, the mark from 301. From then on the mark is lit while timer / 30 is even: 329 gives 10
    // and is lit, 330 gives 11 and is dark, 679 gives 22 and is lit.
    const struct {
        int timer;
        bool first;
        bool second;
        bool mark;
    } cases[] = {
        {0, false, false, false},  {100, false, false, false}, {101, true, false, false},
        {200, true, false, false}, {201, true, true, false},   {300, true, true, false},
        {301, true, true, true},   {329, true, true, true},    {330, true, true, false},
        {359, true, true, false},  {360, true, true, true},    {659, true, true, false},
        {679, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer);
        // Without this, digits drawn for an earlier time would still stand where a later case
        // expects none.
        ScreenClear();
        scene_timer = c.timer;
        TallyScreen();
        EXPECT_EQ(DigitAt(292, 202), c.first ? 0 : -1);
        EXPECT_EQ(DigitAt(347, 202), c.first ? 4 : -1);
        EXPECT_EQ(DigitAt(402, 202), c.first ? 7 : -1);
        EXPECT_EQ(DigitAt(402, 392), c.second ? 5 : -1);
        EXPECT_EQ(KitReadPixel(500, 545), c.mark ? 0x00FF00u : 0u);
    }
}

TEST_F(ScreenDrawTest, TallyClampsNumbersTheDigitsCannotShow) {
    LoadDigits(hit_digit_images, "hit");
    // Between 201 and 300 both numbers are shown.
    scene_timer = 250;
    player.section_score = 1234;
    section_spawn_count = 5;
    TallyScreen();
    for (int x : {292, 347, 402}) EXPECT_EQ(DigitAt(x, 202), 9) << x;  // 1234 shows 999
    for (int x : {292, 347, 402}) EXPECT_EQ(DigitAt(x, 392), 0) << x;  // -1229 shows 000
}

TEST_F(ScreenDrawTest, EndingPictureAndFourDigits) {
    LoadDigits(score_digit_images, "score");
    // No red in any picture, so a digit that is not drawn reads as -1 instead of being taken for
    // another digit.
    const uint32_t picture_colours[] = {0xFF000040, 0xFF000080, 0xFF0000C0, 0xFF0000FF};
    for (int i = 0; i < 4; ++i) {
        clear_images[i] = Solid("clear" + std::to_string(i) + ".png", 800, 600, picture_colours[i]);
    }
    const struct {
        int score;
        int picture;
        int digits[4];
    } cases[] = {
        {1799, 0, {1, 7, 9, 9}}, {1800, 1, {1, 8, 0, 0}}, {1999, 1, {1, 9, 9, 9}},  {2000, 2, {2, 0, 0, 0}},
        {2199, 2, {2, 1, 9, 9}}, {2200, 3, {2, 2, 0, 0}}, {12345, 3, {9, 9, 9, 9}},
    };
    // No clearing between cases: the picture covers all 800 x 600 pixels and hides the digits of
    // the case before. The picture is read at (700, 500), well away from the digits. 12345 is past
    // what four digits hold and shows as 9999, yet still picks picture 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        scene = SCENE_ENDING;
        fade_counter = 200;  // the ramp holds full brightness
        score_total = c.score;
        EndingScreen();
        EXPECT_EQ(KitReadPixel(700, 500), picture_colours[c.picture] & 0xFFFFFF);
        const int xs[] = {20, 95, 170, 245};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(DigitAt(xs[i] + 2, 112), c.digits[i]) << i;
    }
}

TEST_F(ScreenDrawTest, KeyConfigShowsItemsBarAndPendingDigits) {
    std::filesystem::create_directories(dir + "/dat/img/option/config_number");
    for (int d = 0; d < 10; ++d) {
        WritePicture("img/option/config_number/" + std::to_string(d) + ".png", 12, 12,
                     std::vector<uint32_t>(144, DigitColour(d)));
    }
    WritePicture("img/option/config_back.png", 800, 600, std::vector<uint32_t>(800 * 600, 0xFF202020));
    WritePicture("img/option/yokobou.png", 800, 40, std::vector<uint32_t>(800 * 40, 0xFF000064));
    const char* items[] = {"kougeki", "jump", "tokushu", "reset", "back"};
    for (const char* item : items) {
        WritePicture(std::string("img/option/") + item + ".png", 100, 30,
                     std::vector<uint32_t>(3000, 0xFF00FF00));
    }
    // Reads the pictures from disk, so all of them must be written before this call.
    LoadConfigImages();
    scene = SCENE_KEY_CONFIG;
    pending_map[0] = 8;   // attack on pad button 5
    pending_map[1] = 12;  // jump on an index with no digit picture
    // Counted from 0 in the order of the items list, so 3 is reset.
    config_cursor = 3;
    KeyConfigScreen();

    EXPECT_EQ(DigitAt(522, 152), 8);
    // The background's red is 32, which DigitAt would read as 1, so a missing digit is checked by
    // comparing the pixel with the background.
    EXPECT_EQ(KitReadPixel(522, 242), 0x202020u) << "no digit for index 12";
    // The test sets only the first two entries; the third row shows the value already held there.
    EXPECT_EQ(DigitAt(522, 332), 5);
    // Items 0..2 from x = 220, items 3 and 4 centred on 400.
    EXPECT_EQ(KitReadPixel(220, 250), 0x00FF00u);
    EXPECT_EQ(KitReadPixel(219, 250), 0x202020u);
    // The item is 100 wide, so centred on 400 it starts at 350, and 349 is still background. Only
    // green is compared, as the background has just 0x20 of it.
    EXPECT_EQ(KitReadPixel(350, 475) & 0x00FF00u, 0x00FF00u);
    EXPECT_NE(KitReadPixel(349, 475) & 0x00FF00u, 0x00FF00u);
    // The selected item (reset) in the panel's gold, the others as drawn.
    EXPECT_NEAR(static_cast<int>(KitReadPixel(360, 420) >> 8 & 255), 216, 2);
    EXPECT_EQ(KitReadPixel(230, 170), 0x00FF00u);
    // The additive bar on the selected row only.
    const int blue_on_bar = static_cast<int>(KitReadPixel(100, 430) & 255);
    // x = 100 is left of every item, so only the background and the bar meet here. The bar's blue
    // of 100 is added at 150 / 255 strength: 32 + 58 = 90.
    EXPECT_NEAR(blue_on_bar, 0x20 + 100 * 150 / 255, 3);
    EXPECT_EQ(KitReadPixel(100, 300), 0x202020u);
}

TEST_F(ScreenDrawTest, TitleItemsCentredWithTheLineOnTheSelectedOne) {
    std::filesystem::create_directories(dir + "/dat/img/title");
    const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF};
    const char* files[] = {"start", "practice", "replay", "records", "option", "end"};
    // Each item gets its own width and colour, so one drawn in another's place, or centred by
    // another's width, fails the checks below.
    for (int i = 0; i < 6; ++i) {
        WritePicture(std::string("img/title/") + files[i] + ".png", 100 + 2 * i, 30,
                     std::vector<uint32_t>(static_cast<size_t>(100 + 2 * i) * 30, colours[i]));
    }
    WritePicture("img/title/line.png", 800, 4, std::vector<uint32_t>(3200, 0xFFFFFFFF));
    LoadTitleImages();
    title_cursor = 1;
    TitleMenu();
    const int ys[] = {236, 292, 348, 404, 460, 516};
    for (int i = 0; i < 6; ++i) {
        // The widths are even, so the halves are exact: item 0 is 100 wide and starts at 170, item
        // 5 is 110 wide and starts at 165.
        const int left = 220 - (100 + 2 * i) / 2;
        EXPECT_EQ(KitReadPixel(left, ys[i] + 5), colours[i] & 0xFFFFFF) << i;
        EXPECT_EQ(KitReadPixel(left - 1, ys[i] + 5), 0u) << i;
    }
    // Item 1 is at 292, so the 4 pixel high line starts at 272 and 273 lies inside it. 217 and 329
    // are the same spot for items 0 and 2, where no line may be. x = 600 is clear of the items,
    // which end by 275.
    EXPECT_EQ(KitReadPixel(600, 273), 0xFFFFFFu) << "the line 20 above the selected item";
    EXPECT_EQ(KitReadPixel(600, 217), 0u);
    EXPECT_EQ(KitReadPixel(600, 329), 0u);
}

}  // namespace
