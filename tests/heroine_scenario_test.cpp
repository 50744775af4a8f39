// The heroine played through the real game: walk, dash, a two-strike combo, a jump and the
// second jump, checked frame for frame on the trace of the first section.
#include <string>

#include "test_support.h"

namespace {

bool SoundRequested(const std::string& line, int slot) {
    const size_t open = line.find("\"sounds\":[");
    if (open == std::string::npos) return false;
    const size_t close = line.find(']', open);
    const std::string list = "," + line.substr(open + 10, close - open - 10) + ",";
    return list.find("," + std::to_string(slot) + ",") != std::string::npos;
}

long long Heroine(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "player");
}
long long Attack(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "attack");
}

TEST(HeroineScenarioTest, WalkDashComboAndDoubleJump) {
    // The section's first frame is frame 3; by frame 80 she has long come to rest.
    const std::string script =
        "0 -\n"
        "80 right\n"  // walk
        "90 -\n"
        "92 right\n"  // the second tap 12 frames later: dash
        "100 -\n"
        "130 z\n"  // strike 1
        "131 -\n"
        "134 z\n"  // ask for strike 2
        "135 -\n"
        "180 c\n"  // jump, held for six frames
        "186 -\n"
        "187 c\n"  // the second jump once |vy| is below 8
        "188 -\n";
    const GameRun run = RunGame({"--start", "1:1", "--frames", "200", "--no-draw"}, script);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_GE(run.trace.size(), 200u);
    const auto& t = run.trace;
    for (int f = 3; f < 200; ++f) ASSERT_EQ(TraceInt(t[f], "scene"), 11) << f;
    for (int f = 80; f < 200; ++f) ASSERT_EQ(Heroine(t[f], "state"), 2) << "she was hurt at frame " << f;

    for (int f = 80; f < 90; ++f) EXPECT_EQ(Heroine(t[f], "vx"), 3) << f;
    EXPECT_FALSE(SoundRequested(t[80], 4));
    EXPECT_TRUE(SoundRequested(t[92], 4));
    for (int f = 92; f < 100; ++f) EXPECT_EQ(Heroine(t[f], "vx"), 9) << f;

    EXPECT_TRUE(SoundRequested(t[130], 5));
    for (int f = 130; f < 146; ++f) {
        EXPECT_EQ(Attack(t[f], "active"), f < 134 ? 1 : 2) << f;
        EXPECT_EQ(Attack(t[f], "kind"), 0) << f;
        EXPECT_EQ(Attack(t[f], "frame"), f - 129) << f;
    }
    // Strike 2 begins once strike 1 has reached frame 16.
    EXPECT_TRUE(SoundRequested(t[146], 5));
    for (int f = 146; f < 162; ++f) {
        EXPECT_EQ(Attack(t[f], "active"), 1) << f;
        EXPECT_EQ(Attack(t[f], "kind"), 1) << f;
        EXPECT_EQ(Attack(t[f], "frame"), f - 145) << f;
        EXPECT_EQ(Heroine(t[f], "combo_step"), 1) << f;
    }
    EXPECT_EQ(Attack(t[162], "active"), 0);
    EXPECT_EQ(Heroine(t[162], "combo_step"), 0);

    EXPECT_EQ(Heroine(t[180], "vy"), -10);
    EXPECT_EQ(Heroine(t[180], "jump_count"), 1);
    EXPECT_TRUE(SoundRequested(t[180], 3));
    EXPECT_EQ(Heroine(t[186], "vy"), 0);  // released: the rise ends
    EXPECT_EQ(Heroine(t[187], "vy"), -10);
    EXPECT_EQ(Heroine(t[187], "jump_count"), 2);
    EXPECT_TRUE(SoundRequested(t[187], 3));
}

}  // namespace
