// Loading pictures ahead of need and without drawing: every handle, size and pixel is what a
// plain load on demand gives, failures included.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit_gfx_support.h"

namespace {

// A sheet of three 8 x 8 frames, each its own colour, with a see-through corner.
std::vector<uint32_t> Sheet() {
    std::vector<uint32_t> px(24 * 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 24; ++x) {
            const uint32_t colour = 0xFF000000u | static_cast<uint32_t>((x / 8 + 1) * 60) << (8 * (x / 8));
            px[y * 24 + x] = x % 8 == 0 && y == 0 ? 0 : colour;
        }
    }
    return px;
}

}  // namespace

TEST_F(KitGfxTest, PicturesDecodedAheadLoadExactlyAsOnDemand) {
    std::system(("mkdir -p '" + dir + "/dat/img/sub'").c_str());
    WritePicture("img/sheet.png", 24, 8, Sheet());
    WritePicture("img/sub/wide.png", 40, 4, std::vector<uint32_t>(160, 0xFF3070B0u));
    std::ifstream good(dir + "/dat/img/sheet.png", std::ios::binary);
    std::stringstream bytes;
    bytes << good.rdbuf();
    const std::string whole = bytes.str();
    WriteBytes("img/cut.png", whole.substr(0, whole.size() - 30));  // a sound header, no end
    WriteBytes("img/junk.png", "not a picture");

    // Handles, sizes and what each one draws, loaded in an order unlike the files' own.
    auto load_all = [&] {
        std::vector<long long> got;
        int frames[3] = {0, 0, 0};
        got.push_back(GfxLoad("dat/img/sub/wide.png", 0));
        got.push_back(GfxLoad("dat/img/cut.png", 0));
        got.push_back(GfxLoadFrames("dat/img/sheet.png", 3, 3, 1, 8, 8, frames, 0));
        got.insert(got.end(), frames, frames + 3);
        got.push_back(GfxLoad("dat/img/sheet.png", 0));  // the same file again
        got.push_back(GfxLoad("dat/img/junk.png", 0));
        got.push_back(GfxLoad("dat/img/missing.png", 0));
        for (int handle : {frames[0], frames[1], frames[2], static_cast<int>(got[0])}) {
            int w = 0;
            int h = 0;
            got.push_back(GfxGetSize(handle, &w, &h));
            got.push_back(w * 1000 + h);
            FillScreen(0x101010);
            GfxDrawRotated(100.0f, 100.0f, 4.0, 0.3, handle, DRAW_TRANSPARENT, MIRROR_NONE);
            GfxDraw(300, 300, handle, DRAW_TRANSPARENT);
            for (int p = 0; p < 40; ++p) got.push_back(KitReadPixel(84 + p, 95 + p % 10));
            got.push_back(KitReadPixel(300, 300));
            got.push_back(KitReadPixel(303, 301));
        }
        return got;
    };
    const std::vector<long long> on_demand = load_all();
    ASSERT_EQ(on_demand[1], -1) << "the cut file fails";
    ASSERT_GE(on_demand[2 + 4], 1) << "the sheet loads";
    static const char* const catalogue[] = {"dat/img/sub/wide.png", "dat/img/cut.png", "dat/img/sheet.png",
                                            "dat/img/junk.png", "dat/img/missing.png"};
    GfxSetPictureCatalogue(catalogue, 5);
    for (int round = 0; round < 3; ++round) {  // the worker ahead, behind or in the middle
        Restart(false, true);
        EXPECT_EQ(KitPicturesDecodedAhead(), 4) << "the catalogue's files that are there";
        EXPECT_EQ(load_all(), on_demand) << "round " << round;
    }
    GfxSetPictureCatalogue(nullptr, 0);
}

// Only the catalogue's pictures are decoded ahead, never whatever else lies in the folder.
TEST_F(KitGfxTest, PicturesOutsideTheCatalogueAreNotDecodedAhead) {
    std::system(("mkdir -p '" + dir + "/dat/img'").c_str());
    for (const char* name : {"img/game.png", "img/extra1.png", "img/extra2.png"})
        WritePicture(name, 64, 64, std::vector<uint32_t>(64 * 64, 0xFF3070B0u));
    static const char* const catalogue[] = {"dat/img/game.png"};
    GfxSetPictureCatalogue(catalogue, 1);
    Restart(false, true);
    EXPECT_EQ(KitPicturesDecodedAhead(), 1);
    EXPECT_GE(GfxLoad("dat/img/extra1.png", 0), 1) << "loaded on demand all the same";
    GfxSetPictureCatalogue(nullptr, 0);
    Restart(false, true);
    EXPECT_EQ(KitPicturesDecodedAhead(), 0);
}

TEST_F(KitGfxTest, NoDrawKnowsEverySizeWithoutDecoding) {
    WritePicture("odd.png", 37, 11, std::vector<uint32_t>(37 * 11, 0xFF00FF00u));
    auto sizes = [] {
        std::vector<int> got;
        int frames[4] = {0, 0, 0, 0};
        got.push_back(GfxLoadFrames("dat/odd.png", 4, 4, 1, 9, 11, frames, 0));
        got.insert(got.end(), frames, frames + 4);
        got.push_back(GfxLoadFrames("dat/odd.png", 2, 2, 1, 19, 11, frames, 0));  // does not fit
        const int whole = GfxLoad("dat/odd.png", 0);
        for (int handle : {frames[0], frames[3], whole}) {
            int w = 0;
            int h = 0;
            got.push_back(GfxGetSize(handle, &w, &h));
            got.push_back(w);
            got.push_back(h);
        }
        return got;
    };
    const std::vector<int> drawn = sizes();
    Restart(true);
    EXPECT_EQ(sizes(), drawn);
}

// Loads of one file decoded ahead share its pixels: a capture into one of them (the kit copies
// before it writes) leaves the other as the file has it, drawn upright or turned. A file asked
// for ahead of the others loads as any other.
TEST_F(KitGfxTest, ACaptureIntoOneLoadOfAFileLeavesTheOtherLoadAlone) {
    std::system(("mkdir -p '" + dir + "/dat/img'").c_str());
    WritePicture("img/plain.png", 40, 40, std::vector<uint32_t>(1600, 0xFF3070B0u));
    static const char* const catalogue[] = {"dat/img/plain.png"};
    GfxSetPictureCatalogue(catalogue, 1);
    Restart(false, true);
    GfxPrefetch("dat/img/plain.png");
    GfxPrefetch("dat/img/not-there.png");
    const int captured = GfxLoad("dat/img/plain.png", 0);
    const int kept = GfxLoad("dat/img/plain.png", 0);
    ASSERT_GE(captured, 1);
    ASSERT_GE(kept, 1);
    FillScreen(0xC02020);
    GfxCapture(0, 0, 40, 40, captured, 0);
    for (const int handle : {captured, kept}) {
        FillScreen(0x101010);
        GfxDraw(100, 100, handle, DRAW_TRANSPARENT);
        GfxDrawRotated(300.0f, 300.0f, 1.0, 0.3, handle, DRAW_TRANSPARENT, MIRROR_NONE);
        const uint32_t expected = handle == captured ? 0xC02020u : 0x3070B0u;
        EXPECT_EQ(KitReadPixel(120, 120), expected) << "upright, handle " << handle;
        EXPECT_EQ(KitReadPixel(300, 300), expected) << "turned, handle " << handle;
    }
    GfxSetPictureCatalogue(nullptr, 0);
}
