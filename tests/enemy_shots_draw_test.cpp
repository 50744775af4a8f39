// Drawing the shots on a headless screen with a made-up shot picture: each flying shot of a
// started group, centred on its point and turned half a circle from its heading.
#include "enemies/enemies.h"
#include "kit_gfx_support.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlack = 0x000000;

class ShotDrawTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        // 16 x 8: the left half red, the right half green.
        std::vector<uint32_t> pixels(16 * 8);
        for (int i = 0; i < 16 * 8; ++i) pixels[i] = 0xFF000000u | (i % 16 < 8 ? kRed : kGreen);
        shot_picture = LoadPicture("eb01.png", 16, 8, pixels);
    }
    static EnemyShot& Shot(int g, int i, double x, double y, double angle) {
        shot_groups[g].state = 1;
        EnemyShot& s = shot_groups[g].shots[i];
        s.alive = 1;
        s.x = x;
        s.y = y;
        s.angle = angle;
        return s;
    }
};

TEST_F(ShotDrawTest, ShotIsDrawnHalfTurnedAtItsCentre) {
    Shot(3, 0, 200, 300, 0);            // flying right: drawn with the red half in front
    Shot(3, 5, 500, 300, 3.14159263);   // flying left: drawn as in the picture
    Shot(9, 2, 300, 100, 0).alive = 0;  // a free slot is not drawn
    FillScreen(kBlack);
    ShotGroupsDraw();
    EXPECT_TRUE(ColourNear(KitReadPixel(204, 300), kRed));
    EXPECT_TRUE(ColourNear(KitReadPixel(195, 300), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(495, 300), kRed));
    EXPECT_TRUE(ColourNear(KitReadPixel(504, 300), kGreen));
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 100), kBlack));
    EXPECT_TRUE(ColourNear(KitReadPixel(200, 310), kBlack));  // 8 high: nothing 10 below
}

}  // namespace
