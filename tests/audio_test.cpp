// The music sequencer's states through a game's course, and the sound player.
#include "audio/audio.h"

#include <string>

#include "test_support.h"

namespace {

// The course tests look at music_state alone, one MusicStep per frame; they do not ask whether
// anything is heard.
class MusicTest : public WorldTest {};

struct MusicFrame {
    int scene;
    int section;
    int expected_state;
    const char* note;
};

// Runs the sequencer one frame per row (with stage_no 2) and checks music_state after it.
void RunCourse(std::initializer_list<MusicFrame> frames) {
    // music_state is carried from row to row, so a row's expected state depends on the rows before
    // it as well as on its own scene. One wrong transition can make later rows fail too, and the
    // first failure is the one to read.
    for (const MusicFrame& f : frames) {
        scene = f.scene;
        section_no = f.section;
        MusicStep();
        EXPECT_EQ(music_state, f.expected_state) << f.note;
    }
}

// The same scene can lead to different states: SCENE_SECTION gives MUSIC_PLAYING in sections 0 and
// 1 but MUSIC_LAST_SECTION in section 2, the state from which SCENE_BOSS_START then loads the boss
// track. The last row shows that MusicStep does not return to MUSIC_IDLE by itself on a game
// reset.
TEST_F(MusicTest, WholeCourseFromTitleToEnding) {
    stage_no = 2;
    RunCourse({
        {SCENE_RESET_GAME, 0, MUSIC_IDLE, "waits for the logo"},
        {SCENE_TO_LOGO, 0, MUSIC_IDLE, "waits for the logo"},
        {SCENE_LOGO, 0, MUSIC_TITLE_READY, "title track loaded"},
        {SCENE_LOGO, 0, MUSIC_TITLE_READY, "waits for the title"},
        {SCENE_TITLE, 0, MUSIC_PLAYING, "title track starts"},
        {SCENE_KEY_CONFIG, 0, MUSIC_PLAYING, "plays through the key configuration"},
        {SCENE_TITLE, 0, MUSIC_PLAYING, "not restarted on the way back"},
        {SCENE_STAGE_LOAD, 0, MUSIC_PLAYING, "plays through the stage load"},
        {SCENE_SECTION_START, 0, MUSIC_STAGE_READY, "stage track loaded"},
        {SCENE_SECTION, 0, MUSIC_PLAYING, "first section"},
        {SCENE_SECTION_CLEAR, 0, MUSIC_PLAYING, "tally"},
        {SCENE_NEXT_SECTION, 0, MUSIC_PLAYING, ""},
        {SCENE_SECTION_START, 1, MUSIC_STAGE_READY, "reloaded at every section start"},
        {SCENE_SECTION, 1, MUSIC_PLAYING, "second section"},
        {SCENE_NEXT_SECTION, 1, MUSIC_PLAYING, ""},
        {SCENE_SECTION_START, 2, MUSIC_STAGE_READY, ""},
        {SCENE_SECTION, 2, MUSIC_LAST_SECTION, "last section waits for the boss"},
        {SCENE_SECTION_CLEAR, 2, MUSIC_LAST_SECTION, ""},
        {SCENE_NEXT_SECTION, 2, MUSIC_LAST_SECTION, ""},
        {SCENE_BOSS_START, 3, MUSIC_BOSS_READY, "boss track loaded"},
        {SCENE_BOSS, 3, MUSIC_PLAYING, "boss track starts"},
        {SCENE_STAGE_CLEAR, 3, MUSIC_PLAYING, "plays through the stage clear"},
        {SCENE_NEXT_STAGE, 3, MUSIC_PLAYING, ""},
        {SCENE_STAGE_LOAD, 0, MUSIC_PLAYING, ""},
        {SCENE_SECTION_START, 0, MUSIC_STAGE_READY, "next stage replaces the boss track"},
        {SCENE_SECTION, 0, MUSIC_PLAYING, ""},
        {SCENE_ENDING, 0, MUSIC_PLAYING, "the ending stops it and stays"},
        {SCENE_ENDING, 0, MUSIC_PLAYING, ""},
        {SCENE_RESET_GAME, 0, MUSIC_PLAYING, "only the game reset writes 0"},
    });
}

// The two restarts begin from different states. The first course ends in MUSIC_PLAYING, so the
// state for the boss restart has to be written between the two calls.
TEST_F(MusicTest, DeathsRestartTheSectionAndBossTracks) {
    stage_no = 0;
    music_state = MUSIC_PLAYING;  // the death in a section sets it
    RunCourse({
        {SCENE_SECTION_START, 0, MUSIC_STAGE_READY, "stage track reloaded"},
        {SCENE_SECTION, 0, MUSIC_PLAYING, "and started from its beginning"},
    });
    music_state = MUSIC_LAST_SECTION;  // the death in the boss fight sets it
    RunCourse({
        {SCENE_BOSS_START, 3, MUSIC_BOSS_READY, "boss track reloaded"},
        {SCENE_BOSS, 3, MUSIC_PLAYING, "and started again"},
    });
}

TEST_F(MusicTest, GameOverSilencesFromEveryState) {
    // The loop relies on the states being consecutive numbers with MUSIC_IDLE first and
    // MUSIC_BOSS_READY last; a state added after that one would not be covered.
    for (int state = MUSIC_IDLE; state <= MUSIC_BOSS_READY; ++state) {
        music_state = state;
        scene = SCENE_GAME_OVER;
        MusicStep();
        EXPECT_EQ(music_state, MUSIC_IDLE) << "from " << state;
    }
}

TEST_F(MusicTest, UnmatchedScenesChangeNothing) {
    for (int state = MUSIC_IDLE; state <= MUSIC_BOSS_READY; ++state) {
        for (int s : {SCENE_BOOT, SCENE_PAUSED_SECTION, SCENE_PAUSED_BOSS, SCENE_EXIT, SCENE_SECTION_CLEAR}) {
            // Written again for each scene, so a change made by one scene cannot hide or cause a
            // failure in the next.
            music_state = state;
            scene = s;
            MusicStep();
            EXPECT_EQ(music_state, state);
        }
    }
}

// A name of 300 letters with a six-digit number matches no track, so the load must end with handle
// -1. Getting as far as that check also means that building the overlong path did not bring the
// test down.
TEST_F(MusicTest, TrackPathIsBoundedByItsBuffer) {
    const std::string long_name(300, 'x');
    LoadMusicTrack(long_name.c_str(), 123456);
    EXPECT_EQ(music_handle, -1);
}

}  // namespace
