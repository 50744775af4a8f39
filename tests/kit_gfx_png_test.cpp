// PNG reading: every colour type and depth becomes the same RGBA picture; damaged or missing
// files give -1 and never a crash.
#include <string>
#include <vector>

#include "kit_gfx_support.h"

namespace {

// A PNG assembled by hand (stored, uncompressed deflate), so the tests can make colour types our
// own writer never produces.
uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(Crc(type + data));
}

std::string Stored(const std::string& raw) {
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    const auto n = static_cast<uint16_t>(raw.size());
    std::string z = "\x78\x01";
    z += '\x01';
    z += static_cast<char>(n & 255);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 255);
    z += static_cast<char>((~n >> 8) & 255);
    return z + raw + BigEndian((b << 16) | a);
}

// rows: the filtered scanlines without their filter byte (filter 0 is added).
std::string HandPng(int width, int height, int depth, int colour_type, const std::vector<std::string>& rows,
                    const std::string& palette = "", const std::string& transparency = "") {
    std::string header = BigEndian(static_cast<uint32_t>(width)) + BigEndian(static_cast<uint32_t>(height));
    header += static_cast<char>(depth);
    header += static_cast<char>(colour_type);
    header += std::string(3, '\0');
    std::string raw;
    for (const std::string& row : rows) raw += '\0' + row;
    std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header);
    if (!palette.empty()) png += Chunk("PLTE", palette);
    if (!transparency.empty()) png += Chunk("tRNS", transparency);
    return png + Chunk("IDAT", Stored(raw)) + Chunk("IEND", "");
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST_F(KitGfxTest, EveryColourTypeAndDepthDecodesToTheSameColours) {
    struct Case {
        const char* name;
        std::string png;
        uint32_t left, right;  // drawn with transparency over 0x204060
    };
    const Case cases[] = {
        {"grey 8", HandPng(2, 1, 8, 0, {Bytes({0x80, 0xFF})}), 0x808080, 0xFFFFFF},
        {"grey 1", HandPng(2, 1, 1, 0, {Bytes({0x40})}), 0x000000, 0xFFFFFF},
        {"grey 16", HandPng(2, 1, 16, 0, {Bytes({0x80, 0x00, 0x00, 0x00})}), 0x808080, 0x000000},
        {"grey alpha 8", HandPng(2, 1, 8, 4, {Bytes({0xFF, 0xFF, 0xFF, 0x00})}), 0xFFFFFF, 0x204060},
        {"rgb 8", HandPng(2, 1, 8, 2, {Bytes({0xFF, 0, 0, 0, 0, 0xFF})}), 0xFF0000, 0x0000FF},
        {"rgb 16", HandPng(2, 1, 16, 2, {Bytes({0, 0, 0xFF, 0xFF, 0, 0, 0x12, 0, 0x34, 0, 0x56, 0})}),
         0x00FF00, 0x123456},
        {"rgba 16", HandPng(2, 1, 16, 6, {Bytes({0xFF, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0})}),
         0xFF0000, 0x204060},
        {"palette 2 with tRNS",
         HandPng(2, 1, 2, 3, {Bytes({0x10})}, Bytes({0, 0, 0, 0x11, 0x22, 0x33}), Bytes({0})), 0x204060,
         0x112233},
        {"grey 8 with tRNS", HandPng(2, 1, 8, 0, {Bytes({0x10, 0x20})}, "", Bytes({0, 0x10})), 0x204060,
         0x202020},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = WriteBytes("case" + std::to_string(n++) + ".png", c.png);
        const int picture = GfxLoad(path.c_str(), 0);
        ASSERT_GE(picture, 1) << c.name;
        int w = 0, h = 0;
        GfxGetSize(picture, &w, &h);
        EXPECT_EQ(w, 2) << c.name;
        EXPECT_EQ(h, 1) << c.name;
        FillScreen(0x204060);
        GfxDraw(0, 0, picture, DRAW_TRANSPARENT);
        EXPECT_TRUE(ColourNear(KitReadPixel(0, 0), c.left, 1)) << c.name;
        EXPECT_TRUE(ColourNear(KitReadPixel(1, 0), c.right, 1)) << c.name;
    }
}

// A header may declare any size; nothing is allocated for one that is beyond the limit or that
// the file's bytes cannot hold, and a chunk's length is held to a limit before it is read. Each
// refusal names the file and why. (A 100-byte file declaring 16384 x 16384 used to make every
// load allocate and clear a gigabyte first.)
TEST_F(KitGfxTest, DeclaredSizesAndChunksBeyondTheFileOrTheLimitsAreRefused) {
    const std::string tiny_idat = Chunk("IDAT", Stored(std::string(7, '\0')));
    const auto header = [](uint32_t width, uint32_t height) {
        return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + Bytes({8, 6, 0, 0, 0}));
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::string short_png = header(2000, 2000) + tiny_idat + Chunk("IEND", "");
    const std::string short_reason =
        "picture refused: declares 2000 x 2000 pixels, more than its " + std::to_string(short_png.size()) + " bytes can hold";
    const Case cases[] = {
        {"huge.png", header(16384, 16384) + tiny_idat + Chunk("IEND", ""),
         "picture refused: declares 16384 x 16384 pixels, more than 16777216"},
        {"wide.png", header(16384, 2048) + tiny_idat + Chunk("IEND", ""),
         "picture refused: declares 16384 x 2048 pixels, more than 16777216"},
        {"short.png", short_png, short_reason.c_str()},
        // Cut after its header, then a text chunk whose length says 2 GiB: refused for its length,
        // before anything is allocated for it (libpng's own report of it is a mere warning).
        {"chunk.png", header(8, 8) + BigEndian(0x7FFFFFF0u) + "tEXt" + "Comment",
         "chunk.png: picture refused: tEXt: chunk data is too large"},
    };
    for (const Case& c : cases) {
        const std::string path = WriteBytes(c.name, c.bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(GfxLoad(path.c_str(), 0), -1) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
        EXPECT_NE(err.find(path + ": picture refused"), std::string::npos) << err;
        EXPECT_EQ(err.find("game: "), err.rfind("game: ")) << "one line: " << err;
    }
    // A picture at the limits loads: 4096 x 4096 of one colour compresses to a few kilobytes.
    std::vector<uint32_t> big(4096u * 4096u, 0xFF00FF00u);
    testing::internal::CaptureStderr();
    const int handle = LoadPicture("big.png", 4096, 4096, big);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(handle, 1);
}

TEST_F(KitGfxTest, DamagedOrMissingPngGivesMinusOne) {
    const std::string good = HandPng(2, 2, 8, 2, {std::string(6, '\x7f'), std::string(6, '\x7f')});
    ASSERT_GE(GfxLoad(WriteBytes("good.png", good).c_str(), 0), 1);
    std::string bad_crc = good;
    bad_crc[good.size() - 20] ^= 0x55;  // inside the IDAT data
    std::string huge = good;
    huge[16] = '\x7f';  // width far beyond any picture
    const std::string cases[] = {
        "",
        "not a picture at all",
        good.substr(0, 8),
        good.substr(0, 40),
        good.substr(0, good.size() - 12),  // no IEND
        bad_crc,
        huge,
        HandPng(2, 2, 8, 2, {std::string(6, 'x')}),  // one row short
        HandPng(2, 1, 3, 0, {Bytes({0})}),           // a depth grey does not have
        HandPng(2, 1, 8, 3, {Bytes({0, 1})}),        // palette missing
    };
    int n = 0;
    for (const std::string& bytes : cases) {
        const std::string path = WriteBytes("bad" + std::to_string(n) + ".png", bytes);
        EXPECT_EQ(GfxLoad(path.c_str(), 0), -1) << "case " << n;
        int handles[2] = {3, 3};
        EXPECT_EQ(GfxLoadFrames(path.c_str(), 2, 2, 1, 1, 1, handles, 0), -1) << "case " << n;
        EXPECT_EQ(handles[0], -1);
        ++n;
    }
    EXPECT_EQ(GfxLoad("dat/no_such_file.png", 0), -1);
    EXPECT_EQ(GfxLoad("dat", 0), -1) << "a folder";
    EXPECT_EQ(GfxLoad(nullptr, 0), -1);
}

}  // namespace
