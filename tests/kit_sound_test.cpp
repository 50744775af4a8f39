// The sound kit: loading by content, every WAV layout and Ogg, play once / loop / loop start,
// volume, resuming, silent frame-driven playback, bad handles and bad files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "scratch_data.h"
#include "sound_fixtures.h"

namespace {

constexpr int RATE = 44100;

class SoundTest : public ::testing::Test {
   protected:
    void SetUp() override {
        KitAudioStop();  // no device, no sounds: the mixer starts empty
        saved_options = KitGetOptions();
        ASSERT_TRUE(scratch.Made());
    }
    void TearDown() override {
        KitAudioStop();
        KitConfigure(saved_options);
    }
    // Writes bytes to a file in the test folder and loads it.
    int Load(const std::vector<uint8_t>& bytes, const std::string& name = "sound.wav") {
        const std::string path = scratch.Path(name).string();
        EXPECT_TRUE(scratch.Write(name, bytes));
        return SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
    }
    std::vector<int16_t> Mix(int frames) {
        std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
        KitMixAudio(out.data(), frames);
        return out;
    }
    // Frames mixed until the voice stops, mixing in small steps (at most `limit`).
    int FramesUntilSilent(int handle, int limit) {
        int frames = 0;
        while (SndIsPlaying(handle) != 0 && frames < limit) {
            Mix(1);
            ++frames;
        }
        return frames;
    }
    KitOptions saved_options;
    ScratchData scratch{"kit_sound"};
};

SampleAt Constant(int left, int right) {
    return [left, right](int64_t, int channel) { return channel == 0 ? left : right; };
}

struct WavLayout {
    int bits;
    int channels;
    int rate;
};

TEST_F(SoundTest, EveryWavLayoutDecodesToTheRightLevelsAndLength) {
    const WavLayout layouts[] = {{8, 1, 11025},  {8, 2, 22050},  {16, 1, 8000}, {16, 2, 44100},
                                 {16, 2, 48000}, {16, 1, 37800}, {8, 2, 96000}, {16, 1, 44100}};
    for (const WavLayout& layout : layouts) {
        SCOPED_TRACE(testing::Message()
                     << layout.bits << " bit, " << layout.channels << " ch, " << layout.rate);
        // 8-bit stores unsigned bytes around 128: 192 and 96 are +16384 and -8192.
        const int left = layout.bits == 8 ? 192 : 12000;
        const int right = layout.bits == 8 ? 96 : -7000;
        const int64_t frames = layout.rate / 10;
        const int h = Load(MakeWav(layout.bits, layout.channels, layout.rate, frames, Constant(left, right)));
        ASSERT_GT(h, 0);
        SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
        const std::vector<int16_t> out = Mix(RATE / 5);
        const int want_left = layout.bits == 8 ? 16384 : 12000;
        const int want_right = layout.channels == 1 ? want_left : (layout.bits == 8 ? -8192 : -7000);
        EXPECT_EQ(out[200], want_left);
        EXPECT_EQ(out[201], want_right);
        // A tenth of a second at any rate is a tenth of a second at the mixer rate.
        const int expected = static_cast<int>((frames * RATE + layout.rate - 1) / layout.rate);
        EXPECT_NE(out[(expected - 1) * 2], 0);
        EXPECT_EQ(out[expected * 2], 0);
        EXPECT_EQ(SndIsPlaying(h), 0);
        SndDelete(h);
    }
}

TEST_F(SoundTest, ResamplingInterpolatesBetweenSourceFrames) {
    // 22050 Hz ramp: every second output frame lies halfway between two source frames.
    const int h = Load(MakeWav(16, 1, 22050, 100, [](int64_t f, int) { return 1000 + 100 * f; }));
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    const std::vector<int16_t> out = Mix(8);
    const int16_t expected[] = {1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i * 2], expected[i]) << "frame " << i;
}

TEST_F(SoundTest, FormatIsRecognisedByContentNotByName) {
    const std::vector<uint8_t> wav = MakeWav(16, 1, RATE, 100, Constant(5000, 5000));
    const std::vector<uint8_t> ogg =
        EncodeOgg(1, RATE, 4410, 0.2f, [](int64_t f, int) { return 0.5 * std::sin(f * 0.05); });
    EXPECT_GT(Load(wav, "really_a_wav.ogg"), 0);
    EXPECT_GT(Load(ogg, "really_an_ogg.wav"), 0);

    // A game path without an extension, resolved against the data folder.
    ASSERT_TRUE(scratch.Write("dat/se/tarsel/e_damage2", wav));
    KitOptions options = saved_options;
    options.data_dir = scratch.Dir();
    KitConfigure(options);
    const int h = SndLoad("dat/se/tarsel/e_damage2", SND_BUFFERS, SND_UNUSED);
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    EXPECT_EQ(Mix(1)[0], 5000);
}

TEST_F(SoundTest, OggDecodesAndPlaysToItsEnd) {
    // 0.25 s of a 441 Hz tone at 22050 Hz, stereo with the right side at half level.
    const int64_t frames = 22050 / 4;
    const int h = Load(EncodeOgg(2, 22050, frames, 0.4f,
                                 [](int64_t f, int c) {
                                     return (c == 0 ? 0.5 : 0.25) * std::sin(2 * M_PI * 441.0 * f / 22050);
                                 }),
                       "tone.ogg");
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    const std::vector<int16_t> out = Mix(2 * static_cast<int>(frames) + 100);
    double left = 0, right = 0;
    for (int i = 1000; i < 9000; ++i) {
        left += std::abs(out[i * 2]);
        right += std::abs(out[i * 2 + 1]);
    }
    // Mean level of a sine of amplitude 0.5 is 0.5 * 2/pi of full scale.
    EXPECT_NEAR(left / 8000 / 32768, 0.5 * 2 / M_PI, 0.02);
    EXPECT_NEAR(right / left, 0.5, 0.05);
    EXPECT_EQ(SndIsPlaying(h), 0);
    for (int i = 2 * static_cast<int>(frames) + 2; i < 2 * static_cast<int>(frames) + 100; ++i) {
        EXPECT_EQ(out[i * 2], 0) << i;
    }
}

TEST_F(SoundTest, LongOggStreamsThroughToItsEndAndLoops) {
    // 20 s at 8000 Hz mono: far longer than what is decoded ahead, so it is played as it decodes.
    const int64_t frames = 8000 * 20;
    const int h = Load(EncodeOgg(1, 8000, frames, 0.0f,
                                 [](int64_t f, int) { return 0.4 * std::sin(2 * M_PI * 200.0 * f / 8000); }),
                       "long.ogg");
    ASSERT_GT(h, 0);
    const int expected = static_cast<int>(frames * RATE / 8000);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    Mix(expected - 1000);
    EXPECT_EQ(SndIsPlaying(h), 1);
    Mix(2000);
    EXPECT_EQ(SndIsPlaying(h), 0);

    // Looping from 1 s: after the end the voice goes on with what followed the 1 s mark.
    SndSetLoopStart(1000, h);
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    const std::vector<int16_t> out = Mix(expected + RATE);
    EXPECT_EQ(SndIsPlaying(h), 1);
    for (int i = 0; i < RATE; i += 7) ASSERT_NEAR(out[(expected + i) * 2], out[(RATE + i) * 2], 2) << i;
}

// A track is read from its file as it plays, never whole: the file held open plays on to its end
// even once its name is gone from the folder.
TEST_F(SoundTest, ATrackIsReadFromItsFileAsItPlays) {
    const int64_t frames = 8000 * 10;
    const int h = Load(EncodeOgg(1, 8000, frames, 0.0f,
                                 [](int64_t f, int) { return 0.4 * std::sin(2 * M_PI * 200.0 * f / 8000); }),
                       "read_as_played.ogg");
    ASSERT_GT(h, 0);
    std::filesystem::remove(scratch.Path("read_as_played.ogg"));
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    const int expected = static_cast<int>(frames * RATE / 8000);
    const std::vector<int16_t> out = Mix(expected - 1000);
    int loud = 0;
    for (int i = expected - 2 * RATE; i < expected - 1000; ++i) loud += std::abs(out[i * 2]) > 3000 ? 1 : 0;
    EXPECT_GT(loud, RATE / 2) << "the last seconds come from the file";
    EXPECT_EQ(SndIsPlaying(h), 1);
}

TEST_F(SoundTest, OggLoopRestartsWithTheTrackStart) {
    const int64_t frames = 10000;
    const int h =
        Load(EncodeOgg(1, RATE, frames, 0.3f,
                       [](int64_t f, int) {
                           return 0.5 * std::sin(2 * M_PI * 300.0 * f / RATE) * (f < 5000 ? 1.0 : 0.2);
                       }),
             "loop.ogg");
    ASSERT_GT(h, 0);
    SndSetLoopStart(0, h);
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    const std::vector<int16_t> out = Mix(static_cast<int>(frames) * 2 + 500);
    for (int i = 0; i < 2000; ++i) ASSERT_NEAR(out[(frames + i) * 2], out[i * 2], 2) << i;
}

// A loop of 2 ms at 192 kHz (decoded whole when it opens, so looping never restarts the decoder):
// a second of it plays on without a gap.
TEST_F(SoundTest, ATinyLoopAtAHighRatePlaysOnWithoutGaps) {
    const int rate = 192000;
    const int h =
        Load(EncodeOgg(1, rate, rate / 500, 0.3f,
                       [rate](int64_t f, int) { return 0.5 + 0.3 * std::sin(2 * M_PI * 1000.0 * f / rate); }),
             "tiny.ogg");
    ASSERT_GT(h, 0);
    SndSetLoopStart(0, h);
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    int longest_quiet = 0;
    for (int block = 0; block < RATE / 1024; ++block) {
        const std::vector<int16_t> out = Mix(1024);
        int quiet = 0;
        for (int i = block == 0 ? 64 : 0; i < 1024; ++i) {
            quiet = std::abs(out[i * 2]) < 1000 ? quiet + 1 : 0;
            longest_quiet = std::max(longest_quiet, quiet);
        }
        ASSERT_EQ(SndIsPlaying(h), 1) << block;
        ASSERT_GT(std::abs(out[512 * 2]), 1000) << "block " << block;
    }
    EXPECT_LT(longest_quiet, 10);
}

TEST_F(SoundTest, PlayOnceEndsAndLoopRestartsAtItsLoopPoint) {
    // A ramp whose value names its frame: 100 + 10 * frame.
    const int h = Load(MakeWav(16, 1, RATE, 1000, [](int64_t f, int) { return 100 + 10 * f; }));
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    EXPECT_EQ(FramesUntilSilent(h, 5000), 1000);

    SndSetLoopStart(10, h);  // 10 ms = frame 441
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    const std::vector<int16_t> out = Mix(2200);
    EXPECT_EQ(out[999 * 2], 100 + 10 * 999);
    EXPECT_EQ(out[1000 * 2], 100 + 10 * 441);
    EXPECT_EQ(out[1559 * 2], 100 + 10 * 441);
    EXPECT_EQ(SndIsPlaying(h), 1);

    SndSetLoopStart(0, h);
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    EXPECT_EQ(Mix(1001)[1000 * 2], 100);
}

TEST_F(SoundTest, StopThenResumeGoesOnWhereItWasAndPlayAgainRestarts) {
    const int h = Load(MakeWav(16, 1, RATE, 1000, [](int64_t f, int) { return 100 + 10 * f; }));
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    Mix(300);
    SndStop(h);
    EXPECT_EQ(SndIsPlaying(h), 0);
    EXPECT_EQ(Mix(1)[0], 0);
    SndPlay(h, PLAY_ONCE, PLAY_RESUME);
    EXPECT_EQ(Mix(1)[0], 100 + 10 * 300);
    // One handle is one voice: playing it again restarts it instead of adding a second voice.
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    EXPECT_EQ(KitPlayingVoices(), 1);
    EXPECT_EQ(Mix(1)[0], 100);
    // A finished sound resumed plays from its start.
    Mix(2000);
    SndPlay(h, PLAY_ONCE, PLAY_RESUME);
    EXPECT_EQ(Mix(1)[0], 100);
}

TEST_F(SoundTest, VolumeFollowsTheLoudnessCurve) {
    const int h = Load(MakeWav(16, 1, RATE, 20000, Constant(20000, 20000)));
    ASSERT_GT(h, 0);
    const int volumes[] = {255, 200, 128, 64, 32, 1, 0};
    for (int volume : volumes) {
        SndSetVolume(volume, h);
        SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
        // Half the volume value sounds half as loud: 10 dB less.
        const double expected =
            volume == 0 ? 0.0 : 20000 * std::pow(10.0, 10.0 * std::log2(volume / 255.0) / 20);
        EXPECT_NEAR(Mix(1)[0], expected, 2.0) << "volume " << volume;  // 16.16 gain, truncated mix
    }
    // Two sounds add; the sum is clipped, not wrapped.
    const int h2 = Load(MakeWav(16, 1, RATE, 100, Constant(20000, 20000)), "second.wav");
    SndSetVolume(255, h);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    SndPlay(h2, PLAY_ONCE, PLAY_FROM_START);
    EXPECT_EQ(Mix(1)[0], 32767);
}

TEST_F(SoundTest, WithoutADeviceEachFrameAdvancesOneSixtiethOfASecond) {
    const int h = Load(MakeWav(16, 1, RATE, 735 * 3, Constant(1000, 1000)));
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(SndIsPlaying(h), 1) << frame;
        KitAudioAdvanceFrame();
    }
    EXPECT_EQ(SndIsPlaying(h), 0);
    EXPECT_EQ(KitAudioRate(), RATE);
}

TEST_F(SoundTest, HandlesMinusOneZeroAndDeletedDoNothing) {
    for (int handle : {-1, 0, 9999}) {
        SndPlay(handle, PLAY_ONCE, PLAY_FROM_START);
        SndStop(handle);
        SndSetVolume(100, handle);
        SndSetLoopStart(10, handle);
        EXPECT_EQ(SndIsPlaying(handle), 0);
        SndDelete(handle);
    }
    const int h = Load(MakeWav(16, 1, RATE, 100, Constant(1000, 1000)));
    ASSERT_GT(h, 0);
    SndPlay(h, PLAY_LOOP, PLAY_FROM_START);
    SndDelete(h);
    EXPECT_EQ(SndIsPlaying(h), 0);
    EXPECT_EQ(KitPlayingVoices(), 0);
    EXPECT_EQ(Mix(1)[0], 0);
    SndPlay(h, PLAY_ONCE, PLAY_FROM_START);
    EXPECT_EQ(KitPlayingVoices(), 0);
}

std::vector<uint8_t> WithU32At(std::vector<uint8_t> bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}
std::vector<uint8_t> WithU16At(std::vector<uint8_t> bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
    return bytes;
}

// The Ogg page checksum (polynomial 0x04C11DB7, not reflected), so a test can change a header.
uint32_t OggPageCrc(const std::vector<uint8_t>& bytes, size_t from, size_t length) {
    uint32_t crc = 0;
    for (size_t i = from; i < from + length; ++i) {
        crc ^= static_cast<uint32_t>(bytes[i]) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The same Ogg file with another rate in its identification header (the first page).
std::vector<uint8_t> WithOggRate(std::vector<uint8_t> ogg, uint32_t rate) {
    const size_t segments = ogg[26];
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += ogg[27 + i];
    const size_t page = 27 + segments + body;
    const size_t rate_at = 27 + segments + 12;  // "\x01vorbis", version, channels, then the rate
    for (int i = 0; i < 4; ++i) ogg[rate_at + i] = static_cast<uint8_t>(rate >> (8 * i));
    for (int i = 0; i < 4; ++i) ogg[22 + i] = 0;
    const uint32_t crc = OggPageCrc(ogg, 0, page);
    for (int i = 0; i < 4; ++i) ogg[22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    return ogg;
}

// Headers may lie about the rate or the length; what a file may declare is bounded, so that no
// header costs more than the file's content: a 1 Hz WAV was resampled into gigabytes at load, a
// 2,000,000,000 Hz Ogg track stalled every frame decoding. Each refusal is one diagnostic line.
TEST_F(SoundTest, RatesAndLengthsBeyondTheLimitsAreRefusedWithTheirReason) {
    const std::vector<uint8_t> wav = MakeWav(16, 1, 8000, 17500, Constant(1, 1));  // 35 KB
    const std::vector<uint8_t> ogg =
        EncodeOgg(1, RATE, 4410, 0.2f, [](int64_t f, int) { return std::sin(f); });
    ASSERT_GE(Load(WithOggRate(ogg, RATE), "same.ogg"), 1) << "the checksum is made right";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"WAV at 1 Hz", WithU32At(wav, 24, 1), "rate outside 4000 to 384000 Hz"},
        {"WAV at 3999 Hz", WithU32At(wav, 24, 3999), "rate outside 4000 to 384000 Hz"},
        {"WAV at 384001 Hz", WithU32At(wav, 24, 384001), "rate outside 4000 to 384000 Hz"},
        {"WAV of ten minutes and a frame", MakeWav(8, 1, 4000, 600 * 4000 + 1, Constant(128, 128)),
         "longer than ten minutes"},
        {"Ogg at 2,000,000,000 Hz", WithOggRate(ogg, 2000000000u), "rate outside 4000 to 384000 Hz"},
        {"Ogg at 1 Hz", WithOggRate(ogg, 1), "rate outside 4000 to 384000 Hz"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load(c.bytes, "lying.snd"), -1) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "game: " + scratch.Path("lying.snd").string() + ": sound refused: " + c.reason + "\n")
            << c.what;
    }
    // The limits themselves load.
    EXPECT_GE(Load(WithU32At(wav, 24, 4000)), 1);
    EXPECT_GE(Load(WithU32At(wav, 24, 384000)), 1);
    EXPECT_GE(Load(MakeWav(8, 1, 4000, 600 * 4000, Constant(128, 128))), 1);
}

TEST_F(SoundTest, MissingTruncatedGarbageAndUnsupportedFilesGiveMinusOne) {
    const std::vector<uint8_t> wav = MakeWav(16, 2, RATE, 100, Constant(1, 1));
    const std::vector<uint8_t> ogg =
        EncodeOgg(1, RATE, 4410, 0.2f, [](int64_t f, int) { return std::sin(f); });
    // Offsets in a plain 44-byte header: 20 format tag, 22 channels, 24 rate, 32 block align,
    // 34 bits, 16 fmt size, 40 data size.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}},
        {"header only", std::vector<uint8_t>(wav.begin(), wav.begin() + 12)},
        {"cut inside fmt", std::vector<uint8_t>(wav.begin(), wav.begin() + 30)},
        {"cut inside data", std::vector<uint8_t>(wav.begin(), wav.begin() + 100)},
        {"data size past the end", WithU32At(wav, 40, 0xFFFFFFF0u)},
        {"fmt size past the end", WithU32At(wav, 16, 0x7FFFFFFFu)},
        {"float samples", WithU16At(wav, 20, 3)},
        {"24-bit", WithU16At(WithU16At(wav, 34, 24), 32, 6)},
        {"three channels", WithU16At(WithU16At(wav, 22, 3), 32, 6)},
        {"no channels", WithU16At(wav, 22, 0)},
        {"rate zero", WithU32At(wav, 24, 0)},
        {"wrong block align", WithU16At(wav, 32, 3)},
        {"no fmt chunk",
         [&] {
             std::vector<uint8_t> b = wav;
             b[12] = 'j', b[13] = 'u', b[14] = 'n', b[15] = 'k';
             return b;
         }()},
        {"Ogg magic then garbage", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
        {"Ogg headers cut short", std::vector<uint8_t>(ogg.begin(), ogg.begin() + 200)},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.bytes), -1) << c.what;
    EXPECT_EQ(SndLoad(scratch.Path("no_such_file.wav").string().c_str(), SND_BUFFERS, SND_UNUSED), -1);
    EXPECT_EQ(SndLoad(nullptr, SND_BUFFERS, SND_UNUSED), -1);
    EXPECT_EQ(KitPlayingVoices(), 0);
}

}  // namespace

namespace {

// Where each Ogg page of `ogg` starts, and where the last one ends.
std::vector<size_t> OggPageStarts(const std::vector<uint8_t>& ogg) {
    std::vector<size_t> starts;
    size_t at = 0;
    while (at + 27 <= ogg.size()) {
        starts.push_back(at);
        const size_t segments = ogg[at + 26];
        size_t body = 0;
        for (size_t k = 0; k < segments; ++k) body += ogg[at + 27 + k];
        at += 27 + segments + body;
    }
    starts.push_back(at);
    return starts;
}

std::vector<uint8_t> Joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// The decoder's library has been seen to overrun its buffers on crafted mixes of pages, so only
// one plain stream is handed to it; each refusal is one diagnostic line.
TEST_F(SoundTest, OggFilesThatAreNotOnePlainStreamAreRefused) {
    const std::vector<uint8_t> ogg =
        EncodeOgg(1, RATE, 5 * RATE, 0.2f, [](int64_t f, int) { return std::sin(f * 0.05); });
    const std::vector<size_t> pages = OggPageStarts(ogg);
    ASSERT_GE(pages.size(), 5u) << "a few pages to mix";
    ASSERT_EQ(pages.back(), ogg.size());
    const std::vector<uint8_t> head(ogg.begin(), ogg.begin() + static_cast<long>(pages[3]));
    const std::vector<uint8_t> tail(ogg.begin() + static_cast<long>(pages[2]), ogg.end());
    std::vector<uint8_t> other_serial = ogg;
    other_serial[14] ^= 0x5a;  // a second stream's first page (its checksum is no matter here)
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"a page repeated", Joined(head, tail), "Ogg pages out of sequence"},
        {"a chained second stream", Joined(ogg, ogg), "more after the page that ends its stream"},
        {"bytes between pages", Joined(Joined(head, {'x', 'y'}), tail), "bytes between its pages"},
        {"two streams' pages mixed",
         Joined(std::vector<uint8_t>(ogg.begin(), ogg.begin() + static_cast<long>(pages[1])),
                std::vector<uint8_t>(other_serial.begin(), other_serial.end())),
         "more than one stream"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Load(c.bytes, "mixed.ogg"), -1) << c.what;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "game: " + scratch.Path("mixed.ogg").string() + ": sound refused: " + c.reason + "\n")
            << c.what;
    }
    // One plain stream loads, and so does one whose last page was cut short.
    EXPECT_GE(Load(ogg), 1);
    EXPECT_GE(Load(std::vector<uint8_t>(ogg.begin(), ogg.end() - 10)), 1);
}
