/*
 * Gives each test its own headless kit and scratch folder. SetUp makes the folder with its dat
 * subfolder, then Restart shuts the kit down, configures it, initialises it and clears the draw
 * target; TearDown ends the kit and puts the default options back. The picture helpers write under
 * the scratch folder but return paths relative to it, which GfxLoad resolves through the
 * configured data folder.
 */
#include "kit_gfx_support.h"

#include <cstdio>

void KitGfxTest::SetUp() {
    ASSERT_TRUE(scratch.Made());
    ASSERT_TRUE(scratch.MakeFolder("dat"));
    dir = scratch.Dir();
    Restart(false);
}

void KitGfxTest::TearDown() {
    MediaEnd();
    // The options outlive MediaEnd, so the defaults go back in before another test can meet this
    // one's folder.
    KitConfigure(KitOptions{});
}

void KitGfxTest::Restart(bool no_draw, bool prefetch_pictures) {
    MediaEnd();
    KitOptions options;
    options.headless = true;
    options.no_draw = no_draw;
    options.prefetch_pictures = prefetch_pictures;
    options.data_dir = dir;
    KitConfigure(options);
    ASSERT_EQ(MediaInit(), 0);
    ASSERT_EQ(ScreenSetTarget(-2), 0);
    ASSERT_EQ(ScreenClear(), 0);
}

std::string KitGfxTest::WritePicture(const std::string& name, int width, int height,
                                     const std::vector<uint32_t>& argb) {
    EXPECT_TRUE(KitWritePng((dir + "/dat/" + name).c_str(), argb.data(), width, height));
    return "dat/" + name;
}

std::string KitGfxTest::WriteBytes(const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(scratch.Write("dat/" + name, bytes));
    return "dat/" + name;
}

int KitGfxTest::LoadPicture(const std::string& name, int width, int height,
                            const std::vector<uint32_t>& argb) {
    return GfxLoad(WritePicture(name, width, height, argb).c_str(), 0);
}

int KitGfxTest::Solid(const std::string& name, int width, int height, uint32_t argb) {
    // Widening width first keeps the product from overflowing int.
    return LoadPicture(name, width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
}

void KitGfxTest::FillScreen(uint32_t rgb) {
    // A blend mode left over from an earlier draw would mix the fill with the old pixels.
    GfxSetBlend(BLEND_NONE, 0);
    GfxDrawBox(0, 0, 800, 600, rgb, 1);
}

::testing::AssertionResult ColourNear(uint32_t actual, uint32_t expected, int tolerance) {
    // Only red, green and blue are compared; the top byte is ignored.
    for (int shift : {16, 8, 0}) {
        const int a = static_cast<int>((actual >> shift) & 255);
        const int e = static_cast<int>((expected >> shift) & 255);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "got %06X, expected %06X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}
