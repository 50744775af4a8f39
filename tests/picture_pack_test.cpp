// The default picture pack: every picture the game loads exists under the build's dat/img, decodes,
// and has the layout its loader cuts (a row of equal frames) or the size its drawing rule needs.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "picture_pack_support.h"
#include "test_support.h"

namespace {

struct Layout {
    const char* path;
    int frames;
    int frame_w, frame_h;
};

// Sheets: frames x frame size as the loaders cut them.
constexpr Layout kSheets[] = {
    {"dat/img/char/m00.png", 4, 80, 80},
    {"dat/img/char/m01.png", 6, 80, 80},
    {"dat/img/char/m02.png", 4, 80, 80},
    {"dat/img/char/m03.png", 4, 100, 100},
    {"dat/img/char/m05-0.png", 4, 100, 80},
    {"dat/img/char/m05-1.png", 4, 100, 80},
    {"dat/img/char/m05-2.png", 4, 100, 80},
    {"dat/img/char/m05-3.png", 4, 100, 80},
    {"dat/img/char/m05-4.png", 4, 100, 80},
    {"dat/img/char/m06-0.png", 4, 100, 100},
    {"dat/img/char/m06-1.png", 4, 100, 100},
    {"dat/img/char/m06-2.png", 4, 100, 100},
    {"dat/img/char/m06-3.png", 4, 100, 100},
    {"dat/img/char/m06-4.png", 4, 100, 100},
    {"dat/img/char/m07.png", 4, 100, 110},
    {"dat/img/char/m08.png", 4, 100, 110},
    {"dat/img/char/m09.png", 4, 100, 80},
    {"dat/img/char/m10.png", 6, 100, 80},
    {"dat/img/char/m11.png", 4, 80, 80},
    {"dat/img/char/kiri01_ef.png", 4, 120, 120},
    {"dat/img/char/kiri02_ef.png", 4, 120, 120},
    {"dat/img/char/kiri03_ef.png", 4, 120, 120},
    {"dat/img/char/kiri04_ef.png", 4, 120, 120},
    {"dat/img/char/kiri05_ef.png", 4, 120, 120},
    {"dat/img/char/kiriage_ef.png", 4, 120, 120},
    {"dat/img/char/kirioroshi_ef.png", 4, 120, 120},
    {"dat/img/char/dashgiri_ef.png", 4, 120, 120},
    {"dat/img/char/kaitengiri_ef.png", 6, 120, 120},
    {"dat/img/enemy/yousei1.png", 4, 64, 64},
    {"dat/img/enemy/yousei2.png", 4, 64, 64},
    {"dat/img/enemy/yousei3.png", 4, 64, 64},
    {"dat/img/enemy/yoroi.png", 6, 180, 160},
    // Stage 1
    {"dat/img/stage1/k00.png", 4, 80, 80},
    {"dat/img/stage1/k01.png", 4, 80, 80},
    {"dat/img/stage1/k02.png", 4, 140, 120},
    {"dat/img/stage1/k03.png", 4, 80, 80},
    {"dat/img/stage1/k04.png", 8, 80, 80},
    {"dat/img/stage1/k05.png", 4, 80, 80},
    {"dat/img/stage1/k06.png", 4, 140, 120},
    {"dat/img/stage1/k07.png", 4, 80, 80},
    {"dat/img/stage1/ke00.png", 4, 160, 160},
    // Stage 2
    {"dat/img/stage2/teishi.png", 4, 80, 80},
    {"dat/img/stage2/damage.png", 4, 80, 80},
    {"dat/img/stage2/tame.png", 4, 80, 80},
    {"dat/img/stage2/dash.png", 4, 80, 80},
    {"dat/img/stage2/jump.png", 4, 80, 80},
    {"dat/img/stage2/kiru.png", 4, 80, 80},
    {"dat/img/stage2/jumpgiri.png", 4, 80, 80},
    {"dat/img/stage2/jikanteishi.png", 4, 80, 80},
    {"dat/img/stage2/se.png", 4, 120, 120},
    // Stage 3
    {"dat/img/stage3/teishi.png", 4, 80, 80},
    {"dat/img/stage3/damage.png", 4, 80, 80},
    {"dat/img/stage3/tame.png", 4, 80, 80},
    {"dat/img/stage3/dash.png", 4, 80, 80},
    {"dat/img/stage3/boss/gurd.png", 4, 80, 80},
    {"dat/img/stage3/kiri.png", 4, 100, 100},
    {"dat/img/stage3/dashgiri.png", 4, 80, 80},
    {"dat/img/stage3/gurd.png", 4, 80, 80},
    {"dat/img/stage3/pellar_kiri.png", 4, 120, 120},
    // Stage 4
    {"dat/img/stage4/teishi.png", 4, 80, 80},
    {"dat/img/stage4/damage.png", 4, 80, 80},
    {"dat/img/stage4/guruguru.png", 4, 80, 80},
    {"dat/img/stage4/dash.png", 4, 80, 80},
    {"dat/img/stage4/jump.png", 4, 80, 90},
    {"dat/img/stage4/nage.png", 4, 80, 80},
    {"dat/img/stage4/gurd.png", 4, 80, 80},
    {"dat/img/stage4/hashiru.png", 6, 80, 80},
    {"dat/img/stage4/furimawashi.png", 8, 80, 80},
    // Stage 5
    {"dat/img/stage5/teishi.png", 4, 100, 100},
    {"dat/img/stage5/damage.png", 4, 100, 100},
    {"dat/img/stage5/tame.png", 4, 100, 100},
    {"dat/img/stage5/tateidou.png", 4, 100, 100},
    {"dat/img/stage5/yokoidou.png", 4, 100, 100},
    {"dat/img/stage5/shot01.png", 4, 100, 100},
    {"dat/img/stage5/shot02.png", 4, 100, 100},
};

// Single pictures, sized by where and how they are drawn.
constexpr Layout kSingles[] = {
    // Full screens.
    {"dat/img/title/ostrellogo.png", 1, 800, 600},
    {"dat/img/back/gameover.png", 1, 800, 600},
    {"dat/img/title/start_back.png", 1, 800, 600},
    {"dat/img/special/clearlevel1.png", 1, 800, 600},
    {"dat/img/special/clearlevel2.png", 1, 800, 600},
    {"dat/img/special/clearlevel3.png", 1, 800, 600},
    {"dat/img/special/clearlevel4.png", 1, 800, 600},
    {"dat/img/option/config_back.png", 1, 800, 600},
    {"dat/img/eff/maku.png", 1, 800, 600},
    {"dat/img/eff/white_out.png", 1, 800, 600},
    {"dat/img/stage1/back.png", 1, 800, 600},
    {"dat/img/stage2/back1.png", 1, 800, 600},
    {"dat/img/stage2/back2.png", 1, 800, 600},
    {"dat/img/stage3/back.png", 1, 800, 600},
    {"dat/img/stage4/back.png", 1, 800, 600},
    {"dat/img/stage5/back.png", 1, 800, 600},
    // Menu items: title items centred on x = 220 in rows 70 apart; configuration items in rows
    // at least 65 apart with their digit at x + 300; highlight bands.
    {"dat/img/title/start.png", 1, 280, 60},
    {"dat/img/title/option.png", 1, 280, 60},
    {"dat/img/title/end.png", 1, 280, 60},
    {"dat/img/title/practice.png", 1, 280, 60},
    {"dat/img/title/replay.png", 1, 280, 60},
    {"dat/img/title/records.png", 1, 280, 60},
    {"dat/img/title/option.png", 1, 280, 60},
    {"dat/img/title/line.png", 1, 640, 100},
    {"dat/img/option/kougeki.png", 1, 280, 50},
    {"dat/img/option/jump.png", 1, 280, 50},
    {"dat/img/option/tokushu.png", 1, 280, 50},
    {"dat/img/option/reset.png", 1, 280, 50},
    {"dat/img/option/back.png", 1, 200, 50},
    {"dat/img/option/yokobou.png", 1, 800, 50},
    // Tally labels and prompt.
    {"dat/img/eff/moji1.png", 1, 320, 48},
    {"dat/img/eff/moji2.png", 1, 320, 48},
    {"dat/img/eff/moji3.png", 1, 240, 32},
    // Status display and boss bar: bars are 181 x 13 inside a 183 x 16 plate and frame.
    {"dat/img/inter_face/hit_num/scoreback.png", 1, 190, 95},
    {"dat/img/inter_face/hp/ch/hp_back.png", 1, 183, 16},
    {"dat/img/inter_face/hp/ch/hp_bar.png", 1, 4, 13},
    {"dat/img/inter_face/hp/ch/hp.png", 1, 183, 16},
    {"dat/img/inter_face/hp/boss/hp_back.png", 1, 183, 16},
    {"dat/img/inter_face/hp/boss/bosshp_bar.png", 1, 4, 13},
    {"dat/img/inter_face/hp/boss/bosshp.png", 1, 183, 16},
    {"dat/img/inter_face/sam/tarsel_img.png", 1, 56, 56},
    {"dat/img/inter_face/sam/velka_img.png", 1, 56, 56},
    {"dat/img/inter_face/sam/dorin_img.png", 1, 56, 56},
    {"dat/img/inter_face/sam/pellar_img.png", 1, 56, 56},
    {"dat/img/inter_face/sam/gantha_img.png", 1, 56, 56},
    {"dat/img/inter_face/sam/rovena_img.png", 1, 56, 56},
    {"dat/img/inter_face/ch_name/tarselname.png", 1, 80, 18},
    {"dat/img/inter_face/ch_name/velkaname.png", 1, 105, 18},
    {"dat/img/inter_face/ch_name/dorinname.png", 1, 105, 18},
    {"dat/img/inter_face/ch_name/pellarname.png", 1, 105, 18},
    {"dat/img/inter_face/ch_name/ganthaname.png", 1, 105, 18},
    {"dat/img/inter_face/ch_name/rovenaname.png", 1, 105, 18},
    {"dat/img/inter_face/stage/stage1.png", 1, 230, 40},
    {"dat/img/inter_face/stage/stage2.png", 1, 230, 40},
    {"dat/img/inter_face/stage/stage3.png", 1, 230, 40},
    {"dat/img/inter_face/stage/stage4.png", 1, 230, 40},
    {"dat/img/inter_face/stage/stage5.png", 1, 230, 40},
    // Ground tiles repeat every 100 pixels from y = 500; blocks are 100-pixel platforms.
    {"dat/img/stage1/block1.png", 1, 100, 100},
    {"dat/img/stage2/block1.png", 1, 100, 100},
    {"dat/img/stage3/block1.png", 1, 100, 100},
    {"dat/img/stage4/block1.png", 1, 100, 100},
    {"dat/img/stage5/block1.png", 1, 100, 100},
    {"dat/img/stage1/block2.png", 1, 100, 36},
    {"dat/img/stage2/block2.png", 1, 100, 36},
    {"dat/img/stage3/block2.png", 1, 100, 36},
    {"dat/img/stage4/block2.png", 1, 100, 36},
    {"dat/img/stage5/block2.png", 1, 100, 36},
    // Boss objects and hazards: 64-pixel ball and rocks, 32-pixel lava blobs and shots.
    {"dat/img/stage2/naifu.png", 1, 40, 12},
    {"dat/img/stage4/tekkyuu.png", 1, 64, 64},
    {"dat/img/stage4/kusari.png", 1, 50, 20},
    {"dat/img/stage4/yougan.png", 1, 40, 40},
    {"dat/img/stage5/ub00.png", 1, 40, 40},
    {"dat/img/stage5/iwa.png", 1, 64, 64},
    {"dat/img/enemy/eb01.png", 1, 24, 12},
    // Effects.
    {"dat/img/eff/baku_eff.png", 1, 128, 128},
    {"dat/img/eff/ring_eff1.png", 1, 128, 128},
    {"dat/img/eff/b_death_eff.png", 1, 64, 64},
    {"dat/img/eff/ch_death.png", 1, 160, 160},
    {"dat/img/eff/dam_eff.png", 1, 128, 128},
    {"dat/img/eff/slash_eff2.png", 1, 96, 24},
    {"dat/img/eff/velka_issen4.png", 1, 560, 48},
    {"dat/img/eff/velka_tame1.png", 1, 48, 48},
    {"dat/img/eff/lazer_body1.png", 1, 32, 32},
    {"dat/img/eff/stage.png", 1, 200, 40},
    {"dat/img/eff/start.png", 1, 200, 40},
    {"dat/img/eff/wispen.png", 1, 24, 24},
    {"dat/img/eff/power_up.png", 1, 48, 48},
    {"dat/img/eff/gurd2_eff.png", 1, 96, 96},
    {"dat/img/eff/hikari_eff.png", 1, 96, 96},
    {"dat/img/eff/wind.png", 1, 240, 600},
    {"dat/img/stage5/kakuhou.png", 1, 64, 256},
    {"dat/img/stage5/kakuhou2.png", 1, 64, 256},
    {"dat/img/stage5/kakuhou3.png", 1, 64, 256},
};

// Digit sets: ten files "%d.png" of one size each, fitting the spacing they are drawn at.
constexpr Layout kDigitSets[] = {
    {"dat/img/inter_face/c_score/%d.png", 1, 70, 100},   // ending: x 20, 95, 170, 245
    {"dat/img/inter_face/hit_num/%d.png", 1, 50, 55},    // defeated: x 345, 400, 455; tally 290, 345, 400
    {"dat/img/inter_face/miss_num/%d.png", 1, 18, 24},   // remaining: x 420, 440, 460
    {"dat/img/inter_face/life/%d.png", 1, 14, 18},       // lives at (158, 544)
    {"dat/img/option/config_number/%d.png", 1, 28, 36},  // key configuration, x 520
};

struct Picture {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    unsigned char Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
    int Brightness(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return rgba[i] + rgba[i + 1] + rgba[i + 2];
    }
};

Picture Decode(const std::string& game_path) {
    Picture pic;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::string file = std::string(GAME_BUILD_DIR) + "/" + game_path;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return pic;
    image.format = PNG_FORMAT_RGBA;
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    pic.rgba.resize(PNG_IMAGE_SIZE(image));
    pic.ok = png_image_finish_read(&image, nullptr, pic.rgba.data(), 0, nullptr) != 0;
    if (!pic.ok) png_image_free(&image);
    return pic;
}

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
    static void ExpectLayout(const std::string& path, const Layout& l) {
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

TEST_F(PicturePackTest, EverySheetHasTheLayoutItsLoaderCuts) {
    for (const Layout& l : kSheets) ExpectLayout(l.path, l);
}

TEST_F(PicturePackTest, EverySinglePictureHasTheSizeItIsDrawnAt) {
    for (const Layout& l : kSingles) ExpectLayout(l.path, l);
}

TEST_F(PicturePackTest, EveryDigitSetHasTenDigitsOfOneSize) {
    for (const Layout& l : kDigitSets) {
        for (int d = 0; d <= 9; ++d) ExpectLayout(Numbered(l.path, d), l);
    }
}

TEST_F(PicturePackTest, HeroineStandsOnTheFloorRowOfHerSheets) {
    // Drawn centred 5 pixels below her centre, whose floor is 40 pixels down: soles on row 75 of
    // an 80-pixel frame.
    const char* ground_sheets[] = {"dat/img/char/m00.png", "dat/img/char/m01.png", "dat/img/char/m11.png"};
    for (const char* path : ground_sheets) {
        const Picture pic = Decode(path);
        ASSERT_TRUE(pic.ok) << path;
        for (int f = 0; f < pic.width / 80; ++f) {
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
            for (int x = 6; x < pic.width - 6; ++x) EXPECT_GT(pic.Alpha(x, 3), 200) << path << " x " << x;
        }
    }
    // The ground strip covers the screen down to its bottom edge.
    const Picture ground = Decode("dat/img/stage1/block1.png");
    ASSERT_TRUE(ground.ok);
    EXPECT_EQ(ground.Alpha(50, 99), 255);
}

TEST_F(PicturePackTest, FullScreenPicturesAreOpaque) {
    for (const Layout& l : kSingles) {
        if (l.frame_w != 800 || l.frame_h != 600 || std::string(l.path).find("maku") != std::string::npos)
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
        const int corners[][2] = {
            {0, 0}, {pic.width - 1, 0}, {0, pic.height - 1}, {pic.width - 1, pic.height - 1}};
        for (const auto& c : corners) EXPECT_LT(pic.Brightness(c[0], c[1]), 12) << path;
    }
}

}  // namespace
