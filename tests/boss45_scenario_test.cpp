// The fourth and fifth boss fights through the harness: the bosses act and leave their objects,
// strikes take hit points, a defeat clears the stage, and after the fifth come the ending and the title.
#include <string>
#include <vector>

#include "test_support.h"

namespace {

bool Has(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// The slots requested in one frame's "sounds" list contain this one.
bool SoundIn(const std::string& line, int slot) {
    const size_t at = line.find("\"sounds\":[");
    const size_t end = line.find(']', at);
    const std::string list = "," + line.substr(at + 10, end - at - 10) + ",";
    return list.find("," + std::to_string(slot) + ",") != std::string::npos;
}

int BossHp(const std::string& line) {
    return static_cast<int>(TraceInt(line, "hp", "boss"));
}

TEST(Boss45Scenario, FourthBossSpinsThrowsAndSwingsItsBallAndChain) {
    const GameRun run = RunGame({"--start", "4:4", "--frames", "6000", "--no-draw", "--seed", "3"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    bool ball = false, chain = false, spin = false, release = false;
    bool kinds[10] = {};
    for (const std::string& line : run.trace) {
        if (TraceInt(line, "scene") != 14) continue;
        ball = ball || Has(line, "\"sprite\":1");
        chain = chain || Has(line, "\"sprite\":2");
        spin = spin || SoundIn(line, 31);
        release = release || SoundIn(line, 33);
        kinds[TraceInt(line, "action_type", "boss")] = true;
    }
    EXPECT_TRUE(ball);
    EXPECT_TRUE(chain);
    EXPECT_TRUE(spin);
    EXPECT_TRUE(release);
    int chosen = 0;
    for (bool k : kinds) chosen += k;
    EXPECT_GE(chosen, 3) << "one action after another";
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

// The game's bot fights the boss; the fight must end in a stage clear (scene 17).
struct Fight {
    int first_hit_frame = -1;  // the first frame with fewer hit points than at the start
    int clear_frame = -1;      // the first frame of scene 17
    int ending_frame = -1;     // scene 29
    int title_frame = -1;      // scene 5 after the ending
};

Fight BotFight(const std::string& stage, int frames) {
    const GameRun run = RunGame(
        {"--start", stage + ":4", "--frames", std::to_string(frames), "--no-draw", "--bot", "--seed", "3"});
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    Fight fight;
    for (size_t f = 0; f < run.trace.size(); ++f) {
        const std::string& line = run.trace[f];
        const long long scene = TraceInt(line, "scene");
        if (scene == 14 && fight.first_hit_frame < 0 && BossHp(line) < 600) fight.first_hit_frame = int(f);
        if (scene == 17 && fight.clear_frame < 0) fight.clear_frame = int(f);
        if (scene == 29 && fight.ending_frame < 0) fight.ending_frame = int(f);
        if (scene == 5 && fight.ending_frame >= 0 && fight.title_frame < 0) fight.title_frame = int(f);
    }
    return fight;
}

TEST(Boss45Scenario, FourthBossFallsToTheBladeAndTheStageIsCleared) {
    const Fight fight = BotFight("4", 12000);
    EXPECT_GT(fight.first_hit_frame, 0) << "strikes take hit points";
    EXPECT_GT(fight.clear_frame, fight.first_hit_frame);
    EXPECT_EQ(fight.ending_frame, -1) << "the fifth stage follows, not the ending";
}

TEST(Boss45Scenario, FifthBossDefeatLeadsToTheEndingAndBackToTheTitle) {
    // The boss spends most of each pillar above the screen, out of reach: a long fight.
    const Fight fight = BotFight("5", 40000);
    EXPECT_GT(fight.first_hit_frame, 0);
    ASSERT_GT(fight.clear_frame, fight.first_hit_frame);
    EXPECT_GT(fight.ending_frame, fight.clear_frame);
    EXPECT_GT(fight.title_frame, fight.ending_frame);
}

}  // namespace
