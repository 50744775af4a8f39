// The bosses of stages 2 and 3 in the running game: each acts from the start of its fight, and in
// the shared bot fights (boss_fights.h) the second stops time and the third guards.
#include <algorithm>
#include <set>
#include <string>

#include "audio/sound_names.h"
#include "boss_fights.h"
#include "test_support.h"
#include "trace_support.h"
#include "world/world.h"

namespace {

constexpr int kSceneBoss = 14;

// What a run showed of the boss, frame by frame.
struct FightSeen {
    std::set<int> boss_states, player_states, actions, poses, sounds;
    int max_special_objects = 0;
    int max_boss_objects = 0;
    int lowest_hp = 1 << 30;
    int frozen_then_freed = 0;
};

FightSeen Watch(const GameRun& run) {
    FightSeen seen;
    bool frozen = false;
    for (const std::string& line : run.trace) {
        const int scene = static_cast<int>(TraceInt(line, "scene"));
        if (scene != kSceneBoss) continue;
        seen.boss_states.insert(static_cast<int>(TraceInt(line, "state", "boss")));
        seen.actions.insert(static_cast<int>(TraceInt(line, "action_type", "boss")));
        seen.poses.insert(static_cast<int>(TraceInt(line, "pose", "boss")));
        const int player_state = static_cast<int>(TraceInt(line, "state", "player"));
        seen.player_states.insert(player_state);
        if (player_state == PLAYER_FROZEN) frozen = true;
        if (frozen && player_state == PLAYER_NORMAL) {
            ++seen.frozen_then_freed;
            frozen = false;
        }
        for (int s : TraceSounds(line)) seen.sounds.insert(s);
        seen.max_special_objects =
            std::max(seen.max_special_objects, static_cast<int>(TraceInt(line, "special_objects", "counts")));
        seen.max_boss_objects =
            std::max(seen.max_boss_objects, static_cast<int>(TraceInt(line, "boss_objects", "counts")));
        seen.lowest_hp = std::min(seen.lowest_hp, static_cast<int>(TraceInt(line, "hp", "boss")));
    }
    return seen;
}

TEST(Boss23RunTest, KnifeThrowerActsFromTheStartOfItsFight) {
    const GameRun run = RunGame({"--no-draw", "--start", "2:4", "--frames", "1500", "--seed", "1"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const FightSeen seen = Watch(run);
    EXPECT_GE(seen.actions.size(), 3u);
    EXPECT_GE(seen.poses.size(), 4u);
    EXPECT_GT(seen.max_special_objects, 0);  // knives in flight
    EXPECT_TRUE(seen.sounds.count(19));      // a throw
    EXPECT_EQ(seen.max_boss_objects, 0);     // this boss leaves no hit zones
}

TEST(Boss23RunTest, SwordFighterActsFromTheStartOfItsFight) {
    const GameRun run = RunGame({"--no-draw", "--start", "3:4", "--frames", "1500", "--seed", "1"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const FightSeen seen = Watch(run);
    EXPECT_GE(seen.actions.size(), 3u);
    EXPECT_GT(seen.max_boss_objects, 0);  // slash and trail boxes
    EXPECT_EQ(seen.max_special_objects, 0);
    EXPECT_TRUE(seen.sounds.count(22));  // a dash slash or a star leg
}

class BotBossFightBosses23 : public BotBossFightTest {
   protected:
    // The shared bot fight with the boss of `stage`, won: the boss's hit points went below 0, it
    // went through its dying state and the bot's strikes sounded their hits.
    static FightSeen WonFight(int stage) {
        const BossFight& fight = Fight(stage);
        EXPECT_TRUE(Won(fight));
        const FightSeen seen = Watch(fight.run);
        EXPECT_LT(seen.lowest_hp, 0);
        EXPECT_TRUE(seen.boss_states.count(BOSS_DYING));
        EXPECT_TRUE(seen.sounds.count(SOUND_HIT)) << "strikes landed";
        return seen;
    }
};

// Of the rules: the knife thrower stops time, which freezes her, and she is set free again.
TEST_F(BotBossFightBosses23, KnifeThrowersTimeStopFreezesHerAndLetsHerGo) {
    const FightSeen seen = WonFight(2);
    EXPECT_TRUE(seen.sounds.count(SOUND_BOSS_TIME_STOP));
    EXPECT_GE(seen.frozen_then_freed, 1);
}

// Of the rules: the sword fighter guards, a strike on the guard is turned aside with its sound.
TEST_F(BotBossFightBosses23, SwordFightersGuardTurnsStrikesAside) {
    const FightSeen seen = WonFight(3);
    EXPECT_TRUE(seen.boss_states.count(BOSS_GUARD));
    EXPECT_TRUE(seen.boss_states.count(BOSS_GUARD_RECOIL));
    EXPECT_TRUE(seen.sounds.count(SOUND_BOSS_GUARD));
}

}  // namespace
