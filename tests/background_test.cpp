// The first layer of a play frame: the background stays put, blocks and ground strip shake.
#include <cstdlib>
#include <vector>

#include "effects/effects.h"
#include "kit_gfx_support.h"
#include "stage/stage.h"
#include "world/world.h"

namespace {

// The four colours are far enough apart for ColourNear to tell which layer a pixel came from. They
// carry no alpha; the setup adds 0xFF000000 to make the pictures opaque.
constexpr uint32_t kSky = 0x2040A0;
constexpr uint32_t kBossHall = 0x602080;
constexpr uint32_t kBlock = 0xC03020;
constexpr uint32_t kGround = 0x30A040;

// Puts one-coloured pictures in place of the four images DrawBackground uses, so a single pixel
// tells which layer is on top. The image handles are saved and put back because other tests share
// them.
class BackgroundTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        // Zeroes the shake, the section and the block count; tests that do not set a shake rely on
        // it being 0.
        WorldReset();
        saved_[0] = stage_back_image;
        saved_[1] = boss_back_image;
        saved_[2] = block_image;
        saved_[3] = ground_image;
        stage_back_image = Solid("back.png", 800, 600, 0xFF000000 | kSky);
        boss_back_image = Solid("back2.png", 800, 600, 0xFF000000 | kBossHall);
        block_image = Solid("block2.png", 100, 40, 0xFF000000 | kBlock);
        ground_image = Solid("block1.png", 100, 100, 0xFF000000 | kGround);
        // Black matches none of the four colours, so a pixel that was never drawn fails its check.
        FillScreen(0);
    }
    void TearDown() override {
        stage_back_image = saved_[0];
        boss_back_image = saved_[1];
        block_image = saved_[2];
        ground_image = saved_[3];
        KitGfxTest::TearDown();
    }
    int saved_[4];
};

TEST_F(BackgroundTest, BlocksAndGroundShakeTheBackgroundDoesNot) {
    block_count = 2;
    blocks[0] = {0, 300};
    blocks[1] = {200, 300};
    shake_x = 3;
    shake_y = -2;
    DrawBackground(shake_x, shake_y);
    EXPECT_TRUE(ColourNear(KitReadPixel(0, 0), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(799, 599), kSky));  // under the shifted strip
    // Block 0 now covers x 3..102, y 298..337.
    EXPECT_TRUE(ColourNear(KitReadPixel(3, 298), kBlock));
    EXPECT_TRUE(ColourNear(KitReadPixel(102, 337), kBlock));
    EXPECT_TRUE(ColourNear(KitReadPixel(2, 298), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(103, 320), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(3, 338), kSky));
    // Block 1 moves by the same shake: its left edge goes from 200 to 203.
    EXPECT_TRUE(ColourNear(KitReadPixel(203, 298), kBlock));
    // The ground strip: eight tiles from x 3, top at 498.
    EXPECT_TRUE(ColourNear(KitReadPixel(2, 520), kSky));
    for (int x : {3, 150, 450, 799}) EXPECT_TRUE(ColourNear(KitReadPixel(x, 498), kGround)) << x;
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 497), kSky));
    // The tiles are 100 high, so with the top at 498 their last row is 597. Row 598, covered by
    // the strip when nothing shakes, now shows the background.
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 597), kGround));
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 598), kSky));
}

// block_count alone decides how many blocks are drawn; old entries in blocks need no clearing.
// With no shake the ground strip begins exactly at row 500.
TEST_F(BackgroundTest, AStageWithoutBlocksDrawsOnlyBackgroundAndGround) {
    block_count = 0;
    blocks[0] = {0, 300};  // left from an earlier stage, not drawn
    DrawBackground(shake_x, shake_y);
    EXPECT_TRUE(ColourNear(KitReadPixel(50, 310), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(50, 499), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(50, 500), kGround));
}

TEST_F(BackgroundTest, TheBossFightShowsTheBossPicture) {
    for (int section : {0, 1, 2, 3}) {
        section_no = section;
        DrawBackground(shake_x, shake_y);
        // (400, 100) lies above the ground strip and no blocks are set, so only the full-screen
        // picture can colour it.
        EXPECT_TRUE(ColourNear(KitReadPixel(400, 100), section == 3 ? kBossHall : kSky)) << section;
    }
}

TEST_F(BackgroundTest, TheSecondStageShowsItsOwnPicturesInSectionsAndBossFight) {
    // The folder has to exist before the pictures are written; a result of 0 means the command
    // succeeded.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/dat/img/stage2'").c_str()), 0);
    WritePicture("img/stage2/back1.png", 800, 600, std::vector<uint32_t>(800 * 600, 0xFF000000 | kSky));
    WritePicture("img/stage2/back2.png", 800, 600, std::vector<uint32_t>(800 * 600, 0xFF000000 | kBossHall));
    WritePicture("img/stage2/block1.png", 100, 100, std::vector<uint32_t>(100 * 100, 0xFF000000 | kGround));
    WritePicture("img/stage2/block2.png", 100, 36, std::vector<uint32_t>(100 * 36, 0xFF000000 | kBlock));
    // The loader supplies the block positions as well as the pictures: row 310 then shows blocks
    // at x 0, 150, 650 and 799 and a gap at 400. The handles it replaces are put back in TearDown.
    stage_loaders[1]();
    section_no = 0;
    DrawBackground(shake_x, shake_y);
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 100), kSky));
    for (int x : {0, 150, 650, 799}) EXPECT_TRUE(ColourNear(KitReadPixel(x, 310), kBlock)) << x;
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 310), kSky));
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 550), kGround));
    section_no = 3;
    DrawBackground(shake_x, shake_y);
    EXPECT_TRUE(ColourNear(KitReadPixel(400, 100), kBossHall));
    // The boss fight changes only the full-screen picture; the blocks are still drawn over it.
    EXPECT_TRUE(ColourNear(KitReadPixel(150, 310), kBlock));
}

TEST_F(BackgroundTest, ShakenBlockPositionsAreTruncatedTowardZero) {
    block_count = 1;
    blocks[0] = {2.5, 300};
    shake_x = -3;  // -0.5 draws at 0, not at -1
    DrawBackground(shake_x, shake_y);
    // 2.5 - 3 is -0.5, which truncates to 0, so the 100-pixel block covers columns 0 to 99.
    // Rounding down would put it at -1 and leave column 99 to the sky.
    EXPECT_TRUE(ColourNear(KitReadPixel(99, 310), kBlock));
    EXPECT_TRUE(ColourNear(KitReadPixel(100, 310), kSky));
}

}  // namespace
