// Text, the diagnostic overlay, the message box, and the kit in a window.
#include <cstdlib>
#include <string>

#include "kit_gfx_support.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Counts pixels of the region near the colour, and pure black ones.
struct Census {
    int near = 0;
    int black = 0;
};
// The far edges x1 and y1 are excluded, so Count(0, 0, 80, 80) looks at exactly 6400 pixels. The
// two counters are independent: with a colour close to black, one pixel adds to both.
Census Count(int x0, int y0, int x1, int y1, uint32_t colour) {
    Census c;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = KitReadPixel(x, y);
            if (ColourNear(p, colour, 8)) ++c.near;
            // Only exact black counts here, with no tolerance, so outline pixels blended with the
            // background are left out.
            if (p == 0) ++c.black;
        }
    }
    return c;
}

TEST_F(KitGfxTest, JapaneseTextIsDrawnInItsColourWithAnOutline) {
    const int font = FontCreate("ＭＳ Ｐゴシック", 24, -1, 3, -1, -1, 0, -1, -1);
    ASSERT_GE(font, 1);
    // This differs from the first font only in the fourth argument, 2 instead of 3. The handles
    // must differ, or the plain text below would be drawn with an outline.
    const int plain = FontCreate("ＭＳ Ｐゴシック", 24, -1, 2, -1, -1, 0, -1, -1);
    EXPECT_NE(plain, font);
    const int one = FontTextWidth(font, "%s", "ポーズ");
    const int two = FontTextWidth(font, "%s%s", "ポーズ", "ポーズ");
    EXPECT_GT(one, 24);
    // A fixed margin m added to each measured string would make the doubled text m narrower than
    // two single ones, so at most 2 pixels of such a margin pass.
    EXPECT_NEAR(two, 2 * one, 2);
    EXPECT_EQ(FontTextWidth(font, "%s", ""), 0);
    EXPECT_EQ(FontTextWidth(-1, "abc"), 0);

    // Grey differs from both the fill and the outline, so neither count can pick up the
    // background.
    FillScreen(0x808080);
    FontDrawText(100, 100, GfxColour(255, 255, 0), font, "ゲーム%dに戻る", 1);
    // The region starts 10 pixels above and left of the text to take in the outline. Its width is
    // only an estimate from another string, which is enough for lower bounds.
    const Census edged = Count(90, 90, 100 + one * 2, 130, 0xFFFF00);
    EXPECT_GT(edged.near, 40) << "fill in the asked colour";
    EXPECT_GT(edged.black, 40) << "a black outline";
    EXPECT_EQ(Count(0, 0, 80, 80, 0x808080).near, 80 * 80) << "nothing outside the text";

    FontDrawText(100, 200, GfxColour(255, 255, 0), plain, "ゲーム%dに戻る", 1);
    const Census unedged = Count(90, 190, 100 + one * 2, 230, 0xFFFF00);
    EXPECT_GT(unedged.near, 40);
    EXPECT_EQ(unedged.black, 0);

    // Brightness dims text too; an unknown font draws nothing.
    FillScreen(0x000000);
    GfxSetBright(0, 0, 0);
    FontDrawText(100, 300, GfxColour(255, 255, 255), font, "暗い");
    // Full brightness must be back before the next draw; otherwise the text with font -1 would be
    // dark whatever the font handle did. One count then covers both draws, at y 300 and y 400.
    GfxSetBright(255, 255, 255);
    FontDrawText(100, 400, GfxColour(255, 255, 255), -1, "見えない");
    EXPECT_EQ(Count(90, 290, 200, 440, 0xFFFFFF).near, 0);
}

TEST_F(KitGfxTest, ManyDifferentStringsKeepTheCacheBoundedAndCorrect) {
    const int font = FontCreate("ＭＳ Ｐゴシック", 32, -1, 3, -1, -1, 0, -1, -1);
    // More strings than the cache holds; the first must still draw right after being evicted.
    for (int i = 0; i < 300; ++i) FontDrawText(0, 0, 0xFFFFFF, font, "%d", i);
    // The loop drew all its strings in white at the corner, so the screen is wiped before the
    // string "0" is drawn again, now in green.
    FillScreen(0x000000);
    FontDrawText(300, 300, GfxColour(0, 255, 0), font, "%d", 0);
    EXPECT_GT(Count(295, 295, 340, 340, 0x00FF00).near, 20);
}

TEST_F(KitGfxTest, DebugPrintGoesToStandardErrorAndStaysOnScreenForAFewSeconds) {
    CaptureStderr();
    DebugPrint("value %d is wrong\n", 42);
    DebugPrint("no line end");
    // Each message ends in exactly one newline, whether or not its format string had one.
    EXPECT_EQ(GetCapturedStderr(), "DEBUG: value 42 is wrong\nDEBUG: no line end\n");
    ScreenClear();
    ScreenPresent();
    EXPECT_GT(Count(0, 0, 200, 40, 0xFFFF80).near, 10) << "shown over the frame";
    // 300 presents are five seconds at 60 frames a second.
    for (int frame = 0; frame < 300; ++frame) ScreenPresent();
    ScreenClear();
    ScreenPresent();
    EXPECT_EQ(Count(0, 0, 200, 40, 0xFFFF80).near, 0) << "gone after a few seconds";
}

TEST_F(KitGfxTest, HeadlessMessageBoxPrintsAndAnswersAtOnce) {
    CaptureStderr();
    // The text is the first argument and the title the second, but the printed line puts the title
    // first.
    EXPECT_EQ(MessageBoxA("フルスクリーンモードで起動しますか?", "スクリーン設定", MB_KIND_YESNO_QUESTION),
              MB_ANSWER_NO);
    EXPECT_EQ(MessageBoxA("file missing", "error", MB_KIND_OK), MB_ANSWER_OK);
    EXPECT_EQ(
        GetCapturedStderr(),
        "MESSAGEBOX: スクリーン設定: フルスクリーンモードで起動しますか?\nMESSAGEBOX: error: file missing\n");
}

TEST(KitWindowTest, MediaInitFailsWhenNoWindowCanBeOpened) {
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer is only compared with null, which tells an unset variable from an empty one.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_VIDEODRIVER", "no_such_driver", 1);
    KitConfigure(KitOptions{});
    ScreenSetWindowed(1);
    EXPECT_EQ(MediaInit(), -1);
    EXPECT_EQ(ScreenSetTarget(-2), -1);
    EXPECT_EQ(ScreenClear(), -1);
    ScreenPresent();  // nothing to present, and no crash
    MediaEnd();
    if (before != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

TEST(KitWindowTest, WindowModeDrawsIntoTheBackBufferAndPresents) {
    // Without a display the dummy video driver stands in; with one, a real window opens.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // The last argument 0 keeps a driver that the environment already names.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    KitConfigure(KitOptions{});
    ScreenSetWindowed(1);
    WindowSetTitle("ラクスベイン");
    ScreenSetMode(800, 600, 32, 60);
    ASSERT_EQ(MediaInit(), 0);
    ASSERT_EQ(ScreenSetTarget(-2), 0);
    EXPECT_EQ(MediaProcessMessages(), 0);
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(ScreenClear(), 0);
        GfxDrawBox(10, 10, 20, 20, GfxColour(0, 0, 255), 1);
        // The box spans 10 to 20, so x 15 is inside it and x 25 is outside on the same row.
        EXPECT_EQ(KitReadPixel(15, 15), 0x0000FFu);
        EXPECT_EQ(KitReadPixel(25, 15), 0u);
        ScreenPresent();
    }
    EXPECT_EQ(KitReadPixel(15, 15), 0x0000FFu) << "the back buffer survives the present";
    MediaEnd();
    EXPECT_EQ(ScreenClear(), -1) << "after the end there is nothing to draw on";
}

}  // namespace
