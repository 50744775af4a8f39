// The sound player and the music sequencer against the kit's mixer: what actually plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/audio.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "scratch_data.h"
#include "sound_fixtures.h"
#include "test_support.h"

namespace {

// Plays generated tones through the real sound and music code and asks the kit's mixer how many
// voices run and which handles sound. SetUp points the kit at a scratch data folder without a
// device, so playback time passes only when a test calls KitMixAudio. Sound tests load a file into
// sound_handles, set a flag in sound_requests and call PlayRequestedSounds; music tests set the
// scene, section and state and call MusicStep once per frame.
class AudioKitTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        KitAudioStop();  // no device: the mixer starts empty
        // Saved before the checks below can leave SetUp early, so that TearDown has the real
        // options to put back.
        saved_options = KitGetOptions();
        ASSERT_TRUE(scratch.Made());
        ASSERT_TRUE(scratch.MakeFolder("dat/bgm"));
        KitOptions options;
        options.headless = true;
        options.data_dir = scratch.Dir();
        KitConfigure(options);
    }
    void TearDown() override {
        KitAudioStop();
        KitConfigure(saved_options);
        // The handles are global and belong to sounds of this test, so they must not reach the
        // next one.
        std::fill(std::begin(sound_handles), std::end(sound_handles), 0);
    }
    // A short tone written under the data folder.
    void WriteTone(const std::string& name, bool ogg) {
        const SampleAt tone = [ogg](int64_t f, int) {
            // The Ogg encoder is given samples as fractions of full scale, the 16-bit WAV as
            // integer levels, hence the two amplitudes.
            return std::sin(static_cast<double>(f) * 0.05) * (ogg ? 0.3 : 8000);
        };
        const std::vector<uint8_t> bytes =
            ogg ? EncodeOgg(1, 22050, 22050, 0.1f, tone) : MakeWav(16, 1, 22050, 11025, tone);
        ASSERT_TRUE(scratch.Write(name, bytes));
    }
    KitOptions saved_options;
    ScratchData scratch{"audio_kit"};
};

TEST_F(AudioKitTest, ASlotRequestedTwiceStartsOnceAndSlotsOverlap) {
    WriteTone("dat/a.wav", false);
    WriteTone("dat/b.wav", false);
    sound_handles[14] = SndLoad("dat/a.wav", SND_BUFFERS, SND_UNUSED);
    sound_handles[16] = SndLoad("dat/b.wav", SND_BUFFERS, SND_UNUSED);
    ASSERT_GT(sound_handles[14], 0);
    ASSERT_GT(sound_handles[16], 0);

    sound_requests[14] = 1;
    // A request is a flag and not a count, so the second write changes nothing and one voice
    // starts.
    sound_requests[14] = 1;  // a second Part asks for the same slot
    PlayRequestedSounds();
    EXPECT_EQ(KitPlayingVoices(), 1);
    EXPECT_EQ(SndIsPlaying(sound_handles[14]), 1);

    // Another slot plays beside it.
    sound_requests[16] = 1;
    // Slot 14 is still flagged and starts over in this call; it keeps its single voice, so the
    // total is 2 and not 3.
    PlayRequestedSounds();
    EXPECT_EQ(KitPlayingVoices(), 2);
}

TEST_F(AudioKitTest, ARepeatedRequestRestartsTheSoundFromItsBeginning) {
    WriteTone("dat/a.wav", false);  // half a second
    sound_handles[5] = SndLoad("dat/a.wav", SND_BUFFERS, SND_UNUSED);
    sound_requests[5] = 1;
    PlayRequestedSounds();
    const int rate = KitAudioRate();
    // Room for one second of stereo, two samples per frame; the longest mix below is 0.4 s.
    std::vector<int16_t> mixed(2 * static_cast<size_t>(rate));
    KitMixAudio(mixed.data(), rate * 4 / 10);  // 0.4 s of it played
    // The flag was not set again: it outlasts the first call, and a flag still standing is a new
    // request.
    PlayRequestedSounds();                     // requested again
    // 0.7 s have now been mixed. The first start would have ended at 0.5 s, while the restarted
    // tone is only 0.3 s in.
    KitMixAudio(mixed.data(), rate * 3 / 10);  // past the first start's end
    EXPECT_EQ(SndIsPlaying(sound_handles[5]), 1);
    EXPECT_EQ(KitPlayingVoices(), 1);
}

TEST_F(AudioKitTest, MusicThroughAGameCourse) {
    for (const char* track : {"ttl_0", "stg_0", "boss_2"})
        WriteTone(std::string("dat/bgm/") + track + ".ogg", true);
    // Picks boss_2 as the boss track; a track other than the three written above would fail to
    // load.
    stage_no = 2;
    struct Step {
        int scene;
        int section;
        int preset;      // music_state written by another Part just before, or -1
        bool new_track;  // the handle was replaced in this frame
        bool playing;
        const char* note;
    };
    const Step steps[] = {
        {SCENE_TO_LOGO, 0, -1, false, false, "nothing before the logo"},
        {SCENE_LOGO, 0, -1, true, false, "title track loaded, silent"},
        {SCENE_TITLE, 0, -1, false, true, "starts with the title"},
        {SCENE_KEY_CONFIG, 0, -1, false, true, "plays through the key configuration"},
        {SCENE_TITLE, 0, -1, false, true, "same track, not restarted"},
        {SCENE_SECTION_START, 0, -1, true, false, "stage track replaces it"},
        {SCENE_SECTION, 0, -1, false, true, "first section"},
        {SCENE_PAUSED_SECTION, 0, -1, false, true, "pausing leaves the music alone"},
        {SCENE_SECTION_START, 0, MUSIC_PLAYING, true, false, "a death restarts the section and its track"},
        {SCENE_SECTION, 0, -1, false, true, ""},
        {SCENE_SECTION_START, 2, -1, true, false, ""},
        {SCENE_SECTION, 2, -1, false, true, "last section"},
        {SCENE_SECTION_CLEAR, 2, -1, false, true, ""},
        {SCENE_BOSS_START, 3, -1, true, false, "boss track of the stage"},
        {SCENE_BOSS, 3, -1, false, true, ""},
        {SCENE_BOSS_START, 3, MUSIC_LAST_SECTION, true, false, "a death in the boss fight reloads its track"},
        {SCENE_BOSS, 3, -1, false, true, ""},
        {SCENE_GAME_OVER, 3, -1, false, false, "game over silences it at once"},
        {SCENE_RESET_GAME, 0, MUSIC_IDLE, false, false, ""},
        {SCENE_LOGO, 0, -1, true, false, "title track again on the logo"},
        {SCENE_TITLE, 0, -1, false, true, ""},
    };
    int previous = music_handle;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.note);
        SCOPED_TRACE(s.scene);
        scene = s.scene;
        section_no = s.section;
        // With -1 the state stays as the previous row left it, so the rows form one course and
        // cannot be reordered or run singly.
        if (s.preset >= 0) music_state = s.preset;
        MusicStep();
        // Rows that load a track expect silence: the old track has stopped, and the new one starts
        // only in a later step.
        if (s.new_track) {
            EXPECT_GT(music_handle, 0);
            EXPECT_EQ(SndIsPlaying(previous), 0);
        } else {
            EXPECT_EQ(music_handle, previous);
        }
        EXPECT_EQ(SndIsPlaying(music_handle), s.playing ? 1 : 0);
        // Counting voices also catches an old track still sounding under a handle that
        // music_handle no longer holds.
        EXPECT_EQ(KitPlayingVoices(), s.playing ? 1 : 0) << "one track at a time";
        previous = music_handle;
        std::vector<int16_t> mixed(2 * 735);
        KitMixAudio(mixed.data(), 735);  // one frame of playback
    }
}

TEST_F(AudioKitTest, EndingStopsTheTrackOnEveryFrame) {
    WriteTone("dat/bgm/boss_4.ogg", true);
    stage_no = 4;
    // Entering the boss scene from the last section is what makes the next step load the boss
    // track; the step after that starts it.
    music_state = MUSIC_LAST_SECTION;
    scene = SCENE_BOSS_START;
    MusicStep();
    scene = SCENE_BOSS;
    MusicStep();
    ASSERT_EQ(SndIsPlaying(music_handle), 1);
    scene = SCENE_ENDING;
    // The state stays MUSIC_PLAYING throughout the ending, so several frames are run to show that
    // this does not start the track again.
    for (int f = 0; f < 3; ++f) {
        MusicStep();
        EXPECT_EQ(music_state, MUSIC_PLAYING);
        EXPECT_EQ(KitPlayingVoices(), 0);
    }
}

}  // namespace
