// Drawing her body: the frame chosen, the mirror when she faces right, the blinking and the
// nudge of the ground strikes, on a headless screen with made-up sheets.
#include <cstdlib>

#include "effects/effects.h"
#include "input/input.h"
#include "kit_gfx_support.h"
#include "player/player.h"

namespace {

constexpr uint32_t kFrameColours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00};

// A sheet of four frames; each frame is painted only in its left half (the side she faces in
// the sheets) with the colour of its number.
std::vector<uint32_t> LeftHalfSheet(int frame_w, int frame_h) {
    std::vector<uint32_t> pixels(static_cast<size_t>(frame_w) * 4 * frame_h, 0);
    for (int y = 0; y < frame_h; ++y) {
        for (int x = 0; x < frame_w * 4; ++x) {
            if (x % frame_w < frame_w / 2)
                pixels[y * frame_w * 4 + x] = 0xFF000000u | kFrameColours[x / frame_w];
        }
    }
    return pixels;
}

class HeroineDrawTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        ASSERT_EQ(std::system(("mkdir -p '" + dir + "/dat/img/char'").c_str()), 0);
        WritePicture("img/char/m00.png", 320, 80, LeftHalfSheet(80, 80));
        WritePicture("img/char/m05-0.png", 400, 80, LeftHalfSheet(100, 80));
        WorldReset();
        PlayerNewGame();
        PlayerLoadSprites();
        player.x = 400;
        player.y = 300;
        player.on_ground = 1;
        player.motion = MOTION_STAND;
    }
    void Draw() {
        FillScreen(0x000000);
        PlayerDraw();
    }
    // The colour 20 pixels to her left and to her right, at the height she is drawn at.
    uint32_t Left(int dx = 0) { return KitReadPixel(static_cast<int>(player.x) - 20 + dx, 305); }
    uint32_t Right(int dx = 0) { return KitReadPixel(static_cast<int>(player.x) + 20 + dx, 305); }
};

TEST_F(HeroineDrawTest, StandingFrameMirroredWhenFacingRight) {
    player.state_timer = 0;  // standing shows frame 3 first
    player.facing = 1;
    Draw();
    EXPECT_TRUE(ColourNear(Right(), kFrameColours[3]));
    EXPECT_TRUE(ColourNear(Left(), 0x000000));

    player.facing = 0;
    player.state_timer = 12;  // frame 2
    Draw();
    EXPECT_TRUE(ColourNear(Left(), kFrameColours[2]));
    EXPECT_TRUE(ColourNear(Right(), 0x000000));
    // Drawn 5 pixels below her centre: the 80-pixel frame ends at y + 45.
    EXPECT_TRUE(ColourNear(KitReadPixel(380, 343), kFrameColours[2]));
    EXPECT_TRUE(ColourNear(KitReadPixel(380, 347), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(380, 266), kFrameColours[2]));
    EXPECT_TRUE(ColourNear(KitReadPixel(380, 263), 0x000000));
}

TEST_F(HeroineDrawTest, ScreenShakeMovesHer) {
    player.facing = 0;
    shake_x = 30;
    Draw();
    EXPECT_TRUE(ColourNear(Left(), 0x000000));
    EXPECT_TRUE(ColourNear(Left(30), kFrameColours[3]));
}

TEST_F(HeroineDrawTest, BlinksWhileRecoveringAndVanishesWhenDead) {
    struct Case {
        int state;
        int timer;
        bool drawn;
    };
    const Case cases[] = {
        {PLAYER_RECOVERING, 40, false}, {PLAYER_RECOVERING, 41, true}, {PLAYER_NORMAL, 40, true},
        {PLAYER_HURT, 40, true},        {PLAYER_DEAD, 41, false},      {0, 41, false},
    };
    for (const Case& c : cases) {
        player.state = c.state;
        player.state_timer = c.timer;
        player.motion = MOTION_STAND;
        Draw();
        const uint32_t frame = kFrameColours[3 - (c.timer % 40) / 10];
        EXPECT_TRUE(ColourNear(Right(), c.drawn ? frame : 0x000000)) << c.state << " " << c.timer;
    }
}

TEST_F(HeroineDrawTest, GroundStrikesAreNudgedTowardsHerFacing) {
    player.motion = MOTION_GROUND_STRIKE;
    attack_box.frame = 0;  // frame 3
    player.facing = 1;
    Draw();
    // 100 wide, centred 10 to her right, mirrored: colour from x + 10 to x + 60.
    EXPECT_TRUE(ColourNear(KitReadPixel(458, 305), kFrameColours[3]));
    EXPECT_TRUE(ColourNear(KitReadPixel(462, 305), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(408, 305), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(412, 305), kFrameColours[3]));

    player.facing = 0;
    attack_box.frame = 8;  // frame 1
    Draw();
    EXPECT_TRUE(ColourNear(KitReadPixel(342, 305), kFrameColours[1]));
    EXPECT_TRUE(ColourNear(KitReadPixel(338, 305), 0x000000));
    EXPECT_TRUE(ColourNear(KitReadPixel(388, 305), kFrameColours[1]));
    EXPECT_TRUE(ColourNear(KitReadPixel(392, 305), 0x000000));
}

}  // namespace
