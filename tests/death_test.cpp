// Her death: the cry at t = 0, the 180-frame fade from t = 60, the life taken at 240, and from
// 241 the restart of the section or boss fight, or the game over.
#include "audio/audio.h"
#include "contacts/contacts.h"
#include "heroine_support.h"

namespace {

class DeathTest : public HeroineTest {
   protected:
    void SetUp() override {
        HeroineTest::SetUp();
        fade_level = 255;
        player.section_score = 17;
        player.state = PLAYER_DEAD;
        player.state_timer = 0;
        music_state = MUSIC_PLAYING;
    }
    // One update with death step time t (she counts on while dead).
    void Step(int t) {
        ASSERT_EQ(player.state_timer, t);
        std::memset(sound_requests, 0, sizeof sound_requests);
        PlayerUpdate(kHeroineContacts);
    }
};

TEST_F(DeathTest, FadeLifeAndRestartOfTheSection) {
    scene = SCENE_SECTION;
    Step(0);
    EXPECT_EQ(sound_requests[6], 1);
    for (int t = 1; t < 60; ++t) {
        Step(t);
        ASSERT_EQ(fade_level, 255) << t;
        ASSERT_EQ(sound_requests[6], 0) << t;
    }
    Step(60);
    EXPECT_EQ(fade_counter, 1);
    for (int t = 61; t < 240; ++t) Step(t);
    EXPECT_EQ(fade_level, 0);  // 180 calls: the fade has run its course
    EXPECT_EQ(fade_counter, 0);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(player.section_score, 17);

    Step(240);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.section_score, 0);
    EXPECT_EQ(fade_counter, 0);  // no 181st call
    EXPECT_EQ(scene, SCENE_SECTION);

    Step(241);
    EXPECT_EQ(scene, SCENE_SECTION_START);
    EXPECT_EQ(music_state, 2);
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.state, PLAYER_DEAD);
}

TEST_F(DeathTest, WhereTheRestartLeads) {
    struct Case {
        int scene;
        int lives;
        int next_scene;
        int music;
    };
    const Case cases[] = {
        {SCENE_SECTION, 2, SCENE_SECTION_START, 2},
        {SCENE_BOSS, 2, SCENE_BOSS_START, 4},
        {SCENE_SECTION, 1, SCENE_GAME_OVER, 0},  // the last life
        {SCENE_BOSS, 1, SCENE_GAME_OVER, 0},
        {SCENE_SECTION_CLEAR, 2, SCENE_SECTION_CLEAR, 1},  // lives left, but no play scene to restart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene * 10 + c.lives);
        scene = c.scene;
        music_state = 1;
        player.lives = c.lives;
        player.state = PLAYER_DEAD;
        player.state_timer = 240;
        PlayerUpdate(kHeroineContacts);
        EXPECT_EQ(player.lives, c.lives - 1);
        EXPECT_EQ(scene, c.scene);  // not before 241
        PlayerUpdate(kHeroineContacts);
        EXPECT_EQ(scene, c.next_scene);
        EXPECT_EQ(music_state, c.music);
    }
}

TEST_F(DeathTest, NothingHappensUnlessDead) {
    scene = SCENE_SECTION;
    player.state = PLAYER_RECOVERING;
    player.state_timer = 240;
    PlayerDeathStep();
    player.state_timer = 241;
    PlayerDeathStep();
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(scene, SCENE_SECTION);
    player.state = PLAYER_NORMAL;
    player.state_timer = 0;
    PlayerDeathStep();
    EXPECT_EQ(sound_requests[6], 0);
}

}  // namespace
