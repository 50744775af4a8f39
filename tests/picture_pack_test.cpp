// The default picture pack: every picture the game loads exists under the build's dat/img, decodes,
// and has the layout its loader cuts (a row of equal frames) or the size its drawing rule needs.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "picture_pack_support.h"
#include "test_support.h"
#include "world/picture_table.h"

namespace {

// Test ok before using anything else. A file that fails after its header was read has a width and
// a height but no valid pixels, so a non-zero size proves nothing.
struct Picture {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Pixels lie row by row without padding, four bytes each, alpha last. In a picture 100 wide,
    // (50, 99) is pixel 9950 and its alpha is byte 39803. The coordinates are not checked, so
    // callers must stay inside width and height.
    unsigned char Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    // Sum of red, green and blue, from 0 to 765. Alpha is left out, so a fully transparent pixel
    // still counts as bright if its colour bytes are.
    int Brightness(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return rgba[i] + rgba[i + 1] + rgba[i + 2];
    }
};

// Reads in the two steps of libpng's simplified API: the header gives the size, then the pixels go
// into a buffer made to fit. A failure at either step comes back as a Picture with ok false, and
// the caller decides how to report it.
Picture Decode(const std::string& game_path) {
    Picture pic;
    // The structure has to be zeroed and its version set before the first libpng call, which
    // checks both.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(GAME_BUILD_DIR) + "/" + game_path;
    // A missing file or an unreadable header ends here with the defaults: ok false, 0 x 0 and no
    // pixels.
    if (!png_image_begin_read_from_file(&image, file.c_str())) return pic;
    // The header read has filled in the file's own format. Replacing it makes libpng convert
    // palette, grey or alpha-less files to four bytes per pixel, which the accessors count on. It
    // must come before PNG_IMAGE_SIZE, which works out the buffer size from this field.
    image.format = PNG_FORMAT_RGBA;
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    // Width x height x 4 bytes in this format, so a 100 x 100 tile takes 40000.
    pic.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows from the top down, the order the index in
    // Alpha and Brightness assumes. No background colour is needed because the alpha channel is
    // kept, and no colour map because the output is not indexed.
    pic.ok = png_image_finish_read(&image, nullptr, pic.rgba.data(), 0, nullptr) != 0;
    if (!pic.ok) png_image_free(&image);
    return pic;
}

// Fills the digit into a pattern from kDigitSets: "dat/img/option/config_number/%d.png" with 7
// ends in "/7.png". The result is cut at 127 characters, so a longer path would name the wrong
// file.
std::string Numbered(const char* pattern, int n) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

class PicturePackTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!PicturePackPresent()) GTEST_SKIP() << "no picture pack was built for this data folder";
    }
    static void ExpectLayout(const std::string& path, const PictureRow& l) {
        const Picture pic = Decode(path);
        ASSERT_TRUE(pic.ok) << path << " is missing or does not decode";
        EXPECT_EQ(pic.width, l.frames * l.frame_w) << path;
        EXPECT_EQ(pic.height, l.frame_h) << path;
    }
    // Lowest row of frame f that holds a visible pixel.
    static int LowestOpaqueRow(const Picture& pic, int frame_w, int f) {
        for (int y = pic.height - 1; y >= 0; --y) {
            for (int x = f * frame_w; x < (f + 1) * frame_w; ++x) {
                if (pic.Alpha(x, y) > 128) return y;
            }
        }
        return -1;
    }
};

// Sheets have the layout their loaders cut, single pictures the size they are drawn at, and each
// digit set ten digits of one size.
TEST_F(PicturePackTest, EveryPictureHasTheLayoutOfItsRow) {
    for (const PictureRow& l : kPictureRows) {
        if (l.count == 1) ExpectLayout(l.path, l);
        for (int d = 0; l.count > 1 && d < l.count; ++d) ExpectLayout(Numbered(l.path, d), l);
    }
}

TEST_F(PicturePackTest, HeroineStandsOnTheFloorRowOfHerSheets) {
    // Drawn centred 5 pixels below her centre, whose floor is 40 pixels down: soles on row 75 of
    // an 80-pixel frame.
    const char* ground_sheets[] = {"dat/img/char/m00.png", "dat/img/char/m01.png", "dat/img/char/m11.png"};
    // The frames are counted from the width of the file, 320 / 80 = 4 or 480 / 80 = 6, so a sheet
    // can gain frames without a change here.
    for (const char* path : ground_sheets) {
        const Picture pic = Decode(path);
        ASSERT_TRUE(pic.ok) << path;
        for (int f = 0; f < pic.width / 80; ++f) {
            // The middle of the frame, row 40, is drawn 5 pixels below her centre and the floor
            // lies 40 below it, which gives row 40 + 40 - 5 = 75. The bounds leave three rows of
            // play above that and two below.
            const int row = LowestOpaqueRow(pic, 80, f);
            EXPECT_GE(row, 72) << path << " frame " << f << " floats above the floor";
            EXPECT_LE(row, 77) << path << " frame " << f << " sinks into the floor";
        }
    }
}

TEST_F(PicturePackTest, GroundAndBlocksAreSolidAlongTheirTopEdge) {
    // The top edge of the ground tile and of each block is the surface the heroine walks on.
    for (int stage = 1; stage <= 5; ++stage) {
        for (const char* name : {"block1", "block2"}) {
            const std::string path = "dat/img/stage" + std::to_string(stage) + "/" + name + ".png";
            const Picture pic = Decode(path);
            ASSERT_TRUE(pic.ok) << path;
            // Samples row 3 and leaves out six columns at either side, so a softened rim or
            // rounded corner passes. In a 100-pixel block that checks columns 6 to 93, and one gap
            // between them fails with its own x in the message.
            for (int x = 6; x < pic.width - 6; ++x) EXPECT_GT(pic.Alpha(x, 3), 200) << path << " x " << x;
        }
    }
    // The ground strip covers the screen down to its bottom edge.
    const Picture ground = Decode("dat/img/stage1/block1.png");
    ASSERT_TRUE(ground.ok);
    // The tile is drawn from y = 500, so its row 99 lands on 599, the last row of the 600-pixel
    // screen.
    EXPECT_EQ(ground.Alpha(50, 99), 255);
}

TEST_F(PicturePackTest, FullScreenPicturesAreOpaque) {
    for (const PictureRow& l : kPictureRows) {
        if (l.frames != 1 || l.frame_w != 800 || l.frame_h != 600 ||
            std::string(l.path).find("maku") != std::string::npos)
            continue;
        const Picture pic = Decode(l.path);
        ASSERT_TRUE(pic.ok) << l.path;
        for (int y = 0; y < 600; y += 37) {
            for (int x = 0; x < 800; x += 41)
                ASSERT_EQ(pic.Alpha(x, y), 255) << l.path << " at " << x << "," << y;
        }
    }
}

TEST_F(PicturePackTest, AdditiveEffectsFadeToBlackAtTheirEdges) {
    // Added to the screen, so anything at the border of the picture would show as a hard edge.
    const char* effects[] = {"dat/img/eff/baku_eff.png", "dat/img/eff/ring_eff1.png",
                             "dat/img/eff/dam_eff.png",  "dat/img/eff/hikari_eff.png",
                             "dat/img/eff/power_up.png", "dat/img/char/kiri01_ef.png",
                             "dat/img/stage1/ke00.png"};
    for (const char* path : effects) {
        const Picture pic = Decode(path);
        ASSERT_TRUE(pic.ok) << path;
        // Corners of the whole file. In a sheet such as kiri01_ef.png, 480 x 120, these are the
        // left corners of the first frame and the right corners of the last.
        const int corners[][2] = {
            {0, 0}, {pic.width - 1, 0}, {0, pic.height - 1}, {pic.width - 1, pic.height - 1}};
        // Under 12 out of 765 means less than 4 per channel on average, which allows for rounding
        // in a gradient that fades to black.
        for (const auto& c : corners) EXPECT_LT(pic.Brightness(c[0], c[1]), 12) << path;
    }
}

}  // namespace
