// The stage hazards through the real game: gusts pushing her in stage 3, lava hurting her in
// stage 4, rocks rolling in stage 5, nothing in stages 1 and 2, and the pool emptied when the
// section ends.
#include <cmath>
#include <string>
#include <vector>

#include "audio/sound_names.h"
#include "test_support.h"
#include "trace_support.h"

namespace {

// The number after "name": in the hazards list of one trace line, for the entry at `nth`.
double HazardField(const std::string& line, const std::string& name, int nth = 0) {
    size_t at = line.find("\"hazards\":[");
    for (int k = 0; k <= nth && at != std::string::npos; ++k) at = line.find("{\"slot\"", at + 1);
    if (at == std::string::npos) return NAN;
    const size_t field = line.find("\"" + name + "\":", at);
    return std::stod(line.substr(field + name.size() + 3));
}
double Number(const std::string& line, const std::string& name, const std::string& after) {
    const size_t at = line.find("\"" + after + "\"");
    const size_t field = line.find("\"" + name + "\":", at);
    return std::stod(line.substr(field + name.size() + 3));
}
long long Hazards(const std::string& line) {
    return TraceInt(line, "hazards", "counts");
}

// The frame of section time t. The section start's frame already shows scene 11 with timer 1;
// the section frames that follow print their timer after its increment.
struct Section {
    const std::vector<std::string>& trace;
    int first = 0;
    explicit Section(const std::vector<std::string>& t) : trace(t) {
        while (first < static_cast<int>(t.size()) && TraceInt(t[first], "scene") != 11) ++first;
        EXPECT_EQ(TraceInt(TraceAt(t, first), "scene_timer"), 1);
    }
    int Frame(int section_time) const { return first + section_time; }
};

TEST(HazardsScenarioTest, StagesOneAndTwoHaveNone) {
    for (const char* stage : {"1:2", "2:3"}) {
        const GameRun run = RunGame({"--start", stage, "--frames", "6004", "--no-draw"});
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        ASSERT_GE(run.trace.size(), 6004u);
        for (const std::string& line : run.trace) ASSERT_EQ(Hazards(line), 0) << stage;
    }
}

// One gust at t = 1000 pushing her 5 a frame until she is at the screen's edge.
TEST(HazardsScenarioTest, WindPushesHerInStageThree) {
    const GameRun run = RunGame({"--start", "3:1", "--frames", "1130", "--no-draw"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto& t = run.trace;
    const Section section(t);
    const auto kFrameOf = [&](int time) { return section.Frame(time); };
    for (int f = 0; f < kFrameOf(1000); ++f) ASSERT_EQ(Hazards(TraceAt(t, f)), 0) << f;
    const std::string& first = TraceAt(t, kFrameOf(1000));
    ASSERT_EQ(Hazards(first), 1);
    EXPECT_EQ(TraceInt(first, "state", "hazards"), 1);
    const double vx = HazardField(first, "vx");
    ASSERT_EQ(std::fabs(vx), 5);
    EXPECT_EQ(HazardField(first, "x"), 0);
    // She stands at x 100: a push to the left ends at 15 (past 20, the edge for her width 40),
    // a push to the right carries her 5 a frame for all of the gust's 121 frames.
    double x = Number(TraceAt(t, kFrameOf(1000) - 1), "x", "player");
    ASSERT_EQ(x, 100);
    for (int f = kFrameOf(1000); f <= kFrameOf(1120); ++f) {
        const double expected = vx > 0 ? x + 5 : std::max(x - 5, 15.0);
        x = Number(TraceAt(t, f), "x", "player");
        ASSERT_EQ(x, expected) << f;
    }
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(1120))), 0);  // aged out in its 121st frame
    EXPECT_EQ(Number(TraceAt(t, kFrameOf(1125)), "x", "player"), x);
}

// Lava from the vent at x 100 (vent 0 on a run's first cycle), where she stands: each blob that
// touches her costs 5 hit points and a flinch, then she blinks through 120 recovering frames.
TEST(HazardsScenarioTest, LavaHurtsHerInStageFour) {
    const GameRun run = RunGame({"--start", "4:1", "--frames", "1300", "--no-draw"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto& t = run.trace;
    const Section section(t);
    const auto kFrameOf = [&](int time) { return section.Frame(time); };
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(9))), 0);
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(10))), 1);
    EXPECT_EQ(HazardField(TraceAt(t, kFrameOf(10)), "y"), 580 + HazardField(TraceAt(t, kFrameOf(10)), "vy"));
    int hurts = 0;
    for (int f = kFrameOf(2); f < static_cast<int>(t.size()); ++f) {
        const long long hp = TraceInt(t[f], "hp", "player");
        const long long before = TraceInt(t[f - 1], "hp", "player");
        if (hp == before) continue;
        ++hurts;
        ASSERT_LT(hp, before) << f;
        ASSERT_EQ((before - hp) % 5, 0) << f;  // two blobs at once cost 10
        EXPECT_EQ(TraceInt(t[f], "state", "player"), 3) << f;
        EXPECT_EQ(TraceInt(t[f], "hurt_kind", "player"), 0) << f;
        EXPECT_TRUE(TraceHasSound(t[f], SOUND_HURT)) << f;
        EXPECT_EQ(TraceInt(TraceAt(t, f + 1), "state", "player"), 4) << f;  // the flinch lasts one update
        for (int g = f + 1; g <= f + 121 && g < static_cast<int>(t.size()); ++g) {
            ASSERT_EQ(TraceInt(t[g], "hp", "player"), hp) << g;  // immune while recovering
        }
    }
    EXPECT_GT(hurts, 0);
    EXPECT_EQ(TraceInt(t.back(), "hp_max", "player"), 120);
}

// One rock each 1000 frames, none removed until the section ends, the pool emptied then. She
// taps the sword every four frames to live through the section.
TEST(HazardsScenarioTest, RocksRollInStageFiveUntilTheSectionEnds) {
    std::string script;
    for (int f = 0; f < 6004; f += 4) script += std::to_string(f) + " z\n" + std::to_string(f + 2) + " -\n";
    const GameRun run = RunGame({"--start", "5:1", "--frames", "6004", "--no-draw"}, script);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto& t = run.trace;
    const Section section(t);
    const auto kFrameOf = [&](int time) { return section.Frame(time); };
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(999))), 0);
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(1000))), 1);
    const double x0 = HazardField(TraceAt(t, kFrameOf(1000)), "x");
    EXPECT_TRUE(x0 == -96 || x0 == 896) << x0;
    EXPECT_EQ(HazardField(TraceAt(t, kFrameOf(1000)), "y"), 268.5);
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(4999))), 4);
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(5998))), 5);
    // Landed rocks roll level at y 468, 32 above the ground line at 500.
    EXPECT_EQ(HazardField(TraceAt(t, kFrameOf(1100)), "y"), 468);
    EXPECT_EQ(HazardField(TraceAt(t, kFrameOf(1100)), "vy"), 0);
    // The last section frame clears the pool as the timer reaches 6000.
    EXPECT_EQ(TraceInt(TraceAt(t, kFrameOf(5999)), "scene"), 12);
    EXPECT_EQ(Hazards(TraceAt(t, kFrameOf(5999))), 0);
}

// Standing still she dies among the enemies; the section restarts with the rocks of the failed
// attempt still rolling, and the next one comes 1000 frames into the new attempt.
TEST(HazardsScenarioTest, ARestartedSectionKeepsItsRocks) {
    const GameRun run = RunGame({"--start", "5:1", "--frames", "5000", "--no-draw"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto& t = run.trace;
    int restart = -1;
    for (int f = 10; f < static_cast<int>(t.size()) && restart < 0; ++f) {
        if (TraceInt(t[f], "scene") == 10) restart = f;
    }
    ASSERT_GT(restart, 0);
    const long long rocks = Hazards(TraceAt(t, restart - 1));
    ASSERT_GT(rocks, 0);
    EXPECT_EQ(Hazards(TraceAt(t, restart)), rocks);
    EXPECT_EQ(TraceInt(TraceAt(t, restart + 1), "scene_timer"), 1);
    EXPECT_EQ(Hazards(TraceAt(t, restart + 1)), rocks);
    // Section time t is frame restart + 1 + t.
    EXPECT_EQ(Hazards(TraceAt(t, restart + 1000)), rocks);
    EXPECT_EQ(Hazards(TraceAt(t, restart + 1001)), rocks + 1);
}

}  // namespace
