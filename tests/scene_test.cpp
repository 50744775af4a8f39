// The scene machine: where each scene goes, the section's and the screens' timing, and the
// tables emptied on the way.
#include "audio/audio.h"
#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "hazards/hazards.h"
#include "input/input.h"
#include "main/scenes.h"
#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

namespace {

// Each test puts the global scene state into a chosen scene, steps it with Run and reads the same
// globals back. The scene number selects what a frame does, scene_timer holds how far that scene
// has come, and a frame that reaches the scene's limit sets the scene for the next frame. Several
// tests preset the timer close to a limit, so that the change falls on a known frame. Run passes
// on the result of RunScene, where false means that the program has ended.
class SceneTest : public HeadlessWorldTest {
   protected:
    // Runs `frames` frames of the current scene; false if the program ended.
    bool Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Requests are cleared before the frame, not after it, so a test that reads
            // sound_requests sees those of the last frame alone. After Run(3) the sounds of the
            // first two frames are gone.
            for (int& request : sound_requests) request = 0;
            if (!RunScene()) return false;
        }
        return true;
    }
};

TEST_F(SceneTest, ExitRightAfterStartUpWaitsSixtyOneFrames) {
    scene = SCENE_EXIT;
    scene_timer = 0;  // as the title leaves it when nothing was played yet
    for (int frame = 1; frame <= 60; ++frame) ASSERT_TRUE(Run()) << "frame " << frame;
    // The frame that raises the timer from 60 to 61 ends the program, and the timer still counts
    // in it.
    EXPECT_FALSE(Run());
    EXPECT_EQ(scene_timer, 61);
}

TEST_F(SceneTest, ExitAfterPlayEndsAtOnce) {
    scene = SCENE_EXIT;
    // The exit scene does not zero the timer on entry, so a value already past 60 ends the program
    // in its first frame.
    scene_timer = 680;  // left over from a tally
    EXPECT_FALSE(Run());
}

TEST_F(SceneTest, SectionEndsInTheFrameItsTimerReachesSixThousand) {
    scene = SCENE_SECTION;
    // Two frames before the end: the first takes the timer to 5999 and stays, the second reaches
    // 6000, changes the scene and zeroes the timer.
    scene_timer = 5998;
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_SECTION);
    EXPECT_EQ(scene_timer, 5999);
    // The entries are set after the first frame, so only the ending frame can have emptied them.
    // None is entry 0, so emptying just the first entry of a table would fail here.
    enemies[3].state = ENEMY_NORMAL;
    items[5].alive = 1;
    hazard_objects[7].state = 1;
    shot_groups[2].state = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_SECTION_CLEAR);
    EXPECT_EQ(scene_timer, 0);
    EXPECT_EQ(enemies[3].state, 0);
    EXPECT_EQ(items[5].alive, 0);
    EXPECT_EQ(hazard_objects[7].state, 0);
    EXPECT_EQ(shot_groups[2].state, 0);
}

TEST_F(SceneTest, SectionStartResetsItsTables) {
    scene = SCENE_SECTION_START;
    fade_level = 3;
    section_spawn_count = 40;
    enemies[0].state = ENEMY_NORMAL;
    shot_groups[511].state = 1;
    boss.state = BOSS_FIGHTING;
    boss_objects[1].alive = 1;
    special_active = 1;
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_SECTION);
    EXPECT_EQ(scene_timer, 1);
    EXPECT_EQ(fade_level, 255);
    EXPECT_EQ(enemies[0].state, 0);
    EXPECT_EQ(shot_groups[511].state, 0);
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(boss_objects[1].alive, 0);
    EXPECT_EQ(special_active, 0);
    // No spawn file in this data: the table stays all 0xFF bytes, nothing due.
    EXPECT_EQ(spawn_table[999].spawn_frame, -1);
}

TEST_F(SceneTest, BossStartKeepsTheSpawnCount) {
    scene = SCENE_BOSS_START;
    section_no = 3;
    section_spawn_count = 40;
    enemies[10].state = ENEMY_NORMAL;
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_BOSS);
    EXPECT_EQ(scene_timer, 1);
    EXPECT_EQ(fade_level, 255);
    // Boss start empties the enemy table as section start does, but the count of 40 must come
    // through unchanged.
    EXPECT_EQ(section_spawn_count, 40);
    EXPECT_EQ(enemies[10].state, 0);
    EXPECT_EQ(spawn_table[0].kind, -1);
}

TEST_F(SceneTest, TallyLastsSixHundredEightyFramesAndFadesItsLast180) {
    scene = SCENE_SECTION_CLEAR;
    scene_timer = 0;
    score_total = 100;
    player.section_score = 37;
    for (int frame = 1; frame <= 500; ++frame) ASSERT_TRUE(Run());
    EXPECT_EQ(fade_counter, 0);  // no fade yet
    ASSERT_TRUE(Run());          // frame 501: the first fade step
    EXPECT_EQ(fade_level, 255);
    EXPECT_EQ(fade_counter, 1);
    // Frame 501 made the first fade step, so these 178 frames lead to frame 679, one before the
    // end.
    ASSERT_TRUE(Run(178));
    EXPECT_EQ(scene, SCENE_SECTION_CLEAR);
    EXPECT_EQ(score_total, 100);  // counted only when the tally ends
    ASSERT_TRUE(Run());           // frame 680
    EXPECT_EQ(scene, SCENE_NEXT_SECTION);
    EXPECT_EQ(score_total, 137);
    EXPECT_EQ(fade_counter, 0);
    EXPECT_EQ(fade_level, 0);
}

TEST_F(SceneTest, StageClearLastsSixHundredEightyFrames) {
    scene = SCENE_STAGE_CLEAR;
    scene_timer = 0;
    ASSERT_TRUE(Run(679));
    EXPECT_EQ(scene, SCENE_STAGE_CLEAR);
    // The fade starts after 500 frames here too: 679 - 500 = 179 steps.
    EXPECT_EQ(fade_counter, 179);
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_NEXT_STAGE);
    EXPECT_EQ(fade_counter, 0);
}

// One row is one frame: the first three values are set, the last three expected. From stage 2,
// section 2, SCENE_NEXT_SECTION raises the section to 3 and goes to the boss start.
// SCENE_NEXT_STAGE leaves that 3 in place, and SCENE_STAGE_LOAD puts it back to 0.
struct Step {
    int scene_from;
    int stage_before, section_before;
    int scene_to;
    int stage_after, section_after;
};

// Scenes that only count and choose where to go.
constexpr Step kSteps[] = {
    {SCENE_TO_LOGO, 0, 0, SCENE_LOGO, 0, 0},
    {SCENE_NEXT_SECTION, 2, 0, SCENE_SECTION_START, 2, 1},
    {SCENE_NEXT_SECTION, 2, 1, SCENE_SECTION_START, 2, 2},
    {SCENE_NEXT_SECTION, 2, 2, SCENE_BOSS_START, 2, 3},
    {SCENE_NEXT_STAGE, 0, 3, SCENE_STAGE_LOAD, 1, 3},
    {SCENE_NEXT_STAGE, 3, 3, SCENE_STAGE_LOAD, 4, 3},
    {SCENE_NEXT_STAGE, 4, 3, SCENE_ENDING, 5, 3},
    {SCENE_STAGE_LOAD, 1, 3, SCENE_SECTION_START, 1, 0},
};

TEST_F(SceneTest, CountingScenesGoWhereTheyShould) {
    for (const Step& step : kSteps) {
        scene = step.scene_from;
        stage_no = step.stage_before;
        section_no = step.section_before;
        // A value other than 0 shows that these scenes leave the timer alone, except on the way to
        // the ending, which counts its frames from 0.
        scene_timer = 77;
        ASSERT_TRUE(Run());
        EXPECT_EQ(scene, step.scene_to) << "from " << step.scene_from;
        EXPECT_EQ(stage_no, step.stage_after) << "from " << step.scene_from;
        EXPECT_EQ(section_no, step.section_after) << "from " << step.scene_from;
        EXPECT_EQ(scene_timer, step.scene_to == SCENE_ENDING ? 0 : 77) << "from " << step.scene_from;
    }
}

TEST_F(SceneTest, GameResetRestoresTheStartingValues) {
    scene = SCENE_RESET_GAME;
    stage_no = 4;
    section_no = 3;
    music_state = MUSIC_PLAYING;
    fade_level = 200;
    button_map.attack = 12;
    ASSERT_TRUE(Run());
    EXPECT_EQ(scene, SCENE_TO_LOGO);
    EXPECT_EQ(stage_no, 0);
    EXPECT_EQ(section_no, 0);
    EXPECT_EQ(music_state, MUSIC_IDLE);
    EXPECT_EQ(fade_level, 0);
    EXPECT_EQ(button_map.attack, 4);
}

TEST_F(SceneTest, EndingRequestsTheDrumOnItsFiftyFirstFrame) {
    scene = SCENE_ENDING;
    // The first frame brings the timer to 50 and stays silent. The second brings it to 51 and
    // requests the sound, and the third does not repeat it.
    scene_timer = 49;
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound_requests[39], 0);
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound_requests[39], 1);
    EXPECT_EQ(scene_timer, 51);
    ASSERT_TRUE(Run());
    EXPECT_EQ(sound_requests[39], 0);
}

TEST_F(SceneTest, BossFightCountsItsTime) {
    scene = SCENE_BOSS;
    // Boss start hands over with the timer at 1, so three frames give 4.
    scene_timer = 1;
    ASSERT_TRUE(Run(3));
    EXPECT_EQ(scene_timer, 4);
}

TEST_F(SceneTest, NumbersWithoutHandlerDoNothing) {
    const int numbers[] = {3, 7, 8, 15, 16, 18, 21, 22, 23, 24, 30, -1, 1000};
    for (int number : numbers) {
        scene = number;
        scene_timer = 5;
        ASSERT_TRUE(Run());
        EXPECT_EQ(scene, number);
        EXPECT_EQ(scene_timer, 5);
    }
}

}  // namespace
