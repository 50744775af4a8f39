// What the game relies on from picture drawing, read back from the headless back buffer.
#include <climits>
#include <cmath>

#include "kit_gfx_support.h"

namespace {

// Picture pixels carry alpha in the top byte, so these have FF there. The colours expected back
// from KitReadPixel are plain 0xRRGGBB.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr double kQuarterTurn = 3.14159265358979 / 2;

// The 4 x 2 picture drawn at (10, 20) covers x 10 to 13 and y 20 to 21. Reads at x 9 and y 19
// catch a picture placed one pixel too early, and x 14 catches one that is too wide.
TEST_F(KitGfxTest, DrawPutsTopLeftCornerAtXYAndTransparentFlagDecidesAlpha) {
    // Left half opaque red, right half fully transparent green.
    const int picture = LoadPicture(
        "half.png", 4, 2, {kRed, kRed, 0x0000FF00u, 0x0000FF00u, kRed, kRed, 0x0000FF00u, 0x0000FF00u});
    ASSERT_GE(picture, 1);
    FillScreen(0x102030);
    GfxDraw(10, 20, picture, DRAW_TRANSPARENT);
    GfxDraw(10, 40, picture, DRAW_OPAQUE);
    EXPECT_TRUE(ColourNear(KitReadPixel(10, 20), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(9, 20), 0x102030));
    EXPECT_TRUE(ColourNear(KitReadPixel(10, 19), 0x102030));
    // Column 12 is the picture's third, the first with alpha 0. With DRAW_TRANSPARENT the
    // background stays; with DRAW_OPAQUE the green stored under the zero alpha shows up.
    EXPECT_TRUE(ColourNear(KitReadPixel(12, 20), 0x102030)) << "alpha honoured";
    EXPECT_TRUE(ColourNear(KitReadPixel(12, 40), 0x00FF00)) << "copied opaque";
    EXPECT_TRUE(ColourNear(KitReadPixel(14, 40), 0x102030));
}

TEST_F(KitGfxTest, BlendModesAndTheirClampedParameter) {
    const int white = Solid("white.png", 8, 8, kWhite);
    struct Case {
        int mode, param;
        uint32_t expected;  // white over grey 0x646464
    };
    // The grey 0x64 is 100. Mode 1 mixes towards the picture: 100 + 155 * 128 / 255 is about
    // 177.8, and ColourNear's tolerance takes 0xB1 (177) or 178. Mode 2 adds: 1000 clamps to 255,
    // and 100 + 255 then stops at 255 instead of wrapping round.
    const Case cases[] = {
        {0, 0, 0xFFFFFF},     // no blending: the parameter does not matter
        {1, 128, 0xB1B1B1},   // 100 + 155 * 128 / 255
        {1, 255, 0xFFFFFF},   //
        {1, 0, 0x646464},     // invisible
        {1, 300, 0xFFFFFF},   // clamped to 255
        {1, -20, 0x646464},   // clamped to 0
        {2, 64, 0xA4A4A4},    // 100 + 255 * 64 / 255
        {2, 1000, 0xFFFFFF},  // clamped, and the sum saturates
        {2, -1, 0x646464},    // adds nothing
    };
    for (const Case& c : cases) {
        // The background is painted again for each case, because blending reads what is already on
        // the screen and would otherwise build on the previous result.
        FillScreen(0x646464);
        GfxSetBlend(c.mode, c.param);
        GfxDraw(100, 100, white, DRAW_TRANSPARENT);
        GfxSetBlend(BLEND_NONE, 0);
        EXPECT_TRUE(ColourNear(KitReadPixel(104, 104), c.expected))
            << "mode " << c.mode << " param " << c.param;
        // Column 99 is just left of the picture, so blending must not spill past its edge.
        EXPECT_TRUE(ColourNear(KitReadPixel(99, 104), 0x646464));
    }
}

// The source is pure white, so each expected channel is simply the brightness after clamping to
// 0..255: {300, 1000, 64} becomes FF, FF, 40. The same setting has to reach pictures, rotated
// pictures and boxes alike.
TEST_F(KitGfxTest, BrightnessIsPerChannelAndClamped) {
    const int white = Solid("white.png", 8, 8, kWhite);
    struct Case {
        int r, g, b;
        uint32_t expected;
    };
    const Case cases[] = {
        {255, 255, 255, 0xFFFFFF},
        {255, 128, 0, 0xFF8000},
        {-1, -200, 0, 0x000000},  // negative draws black
        {300, 1000, 64, 0xFFFF40},
    };
    for (const Case& c : cases) {
        FillScreen(0x646464);
        GfxSetBright(c.r, c.g, c.b);
        GfxDraw(100, 100, white, DRAW_TRANSPARENT);
        GfxDrawRotated(300.0f, 300.0f, 2.0, 0.5, white, DRAW_TRANSPARENT, MIRROR_NONE);
        GfxDrawBox(500, 500, 510, 510, 0xFFFFFF, 1);
        // Brightness also scales boxes, so FillScreen in the next round would paint a dimmed
        // background if this were not put back to full.
        GfxSetBright(255, 255, 255);
        EXPECT_TRUE(ColourNear(KitReadPixel(104, 104), c.expected)) << c.r << "," << c.g << "," << c.b;
        EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), c.expected)) << "rotated";
        EXPECT_TRUE(ColourNear(KitReadPixel(505, 505), c.expected)) << "box";
    }
}

// A 16 x 16 blue square with a red mark at the middle of one edge.
std::vector<uint32_t> MarkedSquare(bool mark_on_top) {
    std::vector<uint32_t> pixels(16 * 16, kBlue);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The mark is 4 pixels deep and covers positions 6 to 9 along its edge, with 6 blue
            // pixels on either side. Being centred, it stays on the axis through the picture's
            // middle when the picture is turned or mirrored.
            const bool mark = mark_on_top ? (y < 4 && x >= 6 && x < 10) : (x < 4 && y >= 6 && y < 10);
            if (mark) pixels[y * 16 + x] = kRed;
        }
    }
    return pixels;
}

// At scale 1 the picture spans 92 to 107 in both directions around (100, 100). The mark starts in
// rows 92 to 95; a clockwise quarter turn moves it to columns 104 to 107, where x 106 reads it,
// and leaves blue at its old place near y 94.
TEST_F(KitGfxTest, PositiveAngleTurnsClockwiseAboutTheCentre) {
    const int top_mark = LoadPicture("top.png", 16, 16, MarkedSquare(true));
    GfxDrawRotated(100.0f, 100.0f, 1.0, kQuarterTurn, top_mark, DRAW_TRANSPARENT, MIRROR_NONE);
    EXPECT_TRUE(ColourNear(KitReadPixel(106, 100), 0xFF0000)) << "the top went to the right";
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 94), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(93, 100), 0x0000FF));

    // The integer-position variant must use the same centre and sense of rotation. Turned the
    // other way, the mark lies in columns 192 to 195.
    GfxDrawRotatedInt(200, 100, 1.0, -kQuarterTurn, top_mark, DRAW_TRANSPARENT, MIRROR_NONE);
    EXPECT_TRUE(ColourNear(KitReadPixel(193, 100), 0xFF0000)) << "negative: the top went to the left";

    // Scaled to 32 pixels, the square spans x 284 to 315 and y 84 to 115, with the mark in rows 84
    // to 91. So y 86 is red, y 70 is outside, and (285, 115) is still inside the bottom-left
    // corner.
    GfxDrawRotatedInt(300, 100, 2.0, 0.0, top_mark, DRAW_TRANSPARENT, MIRROR_NONE);
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 86), 0xFF0000))
        << "scale 2 doubles the picture about its centre";
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 70), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(285, 115), 0x0000FF));
}

// The mark starts in columns 92 to 95 and has to end up in 104 to 107, with plain blue where it
// was.
TEST_F(KitGfxTest, MirrorFlipsLeftRight) {
    const int left_mark = LoadPicture("left.png", 16, 16, MarkedSquare(false));
    GfxDrawRotated(100.0f, 100.0f, 1.0, 0.0, left_mark, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
    EXPECT_TRUE(ColourNear(KitReadPixel(106, 100), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(93, 100), 0x0000FF));
    // Mirrored, then turned a quarter clockwise: the mark (now on the right) goes to the bottom.
    GfxDrawRotated(200.0f, 100.0f, 1.0, kQuarterTurn, left_mark, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
    // These two reads fix the order of the steps. Turning first would bring the left mark to the
    // top, and a left-right flip would leave it there, making y 93 red instead of y 106.
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 106), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 93), 0x0000FF));
}

TEST_F(KitGfxTest, FramesAreCutRowByRowLeftToRightAndExactlyTotalWritten) {
    // Three columns, two rows of 8 x 8 frames, frame i coloured (i + 1) * 40 in red.
    std::vector<uint32_t> sheet(24 * 16);
    // The red value names the cell: x 8 to 15 in the lower row gives (1 * 3 + 1 + 1) * 40 = 200,
    // which is frame 4. The highest value, 6 * 40 = 240, still fits in one byte.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x)
            sheet[y * 24 + x] = 0xFF000000u | static_cast<uint32_t>(((y / 8) * 3 + x / 8 + 1) * 40) << 16;
    }
    WritePicture("sheet.png", 24, 16, sheet);
    // The -7 entries are markers. The sheet has six cells but only five are asked for, so slots 5
    // and 6 must keep the marker; a loader that filled the whole grid would overwrite slot 5.
    int handles[7] = {-7, -7, -7, -7, -7, -7, -7};
    ASSERT_EQ(GfxLoadFrames("dat/sheet.png", 5, 3, 2, 8, 8, handles, 0), 0);
    EXPECT_EQ(handles[5], -7);
    EXPECT_EQ(handles[6], -7);
    for (int i = 0; i < 5; ++i) {
        int w = 0, h = 0;
        ASSERT_EQ(GfxGetSize(handles[i], &w, &h), 0);
        EXPECT_EQ(w, 8);
        EXPECT_EQ(h, 8);
        // Frames are drawn 20 pixels apart and are 8 wide, so offset 4 is inside the frame and
        // offset 8 is the first black pixel after it.
        GfxDraw(i * 20, 0, handles[i], DRAW_OPAQUE);
        EXPECT_TRUE(ColourNear(KitReadPixel(i * 20 + 4, 4), static_cast<uint32_t>((i + 1) * 40) << 16))
            << "frame " << i;
        EXPECT_TRUE(ColourNear(KitReadPixel(i * 20 + 8, 4), 0)) << "only one frame drawn";
    }
}

// A grid that cannot be cut fails as a whole, with no partly filled result: four columns of 8 need
// 32 pixels where the picture has 16, and a 1 x 2 grid has two cells for four frames. A file that
// does not exist ends the same way.
TEST_F(KitGfxTest, FramesThatDoNotFitFailAndLeaveMinusOne) {
    WritePicture("small.png", 16, 16, std::vector<uint32_t>(256, kRed));
    int handles[4] = {5, 5, 5, 5};
    EXPECT_EQ(GfxLoadFrames("dat/small.png", 4, 4, 1, 8, 8, handles, 0), -1) << "wider than the picture";
    // The slots held 5 before the call, so -1 here was written by the failing load and not left
    // over.
    for (int h : handles) EXPECT_EQ(h, -1);
    EXPECT_EQ(GfxLoadFrames("dat/small.png", 4, 1, 2, 8, 8, handles, 0), -1) << "more frames than cells";
    EXPECT_EQ(GfxLoadFrames("dat/none.png", 4, 2, 2, 8, 8, handles, 0), -1);
    for (int h : handles) EXPECT_EQ(h, -1);
}

TEST_F(KitGfxTest, QuadCornersAreTopLeftTopRightBottomRightBottomLeft) {
    // Quarters: red top-left, green top-right, blue bottom-left, white bottom-right.
    std::vector<uint32_t> quarters(4 * 4);
    for (int i = 0; i < 16; ++i)
        quarters[i] = i / 8 == 0 ? (i % 4 < 2 ? kRed : kGreen) : (i % 4 < 2 ? kBlue : kWhite);
    const int corners = LoadPicture("corners.png", 4, 4, quarters);
    // The 4 x 4 picture is stretched to 64 x 64, so each quarter becomes 32 pixels wide. Reading
    // 10 pixels in from the corners keeps clear of the borders between quarters.
    GfxDrawQuad(100, 100, 164, 100, 164, 164, 100, 164, corners, DRAW_TRANSPARENT);
    EXPECT_TRUE(ColourNear(KitReadPixel(110, 110), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(154, 110), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(154, 154), 0xFFFFFF));
    EXPECT_TRUE(ColourNear(KitReadPixel(110, 154), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(170, 110), 0x000000));
    // The same picture stretched onto a quad given right to left comes out mirrored.
    GfxDrawQuad(364, 100, 300, 100, 300, 164, 364, 164, corners, DRAW_TRANSPARENT);
    EXPECT_TRUE(ColourNear(KitReadPixel(354, 110), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(310, 110), 0x00FF00));
    // A slanted quad: the picture follows its corners.
    ScreenClear();
    GfxDrawQuad(120, 400, 200, 420, 180, 500, 100, 480, corners, DRAW_TRANSPARENT);
    // Each read lies a little inside one of the slanted corners, in the order the corners were
    // passed. A renderer that drew only the bounding rectangle would put the colours elsewhere.
    EXPECT_TRUE(ColourNear(KitReadPixel(125, 412), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(185, 425), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(175, 488), 0xFFFFFF));
    EXPECT_TRUE(ColourNear(KitReadPixel(110, 475), 0x0000FF));
    // Upside down and mirrored.
    GfxDrawQuad(564, 164, 500, 164, 500, 100, 564, 100, corners, DRAW_TRANSPARENT);
    // The first corner, (564, 164), takes the picture's top-left, so red appears at the lower
    // right. The third, (500, 100), takes the bottom-right, so white appears at the upper left.
    EXPECT_TRUE(ColourNear(KitReadPixel(554, 154), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(510, 110), 0xFFFFFF));
    // A thin bar as the boss's hit points draw it, dimmed by brightness and drawn additively.
    FillScreen(0x202020);
    GfxSetBright(128, 128, 128);
    GfxSetBlend(BLEND_ADD, 255);
    GfxDrawQuad(10, 300, 20, 300, 20, 310, 10, 310, Solid("w.png", 4, 4, kWhite), DRAW_TRANSPARENT);
    GfxSetBlend(BLEND_NONE, 0);
    GfxSetBright(255, 255, 255);
    // Brightness 128 dims white to 128 first, then the additive blend puts it on the background:
    // 0x20 + 0x80 = 0xA0.
    EXPECT_TRUE(ColourNear(KitReadPixel(15, 305), 0xA0A0A0));
}

TEST_F(KitGfxTest, QuadSlicesNarrowerThanAPixelTileIntoASolidBar) {
    // 500 slices over 181 pixels, as a full boss bar draws them: no column is left out.
    const int white = Solid("w.png", 4, 4, kWhite);
    // Each slice is 0.362 pixels wide, so many of them contain no pixel centre of their own. The
    // bar is solid only if neighbouring slices together cover each column.
    const float s = static_cast<float>(181.0 / 500);
    for (int i = 0; i < 500; ++i) {
        const float left = 535.0f + static_cast<float>(i) * s;
        // The right edge of slice i comes from the same expression as the left edge of slice i +
        // 1, so the two floats are identical and leave no gap between the slices.
        const float right = 535.0f + static_cast<float>(i + 1) * s;
        GfxDrawQuad(left, 567, right, 567, right, 580, left, 580, white, DRAW_TRANSPARENT);
    }
    // 535 + 181 = 716, so columns 535 to 715 must be lit and 716 must not. The rows work the same
    // way: 567 to 579 belong to the bar, while 566 and 580 stay black.
    for (int x = 535; x < 716; ++x) EXPECT_TRUE(ColourNear(KitReadPixel(x, 573), 0xFFFFFF)) << x;
    EXPECT_TRUE(ColourNear(KitReadPixel(534, 573), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(716, 573), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(600, 566), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(600, 580), 0x000000));
}

// The cut starts at column 1 and is 2 wide, so only green and blue may appear. The red and white
// beside them would show at x 49 or 52 if the cut were too wide.
TEST_F(KitGfxTest, DrawPartCutsARectangleAndMirrorsIt) {
    const int strip = LoadPicture("strip.png", 4, 1, {kRed, kGreen, kBlue, kWhite});
    GfxDrawPart(50, 50, 1, 0, 2, 1, strip, DRAW_TRANSPARENT, MIRROR_NONE);
    EXPECT_TRUE(ColourNear(KitReadPixel(50, 50), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(51, 50), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(52, 50), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(49, 50), 0x000000));
    // Mirroring swaps the pixels inside the cut and does not move it: the two columns are still 60
    // and 61, now blue then green.
    GfxDrawPart(60, 50, 1, 0, 2, 1, strip, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
    EXPECT_TRUE(ColourNear(KitReadPixel(60, 50), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(61, 50), 0x00FF00));
}

// The second corner is exclusive: 10 to 20 paints pixels 10 to 19. This is why FillScreen passes
// 800 and 600 to reach the last column and row.
TEST_F(KitGfxTest, BoxCoversUpToButNotIncludingTheSecondCorner) {
    GfxDrawBox(10, 10, 20, 20, GfxColour(0, 255, 0), 1);
    EXPECT_TRUE(ColourNear(KitReadPixel(10, 10), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(19, 19), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(20, 20), 0x000000));
    // The last argument selects filled (1) or outline only (0).
    GfxDrawBox(100, 100, 120, 120, GfxColour(255, 0, 0), 0);
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 110), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(110, 110), 0x000000)) << "an outline leaves the inside";
    EXPECT_EQ(GfxColour(0, 0, 0), 0u);
    // Each channel is clamped before packing: 300 becomes FF, -4 becomes 00 and 0x12 is kept,
    // giving 0xFF0012.
    EXPECT_EQ(GfxColour(300, -4, 0x12), 0xFF0012u);
}

// The black and white pair is scaled from 2 to 32 pixels wide around x 100, which puts the border
// between the two pixels exactly where the reads are taken.
TEST_F(KitGfxTest, BilinearFilterBlendsNeighboursWhenScaling) {
    const int pair = LoadPicture("pair.png", 2, 1, {0xFF000000u, kWhite});
    GfxDrawRotated(100.0f, 100.0f, 16.0, 0.0, pair, DRAW_OPAQUE, MIRROR_NONE);
    GfxSetFilter(FILTER_BILINEAR);
    GfxDrawRotated(100.0f, 200.0f, 16.0, 0.0, pair, DRAW_OPAQUE, MIRROR_NONE);
    GfxSetFilter(FILTER_NEAREST);
    // The picture is grey throughout, so the blue channel alone is enough. Nearest must give one
    // of the two source values, and which one depends on rounding; bilinear must give something
    // clearly in between, with wide bounds for differences between renderers.
    const uint32_t nearest = KitReadPixel(100, 100) & 255;
    const uint32_t smooth = KitReadPixel(100, 200) & 255;
    EXPECT_TRUE(nearest == 0 || nearest == 255) << nearest;
    EXPECT_GT(smooth, 40u);
    EXPECT_LT(smooth, 215u);
}

TEST_F(KitGfxTest, CaptureCopiesTheScreenRegionIntoAnOffscreenPicture) {
    GfxDrawBox(50, 50, 60, 60, GfxColour(255, 0, 0), 1);
    GfxDrawBox(60, 50, 70, 60, GfxColour(0, 0, 255), 1);
    const int capture = GfxMakeScreen(800, 600, 0);
    ASSERT_GE(capture, 1);
    int w = 0, h = 0;
    ASSERT_EQ(GfxGetSize(capture, &w, &h), 0);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    // The whole screen is copied, so screen and picture positions match. After the clear, drawing
    // at (100, 200) moves the red pixel (55, 55) to (155, 255), and anything visible can only have
    // come from the capture.
    GfxCapture(0, 0, 800, 600, capture, 1);
    ScreenClear();
    GfxDraw(100, 200, capture, DRAW_OPAQUE);
    EXPECT_TRUE(ColourNear(KitReadPixel(155, 255), 0xFF0000));
    EXPECT_TRUE(ColourNear(KitReadPixel(165, 255), 0x0000FF));
    EXPECT_TRUE(ColourNear(KitReadPixel(145, 245), 0x000000));

    // A region copies into the picture's top-left corner; the picture is opaque even drawn
    // with transparency.
    const int part = GfxMakeScreen(20, 20, 0);
    ScreenClear();
    GfxDrawBox(300, 300, 310, 310, GfxColour(0, 255, 0), 1);
    // The region is 20 x 20 but the green box fills only its first 10 x 10. Pixel (15, 15) is
    // therefore captured black, and it must cover the grey background even with DRAW_TRANSPARENT.
    GfxCapture(300, 300, 320, 320, part, 1);
    FillScreen(0x808080);
    GfxDraw(0, 0, part, DRAW_TRANSPARENT);
    EXPECT_TRUE(ColourNear(KitReadPixel(5, 5), 0x00FF00));
    EXPECT_TRUE(ColourNear(KitReadPixel(15, 15), 0x000000));

    GfxDelete(capture);
    EXPECT_EQ(GfxGetSize(capture, &w, &h), -1);
    ScreenClear();
    GfxDraw(0, 0, capture, DRAW_OPAQUE);
    // The capture held red at (55, 55), so black here shows that nothing was drawn from the old
    // handle.
    EXPECT_TRUE(ColourNear(KitReadPixel(55, 55), 0x000000)) << "a released picture draws nothing";
    // The picture in part still holds its own handle, so the one freed by GfxDelete is the one to
    // come back. Code that keeps a handle after deleting it may later draw a different picture.
    EXPECT_EQ(GfxMakeScreen(800, 600, 0), capture) << "the lowest free handle is given again";
}

// Values gone wrong (a damaged data file, a speed that ran away) reach the kit as positions,
// sizes or angles no renderer can take; such a draw draws nothing, and the sane draws beside it
// still draw. Each of these crashed SDL's software renderer or made it allocate gigabytes.
TEST_F(KitGfxTest, DrawsWithNonFiniteOrFarOutValuesDrawNothing) {
    const int picture = Solid("white.png", 16, 16, kWhite);
    ASSERT_GE(picture, 1);
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // White draws on a black screen make a single stray pixel visible as a non-zero read.
    FillScreen(0x000000);
    GfxDrawRotated(nan, 300.0f, 1.0, 0.0, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotated(300.0f, 3e9f, 1.0, 0.0, picture, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
    GfxDrawRotated(-inf, 300.0f, 1.0, 0.5, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotated(300.0f, 300.0f, std::nan(""), 0.0, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotated(300.0f, 300.0f, 1e6, 0.3, picture, DRAW_TRANSPARENT,
                   MIRROR_NONE);  // a 16-million-pixel square
    GfxDrawRotated(300.0f, 300.0f, 1.0, INFINITY, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    // This angle is finite, so a test for infinity or NaN alone would let it through; the size of
    // the value has to be limited too.
    GfxDrawRotated(300.0f, 300.0f, 1.0, 1e300, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotatedInt(INT_MIN, 300, 1.0, 0.5, picture, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDraw(INT_MIN, INT_MAX, picture, DRAW_TRANSPARENT);
    // One bad coordinate among the eight is enough to drop the whole quad.
    GfxDrawQuad(0, 0, nan, 0, 100, 100, 0, 100, picture, DRAW_OPAQUE);
    GfxDrawQuad(-3e9f, 0, 3e9f, 0, 3e9f, 100, -3e9f, 100, picture, DRAW_TRANSPARENT);
    // These corners are finite and start on the screen, but the quad would be 500,000 pixels on
    // each side.
    GfxDrawQuad(0, 0, 5e5f, 0, 5e5f, 5e5f, 0, 5e5f, picture, DRAW_TRANSPARENT);
    GfxDrawPart(INT_MAX, 0, 0, 0, 16, 16, picture, DRAW_OPAQUE, MIRROR_LEFT_RIGHT);
    // Adding the width to the position, 10 + INT_MAX, does not fit in an int. The box from INT_MIN
    // to INT_MAX has the same problem when its width is taken.
    GfxDrawPart(10, 10, 0, 0, INT_MAX, 16, picture, DRAW_OPAQUE, MIRROR_LEFT_RIGHT);
    GfxDrawBox(INT_MIN, 0, INT_MAX, 600, 0xFFFFFF, 1);
    GfxDrawBox(0, -2000000, 800, 600, 0xFFFFFF, 0);
    // Every tenth pixel in both directions is read, 4800 in all. ASSERT stops at the first
    // coloured one instead of reporting thousands.
    for (int y = 0; y < 600; y += 10) {
        for (int x = 0; x < 800; x += 10) ASSERT_EQ(KitReadPixel(x, y), 0u) << x << "," << y;
    }
    // The limits are far from anything the game draws: these still draw.
    GfxDrawRotated(40.0f, 40.0f, 100.0, 0.0, picture, DRAW_TRANSPARENT, MIRROR_NONE);  // 1600 pixels wide
    // This far corner of 1,000,000 is accepted and clipped to the screen, while the -2,000,000
    // above is refused. The box is drawn after the large picture, which reaches to 40 + 800 = 840,
    // so green lies on top at (750, 550).
    GfxDrawBox(700, 500, 1000000, 1000000, 0x00FF00, 1);
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 300), 0xFFFFFF));
    EXPECT_TRUE(ColourNear(KitReadPixel(750, 550), 0x00FF00));
}

TEST_F(KitGfxTest, UnknownHandlesDrawNothing) {
    const int real = Solid("white.png", 8, 8, kWhite);
    // -1 is what a failed load returns, so it can easily reach a draw call. real + 1 is the next
    // handle, not given out yet.
    for (int handle : {-1, 0, real + 1, 99999}) {
        GfxDraw(0, 0, handle, DRAW_TRANSPARENT);
        GfxDrawRotated(50.0f, 50.0f, 4.0, 1.0, handle, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
        GfxDrawRotatedInt(50, 50, 4.0, 1.0, handle, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
        GfxDrawQuad(0, 0, 100, 0, 100, 100, 0, 100, handle, DRAW_OPAQUE);
        GfxDrawPart(0, 0, 0, 0, 8, 8, handle, DRAW_OPAQUE, MIRROR_NONE);
        GfxCapture(0, 0, 100, 100, handle, 1);
        GfxDelete(handle);
        int w = 7, h = 7;
        // A failed size query still writes: the width goes from 7 to 0, so a caller that ignores
        // the result does not work with an old value.
        EXPECT_EQ(GfxGetSize(handle, &w, &h), -1);
        EXPECT_EQ(w, 0);
    }
    for (int y = 0; y < 100; y += 7) {
        for (int x = 0; x < 100; x += 7) ASSERT_EQ(KitReadPixel(x, y), 0u) << x << "," << y;
    }
}

TEST_F(KitGfxTest, NoDrawGivesTheSameHandlesAndDrawsNothing) {
    // Gathers each value the calls return, in a fixed order, so two runs can be compared whole.
    // The list includes a load that fails, the three frame handles, a font handle and a text
    // width. Handles depend on the order of the calls, so both runs must make the same ones.
    auto load_all = [&] {
        std::vector<int> got;
        got.push_back(Solid("a.png", 8, 8, kWhite));
        got.push_back(GfxLoad("dat/missing.png", 0));
        int frames[3];
        WritePicture("sheet.png", 24, 8, std::vector<uint32_t>(24 * 8, kRed));
        got.push_back(GfxLoadFrames("dat/sheet.png", 3, 3, 1, 8, 8, frames, 0));
        got.insert(got.end(), frames, frames + 3);
        got.push_back(GfxMakeScreen(800, 600, 0));
        got.push_back(FontCreate("ＭＳ Ｐゴシック", 20, -1, 3, -1, -1, 0, -1, -1));
        // At this point got.back() is the font handle pushed just before, and the width is
        // measured with %d replaced by 1.
        got.push_back(FontTextWidth(got.back(), "ポーズ%d", 1));
        return got;
    };
    const std::vector<int> drawn = load_all();
    Restart(true);
    const std::vector<int> undrawn = load_all();
    // Handles, the failure result and text measurements must not depend on whether anything is
    // drawn.
    EXPECT_EQ(drawn, undrawn);
    GfxDrawBox(0, 0, 800, 600, 0xFFFFFF, 1);
    GfxDraw(0, 0, undrawn[0], DRAW_OPAQUE);
    // Index 7 is the font: the picture, the failed load and the frame result take 0 to 2, the
    // frames 3 to 5 and the offscreen picture 6.
    FontDrawText(0, 0, 0xFFFFFF, undrawn[7], "テキスト");
    EXPECT_EQ(KitReadPixel(2, 2), 0u);
}

TEST_F(KitGfxTest, ScreenshotIsTheBackBufferAsAn800x600Png) {
    GfxDrawBox(0, 0, 400, 300, GfxColour(10, 200, 30), 1);
    // The screenshot call gets the full path, while GfxLoad below names the same file relative to
    // the data folder.
    const std::string path = dir + "/dat/shot.png";
    ASSERT_TRUE(KitSaveScreenshot(path.c_str()));
    ScreenClear();
    const int shot = GfxLoad("dat/shot.png", 0);
    int w = 0, h = 0;
    ASSERT_EQ(GfxGetSize(shot, &w, &h), 0);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    GfxDraw(0, 0, shot, DRAW_TRANSPARENT);
    // The tolerance is 0 because PNG is lossless: 10, 200, 30 must come back as exactly 0A, C8,
    // 1E. Pixel (399, 299) is the last one inside the box and (400, 300) the first outside it.
    EXPECT_TRUE(ColourNear(KitReadPixel(399, 299), 0x0AC81E, 0));
    EXPECT_EQ(KitReadPixel(400, 300), 0u) << "opaque black, not see-through";
    // A folder that does not exist is reported as false, not created.
    EXPECT_FALSE(KitSaveScreenshot((dir + "/no/such/folder/shot.png").c_str()));
}

}  // namespace
