// The generated sound pack: every sound slot's file and every music track exists, decodes, stays
// below full scale, and every track loops from its end back to its start without a seam.
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "test_support.h"
#include "world/sound_table.h"

namespace {

// Every music track's file under kMusicFolder, in the table's order.
std::vector<std::string> TrackFiles() {
    std::vector<std::string> files;
    for (const MusicTrackRow& track : kMusicTracks) {
        // The buffer is reused on each pass, which is fine because push_back makes a std::string
        // copy of the name.
        char file[64];
        MusicTrackFile(track, file, sizeof file);
        files.push_back(file);
    }
    return files;
}

std::string DataFile(const std::string& relative) {
    return std::string(GAME_BUILD_DIR) + "/" + relative;
}

// Always there after a build that generates it; a build without it (the sanitizer build) checks
// the pack of the data folder it runs against, when there is one.
bool SoundPackPresent() {
    // When the build made the assets, a missing pack must not skip the tests: the folder isn't
    // looked at, and the absent files fail them instead.
    return GAME_ASSETS_BUILT || access(DataFile("dat/bgm").c_str(), F_OK) == 0;
}

// Little-endian read: bytes 44 AC 00 00 give 0xAC44, or 44100. The caller must make sure that at +
// 3 lies inside b. The top byte is made unsigned before the shift, so that a value of 128 or more
// doesn't shift into the sign bit of an int.
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<unsigned char>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<int16_t> samples;  // interleaved
};

// A plain RIFF PCM reader: walks the chunks to "fmt " and "data".
bool ReadWav(const std::string& path, Wav& wav, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return why = "missing", false;
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
    // The size test comes first, so the two tags are never read past the end of a short file.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return why = "not RIFF/WAVE", false;
    }
    bool have_format = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const size_t size = U32(b, at + 4);
        const size_t body = at + 8;
        // This check lets the branches below read inside the chunk without testing the file size
        // again.
        if (body + size > b.size()) return why = "chunk " + id + " runs past the end", false;
        if (id == "fmt ") {
            // The 16 bytes cover the fields read here, the last being the bit depth at offset 14.
            // Format tag 1 is plain PCM; any other tag is refused.
            if (size < 16 || U16(b, body) != 1) return why = "not PCM", false;
            wav.channels = U16(b, body + 2);
            wav.rate = static_cast<int>(U32(b, body + 4));
            wav.bits = U16(b, body + 14);
            have_format = true;
        } else if (id == "data") {
            // The samples can't be interpreted before the format is known, so "fmt " has to come
            // first.
            if (!have_format || wav.bits != 16) return why = "data before fmt, or not 16-bit", false;
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(U16(b, body + i)));
            return true;
        }
        // RIFF chunks are padded to an even length and the size field leaves the pad byte out: a
        // 5-byte chunk is followed by the next header 6 bytes after its body starts.
        at = body + size + (size & 1);
    }
    return why = "no data chunk", false;
}

struct Track {
    int channels = 0;
    long rate = 0;
    std::vector<std::vector<float>> pcm;  // per channel
};

// Decodes the whole file into memory. A decoding error partway returns false and leaves the
// samples read so far in track.
bool ReadOgg(const std::string& path, Track& track) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return false;
    const vorbis_info* info = ov_info(&vf, -1);
    track.channels = info->channels;
    track.rate = info->rate;
    track.pcm.assign(static_cast<size_t>(track.channels), {});
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of samples per channel, at most 4096; 0 is the end and a negative
        // value an error. The buffers belong to the decoder and are only valid until the next
        // call, hence the copy below.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) break;
        for (int c = 0; c < track.channels; ++c) track.pcm[c].insert(track.pcm[c].end(), pcm[c], pcm[c] + n);
    }
    ov_clear(&vf);
    return true;
}

// Root mean square of count samples beginning at from. The range must lie inside x and count must
// not be 0. The samples 3 and 4 give sqrt(25 / 2), about 3.54.
double Rms(const std::vector<float>& x, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / count);
}

// Loads game paths through the kit from the build's data folder, with a fresh silent mixer.
class SoundPackKit : public ::testing::Test {
   protected:
    void SetUp() override {
        if (!SoundPackPresent()) GTEST_SKIP() << "no sound pack was built for this data folder";
        saved_options = KitGetOptions();
        // Starts from the current options, so that only these two differ during the test.
        KitOptions options = saved_options;
        options.headless = true;
        options.data_dir = GAME_BUILD_DIR;
        KitConfigure(options);
        KitAudioStop();
    }
    void TearDown() override {
        KitAudioStop();
        KitConfigure(saved_options);
    }
    // Loads, starts and mixes a little of one file; the loudest mixed sample.
    int PlayThroughKit(const std::string& path, int mode) {
        const int handle = SndLoad(path.c_str(), SND_BUFFERS, SND_UNUSED);
        EXPECT_GT(handle, 0) << path << " does not load";
        // The expectation above doesn't end the function, so a failed load leaves here; the 0 also
        // fails the caller's loudness check.
        if (handle <= 0) return 0;
        SndPlay(handle, mode, PLAY_FROM_START);
        // Room for 8192 frames of two samples each.
        std::vector<int16_t> mixed(8192 * 2);
        KitMixAudio(mixed.data(), 8192);
        int loudest = 0;
        for (int16_t s : mixed) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        SndDelete(handle);
        return loudest;
    }
    KitOptions saved_options;
};

}  // namespace

TEST_F(SoundPackKit, EverySlotAndTrackLoadsAndSoundsThroughTheKit) {
    // Paths go in without DataFile, because SetUp pointed the kit's data folder at the build.
    for (const SoundRow& row : kSoundRows) {
        EXPECT_GT(PlayThroughKit(std::string(kSoundFolder) + row.file, 1), 100)
            << row.file << " plays silent";
    }
    for (const std::string& track : TrackFiles()) {
        EXPECT_GT(PlayThroughKit(kMusicFolder + track, 3), 100) << track << " plays silent";
    }
}

TEST(SoundPack, EverySlotFileIsCleanPcmBelowFullScale) {
    if (!SoundPackPresent()) GTEST_SKIP() << "no sound pack was built for this data folder";
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        SCOPED_TRACE(std::string("slot ") + std::to_string(slot) + " " + kSoundRows[slot].file);
        Wav wav;
        std::string why;
        ASSERT_TRUE(ReadWav(DataFile(std::string(kSoundFolder) + kSoundRows[slot].file), wav, why)) << why;
        EXPECT_EQ(wav.rate, 44100);
        // ReadWav accepts any channel count, so this has to stop the test before the division
        // below.
        ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
        const size_t frames = wav.samples.size() / wav.channels;
        EXPECT_GT(frames, 44100u / 50) << "shorter than 20 ms";
        EXPECT_LT(frames, 44100u * 3) << "longer than 3 s";
        int peak = 0;
        double sum = 0;
        for (int16_t s : wav.samples) {
            // Widened to int, so that -32768 has a positive counterpart.
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += s;
        }
        EXPECT_LT(peak, 32767) << "clips";
        EXPECT_GT(peak, 16384) << "quieter than -6 dBFS";
        // The mean may stray from zero by about 164 steps of the 16-bit range.
        EXPECT_LT(std::fabs(sum / wav.samples.size()), 0.005 * 32768) << "DC offset";
        // A clean attack and a faded end: no click at either edge.
        for (int c = 0; c < wav.channels; ++c) {
            // The first and last sample of each channel stay within about 1% of full scale. With
            // 1000 stereo samples the last frame is at 998 and 999.
            EXPECT_LT(std::abs(static_cast<int>(wav.samples[c])), 328);
            EXPECT_LT(std::abs(static_cast<int>(wav.samples[wav.samples.size() - wav.channels + c])), 328);
        }
    }
}

TEST(SoundPack, EverySoundIsItsOwn) {
    if (!SoundPackPresent()) GTEST_SKIP() << "no sound pack was built for this data folder";
    std::vector<std::string> names;
    for (const SoundRow& row : kSoundRows) names.push_back(row.file);
    // Slots may share a file, so repeated names are dropped first, or a file would be compared
    // with itself. std::unique only removes neighbours, hence the sort.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // The number of distinct files in the table; it has to change when a sound file is added or
    // removed.
    ASSERT_EQ(names.size(), 39u);
    std::vector<Wav> wavs(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        std::string why;
        ASSERT_TRUE(ReadWav(DataFile(kSoundFolder + names[i]), wavs[i], why)) << names[i] << ": " << why;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        for (size_t j = i + 1; j < names.size(); ++j) {
            // Only samples are compared: two files that differ just in their headers still count
            // as the same sound.
            EXPECT_NE(wavs[i].samples, wavs[j].samples)
                << names[i] << " and " << names[j] << " are the same sound";
        }
    }
}

TEST(SoundPack, EveryTrackDecodesLoopsWithoutSeamAndSharesOneLoudness) {
    if (!SoundPackPresent()) GTEST_SKIP() << "no sound pack was built for this data folder";
    std::vector<double> levels;
    for (const std::string& name : TrackFiles()) {
        SCOPED_TRACE(name);
        Track track;
        ASSERT_TRUE(ReadOgg(DataFile(kMusicFolder + name), track));
        ASSERT_EQ(track.channels, 2);
        EXPECT_EQ(track.rate, 44100);
        // One channel's length stands for both, since ReadOgg appends equally to each.
        const size_t n = track.pcm[0].size();
        const double seconds = static_cast<double>(n) / track.rate;
        EXPECT_GE(seconds, 60.0);
        EXPECT_LE(seconds, 120.0);
        // Unlike the length checks above, this one stops the test, so n - window can't wrap below
        // zero.
        ASSERT_GT(n, 44100u);
        double power = 0;
        const size_t window = 1024;
        for (const std::vector<float>& x : track.pcm) {
            float peak = 0;
            for (float s : x) peak = std::max(peak, std::fabs(s));
            EXPECT_LT(peak, 1.0f) << "clips";
            // Joining the last sample to the first: the step must be no larger than the largest
            // step of the waveform around the join (a click or a mismatched loop length makes it
            // stand out; the tracks' own joins stay well inside).
            float local_step = 0;
            // Neither loop includes the step across the join, so a click can't raise its own
            // limit. With a largest nearby step of 0.05, a join from 0.30 to 0.33 passes and one
            // from 0.30 to -0.30 fails.
            for (size_t i = n - window; i + 1 < n; ++i)
                local_step = std::max(local_step, std::fabs(x[i + 1] - x[i]));
            for (size_t i = 0; i + 1 < window; ++i)
                local_step = std::max(local_step, std::fabs(x[i + 1] - x[i]));
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), local_step) << "a click where the track loops";
            // ... and no gap: neither side of the join falls silent against the whole track.
            const double whole = Rms(x, 0, n);
            // A thirtieth of the track's level is about 30 dB below it.
            EXPECT_GT(Rms(x, n - window, window), whole / 30) << "the end fades into a gap";
            EXPECT_GT(Rms(x, 0, window), whole / 30) << "the start waits in silence";
            power += whole * whole;
        }
        // Mean power of the two channels in decibels, with a factor of 10 because the values are
        // already squared. An RMS of 0.1 in both gives 0.02 / 2 = 0.01, or -20 dB.
        levels.push_back(10 * std::log10(power / 2));
    }
    // One level per track; stopping here also keeps the iterators below from being dereferenced on
    // an empty list.
    ASSERT_EQ(levels.size(), 7u);
    const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
    // 4 dB is a ratio of about 1.6 in RMS between the loudest and the quietest track.
    EXPECT_LT(*loudest - *quietest, 4.0) << "tracks differ in loudness";
}
