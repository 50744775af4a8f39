// Readability of the default picture pack in play: every actor stands out from every stage it is
// drawn over, and every effect fades out before the border of its picture. The measure itself is
// checked first on pictures whose answer is known.
#include <gtest/gtest.h>

#include <string>

#include "../tools/artgen/check/readability.h"
#include "../tools/artgen/check/readability_limits.h"
#include "picture_pack_support.h"

namespace {

TEST(ColourDifference, MatchesPublishedCiede2000Pairs) {
    // Reference pairs from the CIEDE2000 test data of Sharma, Wu and Dalal (2005).
    struct Pair {
        double lab1[3], lab2[3], expected;
    };
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {50.0, 0.0, -2.5}, 4.3065},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
    };
    for (const Pair& p : pairs) EXPECT_NEAR(DeltaE2000Lab(p.lab1, p.lab2), p.expected, 1e-4);
    const unsigned char black[3] = {0, 0, 0}, white[3] = {255, 255, 255};
    EXPECT_NEAR(DeltaE2000(black, white), 100.0, 0.01);
    EXPECT_EQ(DeltaE2000(white, white), 0.0);
}

// A uniform stage and a one-frame 20 x 20 sheet holding a filled 12 x 12 square.
RgbaImage Uniform(int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    RgbaImage img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r;
        img.rgba[i + 1] = g;
        img.rgba[i + 2] = b;
        img.rgba[i + 3] = a;
    }
    return img;
}

StageLook GreyStage() {
    StageLook look;
    look.image = Uniform(800, 600, 120, 120, 130, 255);
    ComputeStageLab(&look);
    return look;
}

RgbaImage SquareSheet(unsigned char r, unsigned char g, unsigned char b) {
    RgbaImage sheet = Uniform(20, 20, 0, 0, 0, 0);
    for (int y = 4; y < 16; ++y) {
        for (int x = 4; x < 16; ++x) {
            unsigned char* p = &sheet.rgba[(static_cast<size_t>(y) * 20 + x) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = 255;
        }
    }
    return sheet;
}

TEST(ContrastMeasure, TellsAnActorThatMeltsFromOneThatStandsOut) {
    const ActorSheet layout{{"none", 1, 20, 20, PICTURE_ALPHA, 1, false}, "test", 1, 1};
    const StageLook stage = GreyStage();
    const Contrast melts = MeasureContrast(SquareSheet(122, 121, 131), layout, stage);
    const Contrast stands_out = MeasureContrast(SquareSheet(250, 210, 40), layout, stage);
    EXPECT_GT(melts.placements, 50);
    EXPECT_LT(melts.weak, 2.0);
    EXPECT_GT(stands_out.weak, 40.0);
    EXPECT_LE(stands_out.worst, stands_out.weak);
}

TEST(ContrastMeasure, CountsOnlyWhatIsSolidAroundTheEdge) {
    // A faint halo (alpha below half) around a square of the stage's own colour does not rescue it.
    RgbaImage sheet = SquareSheet(120, 120, 130);
    for (int y = 1; y < 19; ++y) {
        for (int x = 1; x < 19; ++x) {
            unsigned char* p = &sheet.rgba[(static_cast<size_t>(y) * 20 + x) * 4];
            if (p[3] == 0) {
                p[0] = p[1] = p[2] = 255;
                p[3] = 100;
            }
        }
    }
    const ActorSheet layout{{"none", 1, 20, 20, PICTURE_ALPHA, 1, false}, "test", 1, 1};
    EXPECT_LT(MeasureContrast(sheet, layout, GreyStage()).weak, 2.0);
}

TEST(EffectBorder, FindsLightOnTheOutermostRingOfAnyFrame) {
    RgbaImage pic = Uniform(40, 10, 0, 0, 0, 0);
    const EffectPicture additive{{"none", 4, 10, 10, PICTURE_ADDITIVE, 1, false}};
    EXPECT_EQ(OuterRingPeak(pic, additive), 0);
    // The last column of the second frame (x = 19) lit: a hard edge where the frames meet.
    unsigned char* p = &pic.rgba[(static_cast<size_t>(5) * 40 + 19) * 4];
    p[0] = 200;
    p[3] = 200;
    EXPECT_EQ(OuterRingPeak(pic, additive), 200);
    // One pixel inside the frame is not its border.
    p[0] = p[3] = 0;
    pic.rgba[(static_cast<size_t>(5) * 40 + 17) * 4] = 255;
    EXPECT_EQ(OuterRingPeak(pic, additive), 0);
    // Alpha pictures are judged by their coverage.
    const EffectPicture alpha{{"none", 1, 40, 10, PICTURE_ALPHA, 1, false}};
    pic.rgba[(static_cast<size_t>(0) * 40 + 3) * 4 + 3] = 90;
    EXPECT_EQ(OuterRingPeak(pic, alpha), 90);
}

class PackReadabilityTest : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!PicturePackPresent()) GTEST_SKIP() << "no picture pack was built for this data folder";
    }
};

TEST_F(PackReadabilityTest, EveryActorStandsOutFromEveryStageItMeets) {
    StageLook stages[kStageViewCount];
    for (int s = 0; s < kStageViewCount; ++s)
        ASSERT_TRUE(ComposeStage(GAME_BUILD_DIR, kStageViews[s], &stages[s])) << kStageViews[s].name;
    for (const ActorSheet& a : kActorSheets) {
        RgbaImage sheet;
        ASSERT_TRUE(ReadRgbaPng(std::string(GAME_BUILD_DIR) + "/" + a.path, &sheet)) << a.path;
        ASSERT_EQ(sheet.width, a.frames * a.frame_w) << a.path;
        ASSERT_EQ(sheet.height, a.frame_h) << a.path;
        for (int s = 0; s < kStageViewCount; ++s) {
            if ((a.stages >> s & 1u) == 0) continue;
            const Contrast c = MeasureContrast(sheet, a, stages[s]);
            EXPECT_GT(c.placements, 0) << a.path;
            EXPECT_GE(c.weak, kContrastThreshold) << a.actor << " (" << a.path << ") melts into the "
                                                  << kStageViews[s].name << " (worst spot " << c.worst << ")";
        }
    }
}

TEST_F(PackReadabilityTest, EveryEffectFadesOutBeforeItsBorder) {
    for (const EffectPicture& e : kEffectPictures) {
        RgbaImage pic;
        ASSERT_TRUE(ReadRgbaPng(std::string(GAME_BUILD_DIR) + "/" + e.path, &pic)) << e.path;
        ASSERT_EQ(pic.width % e.frames, 0) << e.path;
        EXPECT_LE(OuterRingPeak(pic, e), kEdgeRingLimit) << e.path << " shows a hard edge";
    }
}

}  // namespace
