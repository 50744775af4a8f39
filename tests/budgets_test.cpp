// Memory budgets: decoded pictures and decoded sound clips each stay within a total; a file
// beyond what is left is refused with its line, and the game plays on without it.
#include <cstdint>
#include <string>
#include <vector>

#include "kit_gfx_support.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "scratch_data.h"

namespace {

// A picture of the largest size decodes to 64 MiB: the budget of 512 MiB takes eight of them.
TEST_F(KitGfxTest, DecodedPicturesStayWithinTheirBudget) {
    const std::string path = Solid("big.png", 4096, 4096, 0xFF3070B0u) < 1 ? "" : dir + "/dat/big.png";
    ASSERT_FALSE(path.empty());
    Restart(false);  // the solid picture's own load let go
    std::vector<int> handles;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 9; ++i) handles.push_back(GfxLoad("dat/big.png", 0));
    const std::string err = testing::internal::GetCapturedStderr();
    for (int i = 0; i < 8; ++i) EXPECT_GE(handles[i], 1) << i;
    EXPECT_EQ(handles[8], -1);
    EXPECT_EQ(err, "game: " + path +
                       ": picture refused: its 4096 x 4096 pixels would take the decoded pictures past their "
                       "budget of 512 MiB\n");
    // The kit started again has the whole budget back.
    Restart(false);
    EXPECT_GE(GfxLoad("dat/big.png", 0), 1);
}

// A ten-minute 4 kHz 8-bit mono WAV: 2.4 MB on disk, 106 MB as stereo frames at the mixer rate.
std::vector<uint8_t> LongWav() {
    const uint32_t rate = 4000;
    const uint32_t frames = rate * 600;
    std::vector<uint8_t> bytes;
    auto text = [&bytes](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto u32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&bytes](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + frames);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    text("data");
    u32(frames);
    bytes.resize(bytes.size() + frames, 128);
    return bytes;
}

TEST(SoundBudgetTest, DecodedClipsStayWithinTheirBudget) {
    KitAudioStop();
    ScratchData scratch("soundbudget");
    ASSERT_TRUE(scratch.Made());
    ASSERT_TRUE(scratch.Write("long.wav", LongWav()));
    const std::string path = scratch.Path("long.wav").string();
    testing::internal::CaptureStderr();
    const int first = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
    const int second = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
    const int third = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GE(first, 1);
    EXPECT_GE(second, 1);
    EXPECT_EQ(third, -1);
    EXPECT_EQ(err,
              "game: " + path +
                  ": sound refused: its 100 MiB decoded would take the sound clips past their budget of 256 "
                  "MiB\n");
    // A clip let go gives its share back.
    SndDelete(first);
    EXPECT_GE(SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED), 1);
    KitAudioStop();
}

}  // namespace
