// The knife thrower's time stop played in whole fight frames (the heroine's update, then the boss
// with its physics): a heroine already dying is left to her death, and the boss keeps to the screen.
#include "boss_support.h"
#include "contacts/contacts.h"

namespace {

constexpr int kTimeStop = 0;  // the draw of the time stop
constexpr int kDash = 7;      // the draw of the dash

class Boss2FightTest : public BossTest {
   protected:
    void SetUp() override {
        BossTest::SetUp();
        stage_no = 1;
        BossReset();
        BossSetup2();
        PlayerNewGame();
        player.x = 100;
        player.y = 404;
    }
    // One frame of the fight in the game's order: the heroine first, then the boss.
    static void FightFrame() {
        PlayerUpdate(kHeroineContacts);
        Frame();
    }
    // The sides of the screen a boss 50 wide keeps its centre within.
    static bool InsideSides() { return boss.x >= 25 && boss.x <= 775; }
};

// Killed at action frame 100, she is still dying at frame 180: she is not frozen, her death runs on,
// and the fight restarts 241 frames after it began with one life fewer.
TEST_F(Boss2FightTest, TimeStopLeavesADyingHeroineToHerDeath) {
    Force(kTimeStop, 600);
    RunTo(99);
    player.hp = -5;  // a contact took her below 0 and started her death
    player.state = PLAYER_DEAD;
    player.state_timer = 0;
    int frames = 0;
    while (scene == SCENE_BOSS && frames < 1000) {
        FightFrame();
        ++frames;
        ASSERT_EQ(player.state, PLAYER_DEAD) << "update " << frames << ", action frame " << action_frame;
    }
    EXPECT_EQ(scene, SCENE_BOSS_START);
    EXPECT_EQ(frames, 242) << "her updates with the death timer at 0 to 241";
    EXPECT_EQ(action_frame, 100 + 242) << "the time stop had frozen nobody";
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(player.section_score, 0);
}

// A living heroine is still frozen at frame 180 and freed at 470, however hurt she was.
TEST_F(Boss2FightTest, TimeStopStillFreezesAndFreesALivingHeroine) {
    Force(kTimeStop, 600);
    RunTo(179);
    player.hp = 0;  // alive at exactly 0
    player.state = PLAYER_HURT;
    FightFrame();
    EXPECT_EQ(player.state, PLAYER_FROZEN);
    const int timer = player.state_timer;
    while (action_frame <= 469) FightFrame();
    EXPECT_EQ(player.state, PLAYER_FROZEN);
    EXPECT_EQ(player.state_timer, timer) << "frozen time does not count";
    FightFrame();  // frame 470
    EXPECT_EQ(player.state, PLAYER_RECOVERING) << "freed under a short grace";
}

// The last hover's drift toward a heroine beside the boss stops at the screen's side; the drop then
// lands beside her, and from there the boss steps back under its later moves instead of hanging
// beyond the side.
TEST_F(Boss2FightTest, LastHoverDriftStopsAtTheScreenSide) {
    struct Case {
        double boss_x, heroine_x;
        double side;  // where the drift stops
        double rest;  // where the drop lands, clear of her
    } cases[] = {{60, 10, 25, 75}, {740, 790, 775, 725}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss_x);
        BossReset();
        BossSetup2();
        PlayerNewGame();
        boss.x = c.boss_x;
        player.x = c.heroine_x;
        player.y = 404;
        BossPlaceBoxes();
        Force(kTimeStop, 600);
        while (action_frame < 420) {
            Frame();
            ASSERT_TRUE(InsideSides()) << action_frame;
        }
        EXPECT_EQ(boss.x, c.side) << "the sideways jumps brought it against the side";
        while (action_active) {
            Frame();
            ASSERT_TRUE(InsideSides()) << "action frame " << action_frame << ", x " << boss.x;
        }
        EXPECT_NEAR(boss.x, c.rest, 1e-9);
        player.x = 400;  // she moves to the middle and the boss dashes after her
        Force(kDash, 120);
        RunTo(119);
        EXPECT_NE(boss.x, c.side) << "it follows her";
        EXPECT_TRUE(InsideSides());
    }
}

// A boss that a drift had left beyond the left side (as the old rules allowed) dashes back in.
TEST_F(Boss2FightTest, BossFoundBeyondTheSideDashesBackIn) {
    boss.x = -25;
    BossPlaceBoxes();
    player.x = 300;
    Force(kDash, 120);
    RunTo(119);
    EXPECT_TRUE(InsideSides()) << boss.x;
    EXPECT_GT(boss.x, 300);  // eight pixels a frame for 50 frames, then slowing down
}

}  // namespace
