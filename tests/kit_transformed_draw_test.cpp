// Rotated and scaled pictures, drawn in one pass: the colours, blending and brightness they get
// match a plain draw of the same picture, they cover the area they should, and pictures partly or
// wholly off the screen are cut cleanly.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kit_gfx_support.h"
#include "platform/gfx/transformed_draw.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGrey = 0x646464;

int CountLit(int left, int top, int right, int bottom) {
    int lit = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) lit += KitReadPixel(x, y) != kGrey ? 1 : 0;
    }
    return lit;
}

}  // namespace

// Inside a solid picture a turned and scaled draw gets the very colour a plain draw gets, under
// every blend mode, brightness and filter.
TEST_F(KitGfxTest, TurnedAndScaledDrawsColourLikeAPlainDraw) {
    const int tinted = Solid("tinted.png", 16, 16, 0xC0A08060);  // partly see-through
    struct Case {
        int blend, param, red, green, blue, filter, transparent;
    };
    const Case cases[] = {
        {0, 0, 255, 255, 255, 0, 1},  {0, 0, 255, 255, 255, 0, 0},   {1, 128, 255, 255, 255, 1, 1},
        {1, 200, 90, 180, 255, 0, 0}, {2, 200, 255, 255, 255, 1, 1}, {2, 90, 40, 255, 120, 0, 1},
        {0, 0, 0, 0, 0, 1, 1},        {1, 255, 255, 0, 255, 1, 1},
    };
    for (const Case& c : cases) {
        FillScreen(kGrey);
        GfxSetBlend(c.blend, c.param);
        GfxSetBright(c.red, c.green, c.blue);
        GfxSetFilter(c.filter);
        GfxDraw(100, 100, tinted, c.transparent);
        GfxDrawRotated(300.0f, 108.0f, 2.5, 0.7, tinted, c.transparent, MIRROR_NONE);
        GfxDrawRotatedInt(500, 108, 0.75, 0.0, tinted, c.transparent, MIRROR_LEFT_RIGHT);
        GfxSetFilter(FILTER_NEAREST);
        GfxSetBright(255, 255, 255);
        GfxSetBlend(BLEND_NONE, 0);
        const uint32_t plain = KitReadPixel(108, 108);
        EXPECT_TRUE(ColourNear(KitReadPixel(300, 108), plain, 2))
            << "turned, blend " << c.blend << " param " << c.param << " filter " << c.filter;
        EXPECT_TRUE(ColourNear(KitReadPixel(500, 108), plain, 2))
            << "shrunk and mirrored, blend " << c.blend << " param " << c.param;
    }
}

// A turned square covers its own area (scale squared times its size) and nothing far outside it.
TEST_F(KitGfxTest, TurnedSquaresCoverTheirArea) {
    const int square = Solid("square.png", 20, 20, kWhite);
    struct Case {
        double scale, angle;
    };
    const Case cases[] = {{1.0, 0.7853981}, {2.0, 0.3}, {0.5, 2.0}, {3.0, -1.1}, {1.5, 3.14159263}};
    for (const Case& c : cases) {
        for (int filter = 0; filter <= 1; ++filter) {
            FillScreen(kGrey);
            GfxSetFilter(filter);
            GfxDrawRotated(200.5f, 200.5f, c.scale, c.angle, square, DRAW_TRANSPARENT, MIRROR_NONE);
            GfxSetFilter(FILTER_NEAREST);
            const double area = 400.0 * c.scale * c.scale;
            const double reach = 20.0 * c.scale * 0.7072 + 2;  // half the diagonal, and a pixel
            const int box = static_cast<int>(std::ceil(reach));
            EXPECT_NEAR(CountLit(200 - box, 200 - box, 201 + box, 201 + box), area, area * 0.04 + 8)
                << "scale " << c.scale << " angle " << c.angle << " filter " << filter;
            EXPECT_EQ(CountLit(0, 0, 800, 200 - box), 0) << "nothing above";
            EXPECT_EQ(CountLit(0, 201 + box, 800, 600), 0) << "nothing below";
        }
    }
}

// Pictures hanging over any edge, huge ones and ones far away are cut at the screen and never
// write outside it.
TEST_F(KitGfxTest, TurnedDrawsOverTheEdgesAreCut) {
    const int square = Solid("square.png", 32, 32, kWhite);
    FillScreen(kGrey);
    const float places[][2] = {{0, 0}, {799, 0}, {0, 599}, {799, 599}, {-40, 300}, {840, 300}, {400, -40}};
    for (const auto& p : places)
        GfxDrawRotated(p[0], p[1], 1.5, 0.5, square, DRAW_TRANSPARENT, MIRROR_LEFT_RIGHT);
    EXPECT_EQ(KitReadPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(KitReadPixel(799, 599), 0xFFFFFFu);
    EXPECT_EQ(KitReadPixel(400, 300), kGrey);
    GfxDrawRotated(400.0f, 300.0f, 100.0, 0.2, square, DRAW_TRANSPARENT,
                   MIRROR_NONE);  // far larger than the screen, within the size limit
    EXPECT_EQ(CountLit(0, 0, 800, 600), 800 * 600);
    FillScreen(kGrey);
    GfxDrawRotated(-5000.0f, 9000.0f, 1.0, 1.0, square, DRAW_TRANSPARENT, MIRROR_NONE);
    GfxDrawRotated(400.0f, 300.0f, 0.0, 1.0, square, DRAW_TRANSPARENT, MIRROR_NONE);  // no size at all
    EXPECT_EQ(CountLit(0, 0, 800, 600), 0);
}

// A captured picture drawn turned shows what was captured.
TEST_F(KitGfxTest, ACapturedPictureDrawsTurned) {
    const int capture = GfxMakeScreen(64, 64, 0);
    FillScreen(0x2040C0);
    GfxCapture(0, 0, 64, 64, capture, 1);
    FillScreen(kGrey);
    GfxDrawRotated(300.0f, 300.0f, 2.0, 0.4, capture, DRAW_OPAQUE, MIRROR_NONE);
    EXPECT_TRUE(ColourNear(KitReadPixel(300, 300), 0x2040C0, 0));
}

// The four-pixels-at-once path gives the very bits of the one-pixel path, whatever is drawn over
// whatever: pictures with every kind of alpha, upright, turned, scaled and mirrored, nearest and
// bilinear, under each blend mode, brightness and opacity, with runs of every length.
TEST(TransformedDrawTest, FourAtOnceMatchesOnePixelAtATime) {
    uint32_t seed = 2024;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    constexpr int kTexture = 40;
    std::vector<uint32_t> texture(kTexture * kTexture);
    for (uint32_t& texel : texture) {
        const uint32_t alpha_kinds[4] = {0, 255, next(256), 1};
        texel = alpha_kinds[next(4)] << 24 | next(1u << 24);
    }
    SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, 120, 90, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(narrow, nullptr);
    const SDL_BlendMode blends[3] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    const double angles[4] = {0.0, 0.0, 0.6, -2.4};
    const double scales[4] = {1.0, 1.0, 0.55, 2.3};
    int differing_draws = 0;
    for (int n = 0; n < 600; ++n) {
        auto* screen = static_cast<uint32_t*>(wide->pixels);
        for (int i = 0; i < wide->w * wide->h; ++i) screen[i] = next(0xFFFFFFFFu);
        std::copy(screen, screen + wide->w * wide->h, static_cast<uint32_t*>(narrow->pixels));
        const SDL_Rect source{static_cast<int>(next(10)), static_cast<int>(next(10)),
                              1 + static_cast<int>(next(30)), 1 + static_cast<int>(next(30))};
        const double scale = scales[next(4)];
        const bool tinted = next(2) == 1;
        TransformedDraw draw{static_cast<float>(next(120)) + (next(2) == 1 ? 0.5f : 0.0f),
                             static_cast<float>(next(90)),
                             source.w * scale,
                             source.h * scale,
                             angles[next(4)],
                             next(2) == 1,
                             next(2) == 1,
                             blends[next(3)],
                             tinted,
                             tinted ? next(256) : 255,
                             tinted ? next(256) : 255,
                             tinted ? next(256) : 255,
                             next(2) == 1 ? 255 : next(256)};
        DrawTransformed(wide, texture.data(), kTexture, source, draw);
        DrawTransformedOnePixelAtATime(narrow, texture.data(), kTexture, source, draw);
        differing_draws +=
            std::memcmp(wide->pixels, narrow->pixels, static_cast<size_t>(wide->pitch) * wide->h) != 0;
    }
    EXPECT_EQ(differing_draws, 0);
    SDL_FreeSurface(wide);
    SDL_FreeSurface(narrow);
}
