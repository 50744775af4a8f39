// The bosses of stages 2 and 3 in the running game: each acts from the start of its fight, and
// the game's bot beats each of them and reaches the stage-clear screen.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

constexpr int kSceneBoss = 14;
constexpr int kSceneStageClear = 17;

std::set<int> Sounds(const std::string& line) {
    std::set<int> slots;
    const size_t at = line.find("\"sounds\":[");
    if (at == std::string::npos) return slots;
    std::istringstream in(line.substr(at + 10, line.find(']', at) - at - 10));
    int slot = 0;
    char comma = 0;
    while (in >> slot) {
        slots.insert(slot);
        in >> comma;
    }
    return slots;
}

// What a run showed of the boss, frame by frame.
struct FightSeen {
    std::set<int> boss_states, player_states, actions, poses, sounds;
    int max_special_objects = 0;
    int max_boss_objects = 0;
    int lowest_hp = 1 << 30;
    int clear_frame = -1;  // first frame of the stage-clear scene
    int frozen_then_freed = 0;
};

FightSeen Watch(const GameRun& run) {
    FightSeen seen;
    bool frozen = false;
    for (size_t f = 0; f < run.trace.size(); ++f) {
        const std::string& line = run.trace[f];
        const int scene = static_cast<int>(TraceInt(line, "scene"));
        if (scene == kSceneStageClear && seen.clear_frame < 0) seen.clear_frame = static_cast<int>(f);
        if (scene != kSceneBoss) continue;
        seen.boss_states.insert(static_cast<int>(TraceInt(line, "state", "boss")));
        seen.actions.insert(static_cast<int>(TraceInt(line, "action_type", "boss")));
        seen.poses.insert(static_cast<int>(TraceInt(line, "pose", "boss")));
        const int player_state = static_cast<int>(TraceInt(line, "state", "player"));
        seen.player_states.insert(player_state);
        if (player_state == 7) frozen = true;
        if (frozen && player_state == 2) {
            ++seen.frozen_then_freed;
            frozen = false;
        }
        for (int s : Sounds(line)) seen.sounds.insert(s);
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

// The bot plays the fight from three seeds: its strikes land every time and it beats the boss
// at least once (it may lose lives, or the whole game, on the others); between them the boss
// shows the action named (each is drawn with a chance of 2 in 10 at every action).
void BotFights(const std::string& stage, FightSeen& all) {
    int victories = 0;
    for (const char* seed : {"1", "2", "3"}) {
        const GameRun run =
            RunGame({"--no-draw", "--bot", "--start", stage + ":4", "--frames", "15000", "--seed", seed});
        EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
        const FightSeen last = Watch(run);
        if (last.clear_frame > 0) {
            EXPECT_LT(last.lowest_hp, 0) << seed;
            EXPECT_TRUE(last.boss_states.count(1)) << seed;  // dying
            ++victories;
        }
        EXPECT_TRUE(last.sounds.count(14)) << seed;  // strikes landed
        all.boss_states.insert(last.boss_states.begin(), last.boss_states.end());
        all.sounds.insert(last.sounds.begin(), last.sounds.end());
        all.frozen_then_freed += last.frozen_then_freed;
    }
    EXPECT_GE(victories, 1);
}

TEST(Boss23RunTest, BotBeatsTheKnifeThrowerThroughATimeStop) {
    FightSeen all;
    BotFights("2", all);
    EXPECT_GE(all.frozen_then_freed, 1);  // she was frozen and set free again
    EXPECT_TRUE(all.sounds.count(20));    // the time stop itself
}

TEST(Boss23RunTest, BotBeatsTheSwordFighterPastItsGuard) {
    FightSeen all;
    BotFights("3", all);
    EXPECT_TRUE(all.boss_states.count(5));  // guarding
    EXPECT_TRUE(all.boss_states.count(6));  // a strike deflected
    EXPECT_TRUE(all.sounds.count(21));
}

}  // namespace
