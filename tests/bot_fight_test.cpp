// The bot in a boss fight: what it does about a knife it cannot block, a volley it knows is
// coming and a guard that outlasted its action, and, in the shared whole fights (boss_fights.h),
// that it beats each boss and clears the first boss's shockwave every time.
#include <cmath>
#include <string>

#include "boss_fights.h"
#include "bosses/bosses.h"
#include "bot/bot.h"
#include "platform/kit.h"
#include "player/player.h"
#include "test_support.h"

namespace {

class BotFightTest : public WorldTest {
   protected:
    unsigned char keys[256] = {};

    void SetUp() override {
        WorldTest::SetUp();
        BotStart();
        scene = SCENE_BOSS;
        player.state = PLAYER_NORMAL;
        player.box_w = 40;
        player.box_h = 70;
        player.on_ground = 1;
        StandHeroineAt(400);
    }
    void StandHeroineAt(double x) {
        player.x = x;
        player.y = 460;  // on the arena floor
        PlayerPlaceShapes();
    }
    // The boss standing on the floor at x, in the middle of an action.
    void BossAt(double x, int type, int frame) {
        boss.state = BOSS_FIGHTING;
        boss.x = x;
        boss.y = 460;
        boss.box_w = 50;
        boss.box.left = x - 25, boss.box.right = x + 25;
        boss.box.top = 420, boss.box.bottom = 495;
        action_active = 1;
        action_type = type;
        action_frame = frame;
    }
    void Knife(double x, double y, double heading, double speed) {
        SpecialObject& knife = special_objects[0];
        knife = SpecialObject{};
        knife.state = 1;
        knife.x = x, knife.y = y;
        knife.w = knife.h = 32;
        knife.box.left = x - 16, knife.box.top = y - 16, knife.box.right = x + 16, knife.box.bottom = y + 16;
        knife.heading = knife.angle = heading;
        knife.speed = speed;
        knife.lifetime = 2000;
    }
};

TEST_F(BotFightTest, JumpsAKnifeFlyingLevelAtHer) {
    stage_no = 1;
    BossAt(700, 7, 0);
    Knife(540, 460, 3.14159265, 12);  // at 12 pixels a frame she can neither block nor outrun it
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_C], 1);
    EXPECT_EQ(keys[KEY_Z], 0);
}

TEST_F(BotFightTest, LeavesAKnifeThatMissesAlone) {
    stage_no = 1;
    BossAt(700, 7, 0);
    Knife(600, 250, 3.14159265, 12);  // flying level far above her head
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_C], 0);
}

TEST_F(BotFightTest, BacksAwayFromTheKnifeThrowerBeforeItsVolley) {
    stage_no = 1;
    BossAt(500, 2, 150);  // ten frames before the first knife of a volley
    StandHeroineAt(450);
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_LEFT], 1);
    EXPECT_EQ(keys[KEY_Z], 0) << "no stroke to be caught in when the knife comes";

    BossAt(500, 2, 20);  // long before the volley: the boss is fair game
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_LEFT], 0);
}

TEST_F(BotFightTest, WaitsOutTheGuardButBreaksOneThatOutlastedIt) {
    stage_no = 2;
    StandHeroineAt(400);
    BossAt(450, 0, 100);  // guarding in earnest: a strike is only turned aside
    boss.state = BOSS_GUARD;
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_Z], 0);

    BossAt(450, 7, 10);  // a later action, and the guard still up: one strike breaks it
    boss.state = BOSS_GUARD;
    BotFrame(keys);
    EXPECT_EQ(keys[KEY_Z], 1);
}

}  // namespace

// Of the bot: it beats every boss from the start of the fight with the seed of the shared fights.
TEST_F(BotBossFightTest, TheBotBeatsEveryBoss) {
    for (int stage = 1; stage <= 5; ++stage) EXPECT_TRUE(Won(Fight(stage))) << "boss " << stage;
}

// Of the bot: it jumps or backs away from every shockwave of the first boss; none of them hurts her.
TEST_F(BotBossFightTest, TheBotClearsTheFirstBossShockwaveEveryTime) {
    const BossFight& fight = Fight(1);
    ASSERT_EQ(fight.run.exit_code, 0) << fight.run.stderr_text;
    int shockwaves = 0, hurt_by_them = 0;
    long long previous_state = PLAYER_NORMAL;
    for (const std::string& line : fight.run.trace) {
        if (TraceInt(line, "ran_scene") != SCENE_BOSS) continue;
        const long long type = TraceInt(line, "action_type", "boss");
        const long long frame = TraceInt(line, "action_frame", "boss");
        const long long state = TraceInt(line, "state", "player");
        const bool shockwave = type <= 2 && frame >= 271 && frame <= 290;  // the wave lives 20 frames
        shockwaves += type <= 2 && frame == 271;
        hurt_by_them += shockwave && state == PLAYER_HURT && previous_state != PLAYER_HURT;
        previous_state = state;
    }
    EXPECT_GT(shockwaves, 0);
    EXPECT_EQ(hurt_by_them, 0);
}
