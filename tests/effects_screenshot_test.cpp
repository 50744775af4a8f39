// What a player sees of the section opening: the stage title and then the start title over the
// play field, gone once the opening is over.
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "scratch_data.h"
#include "test_support.h"

namespace {

std::vector<uint8_t> ReadRgba(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    return pixels;
}

// Near-white pixels in a band: the titles' letters; the play field there is dusk and trees.
int BrightPixels(const std::vector<uint8_t>& rgba, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * 800 + x) * 4];
            n += p[0] > 210 && p[1] > 210 && p[2] > 190;
        }
    }
    return n;
}

TEST(EffectsScreenshotTest, OpeningTitlesShowOverThePlayField) {
    const ScratchData scratch("effshot");
    ASSERT_TRUE(scratch.Made());
    const std::string dir = scratch.Dir();
    // The opening starts in frame 12 (the section's tenth frame): the stage title is open from
    // its age 20 to 180, the start title from 20 to 220, the last streak gone by 410.
    const GameRun run =
        RunGame({"--start", "1:1", "--frames", "440", "--shot", "130:" + dir + "/stage.png", "--shot",
                 "250:" + dir + "/start.png", "--shot", "430:" + dir + "/after.png"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto stage = ReadRgba(dir + "/stage.png");
    const auto start = ReadRgba(dir + "/start.png");
    const auto after = ReadRgba(dir + "/after.png");
    ASSERT_EQ(stage.size(), 800u * 600 * 4);
    ASSERT_EQ(start.size(), 800u * 600 * 4);
    ASSERT_EQ(after.size(), 800u * 600 * 4);
    // Above the first streak's line (y 295 to 311): the upper halves of the letters.
    EXPECT_GT(BrightPixels(stage, 320, 282, 480, 294), 100);
    EXPECT_LT(BrightPixels(after, 320, 282, 480, 294), 30);
    // The start title spans y 270 to 310 about x 400; the second streak runs down x 400 to 416.
    EXPECT_GT(BrightPixels(start, 320, 272, 398, 292), 60);
    EXPECT_LT(BrightPixels(after, 320, 272, 398, 292), 30);
}

}  // namespace
