// The fourth and fifth boss fights through the harness: the bosses act and leave their objects;
// in the shared bot fights (boss_fights.h) strikes take hit points, a defeat clears the stage,
// and after the fifth come the ending and the title.
#include <set>
#include <string>
#include <vector>

#include "audio/sound_names.h"
#include "boss_fights.h"
#include "test_support.h"
#include "trace_support.h"
#include "world/world.h"

namespace {

bool Has(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

int BossHp(const std::string& line) {
    return static_cast<int>(TraceInt(line, "hp", "boss"));
}

TEST(Boss45Scenario, FourthBossSpinsThrowsAndSwingsItsBallAndChain) {
    const GameRun run = RunGame({"--start", "4:4", "--frames", "6000", "--no-draw", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    bool ball = false, chain = false, spin = false, release = false;
    std::set<long long> kinds;
    for (const std::string& line : run.trace) {
        if (TraceInt(line, "scene") != 14) continue;
        ball = ball || Has(line, "\"sprite\":1");
        chain = chain || Has(line, "\"sprite\":2");
        spin = spin || TraceHasSound(line, SOUND_BALL_SPIN);
        release = release || TraceHasSound(line, SOUND_BALL_THROW);
        kinds.insert(TraceInt(line, "action_type", "boss"));
    }
    EXPECT_TRUE(ball);
    EXPECT_TRUE(chain);
    EXPECT_TRUE(spin);
    EXPECT_TRUE(release);
    EXPECT_GE(kinds.size(), 3u) << "one action after another";
    EXPECT_EQ(kinds.count(-999999), 0u) << "every boss frame names its action";
}

TEST(Boss45Scenario, FifthBossDropsItsPillarAndShakesTheScreen) {
    const GameRun run = RunGame({"--start", "5:4", "--frames", "6000", "--no-draw", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    bool pillar = false, shaking = false, above = false;
    for (const std::string& line : run.trace) {
        if (TraceInt(line, "scene") != 14) continue;
        pillar = pillar || Has(line, "\"style\":1");
        shaking = shaking || TraceInt(line, "on", "shake") == 1;
        above = above || TraceInt(line, "y", "boss") == -100;
    }
    EXPECT_TRUE(pillar);
    EXPECT_TRUE(shaking);
    EXPECT_TRUE(above) << "the boss waits above the screen while the pillar stands";
}

// What the shared bot fight (boss_fights.h) shows after the boss's first frame.
struct FightEnd {
    int first_hit_frame = -1;  // the first frame with fewer hit points than at the start
    int ending_frame = -1;     // the first frame of the ending
    int title_frame = -1;      // the first frame of the title after the ending
};

FightEnd Follow(const BossFight& fight) {
    FightEnd end;
    const std::vector<std::string>& t = fight.run.trace;
    const int start_hp = BossHp(TraceAt(t, fight.first_frame));
    for (size_t f = fight.first_frame; f < t.size(); ++f) {
        const long long scene = TraceInt(t[f], "scene");
        if (scene == SCENE_BOSS && end.first_hit_frame < 0 && BossHp(t[f]) < start_hp)
            end.first_hit_frame = int(f);
        if (scene == SCENE_ENDING && end.ending_frame < 0) end.ending_frame = int(f);
        if (scene == SCENE_TITLE && end.ending_frame >= 0 && end.title_frame < 0) end.title_frame = int(f);
    }
    return end;
}

class BotBossFightBosses45 : public BotBossFightTest {};

// Of the rules: strikes take the fourth boss's hit points, its defeat clears the stage and the
// fifth stage follows, not the ending.
TEST_F(BotBossFightBosses45, FourthBossFallsToTheBladeAndTheStageIsCleared) {
    const BossFight& fight = Fight(4);
    ASSERT_TRUE(Won(fight));
    const FightEnd end = Follow(fight);
    EXPECT_GT(end.first_hit_frame, fight.first_frame) << "strikes take hit points";
    EXPECT_GT(fight.clear_frame, end.first_hit_frame);
    EXPECT_EQ(end.ending_frame, -1) << "the fifth stage follows, not the ending";
}

// Of the rules: the fifth boss's defeat clears the stage, then come the ending and the title.
TEST_F(BotBossFightBosses45, FifthBossDefeatLeadsToTheEndingAndBackToTheTitle) {
    const BossFight& fight = Fight(5);
    ASSERT_TRUE(Won(fight));
    const FightEnd end = Follow(fight);
    EXPECT_GT(end.first_hit_frame, fight.first_frame);
    ASSERT_GT(fight.clear_frame, end.first_hit_frame);
    EXPECT_GT(end.ending_frame, fight.clear_frame);
    EXPECT_GT(end.title_frame, end.ending_frame);
}

}  // namespace
