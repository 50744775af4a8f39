// Effects through the real game: the section-opening titles and the heroine's slash trails,
// frame for frame on the trace of the first section.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"
#include "trace_support.h"

namespace {

struct Traced {
    int kind = -1;
    int age = -1;
    double x = 0;
};

double Field(const std::string& object, const std::string& name) {
    const size_t at = object.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::strtod(object.c_str() + at + name.size() + 3, nullptr);
}

// The objects of one list field ("effects" or "emitters") of a trace line.
std::vector<Traced> List(const std::string& line, const std::string& name) {
    std::vector<Traced> out;
    size_t at = line.find("\"" + name + "\":[");
    if (at == std::string::npos) return out;
    const size_t end = line.find(']', at);
    for (at = line.find('{', at); at < end; at = line.find('{', at + 1)) {
        const std::string object = line.substr(at, line.find('}', at) - at);
        out.push_back({static_cast<int>(Field(object, "kind")), static_cast<int>(Field(object, "age")),
                       Field(object, "x")});
    }
    return out;
}

std::vector<Traced> OfKind(const std::string& line, int kind) {
    std::vector<Traced> out;
    for (const Traced& e : List(line, "effects")) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

TEST(EffectsScenarioTest, OpeningTitlesAndComboSlashes) {
    const std::string script =
        "0 -\n"
        "80 right\n"  // walk right so that she faces right
        "90 -\n"
        "130 z\n"  // strike 1
        "131 -\n"
        "134 z\n"  // and strike 2
        "135 -\n";
    const GameRun run = RunGame({"--start", "1:1", "--frames", "420", "--no-draw"}, script);
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_GE(run.trace.size(), 420u);
    const auto& t = run.trace;

    // The opening emitter starts in the section's tenth frame and runs 350 frames.
    int f0 = -1;
    for (int f = 0; f < 100 && f0 < 0; ++f) {
        if (!List(TraceAt(t, f), "emitters").empty()) f0 = f;
    }
    ASSERT_GE(f0, 0);
    EXPECT_EQ(TraceInt(t[f0], "scene_timer"), 11);  // counted on at the end of the frame
    for (int k = 0; k < 350; ++k) {
        const auto emitters = List(TraceAt(t, f0 + k), "emitters");
        ASSERT_EQ(emitters.size(), 1u) << k;
        EXPECT_EQ(emitters[0].kind, 2);
        EXPECT_EQ(emitters[0].age, k + 1) << k;
    }
    EXPECT_TRUE(List(TraceAt(t, f0 + 350), "emitters").empty());
    // The first streak and the stage title, the second streak and the start title.
    const int appear[4][2] = {{15, 0}, {16, 10}, {17, 180}, {18, 190}};
    for (const auto& [kind, at] : appear) {
        if (at > 0) {
            EXPECT_TRUE(OfKind(TraceAt(t, f0 + at - 1), kind).empty()) << kind;
        }
        const auto now = OfKind(TraceAt(t, f0 + at), kind);
        ASSERT_EQ(now.size(), 1u) << kind;
        EXPECT_EQ(now[0].age, 0) << kind;
    }
    EXPECT_EQ(OfKind(TraceAt(t, f0 + 199), 16).size(), 1u);  // the stage title goes at its age 190
    EXPECT_TRUE(OfKind(TraceAt(t, f0 + 200), 16).empty());
    // Streaks every tenth frame.
    for (int k = 0; k <= 350; ++k) {
        int fresh = 0;
        for (const Traced& e : OfKind(TraceAt(t, f0 + k), 14)) fresh += e.age == 0;
        EXPECT_EQ(fresh, k % 10 == 0 ? 1 : 0) << k;
    }

    // Strike 1 from frame 130 (its frame 2 in frame 132), strike 2 from frame 146 (148).
    for (int f = 120; f < 170; ++f) {
        std::vector<int> ages;
        for (const Traced& e : OfKind(TraceAt(t, f), 23)) ages.push_back(e.age);
        std::sort(ages.begin(), ages.end(), std::greater<int>());
        std::vector<int> expected;
        if (f >= 132 && f <= 148) expected.push_back(f - 131);  // gone once its age passes 17
        if (f >= 148 && f <= 164) expected.push_back(f - 147);
        EXPECT_EQ(ages, expected) << f;
    }
    // In front of her: 20 pixels to the right as she faces right.
    const std::string& slash = TraceAt(t, 132);
    const size_t player_at = slash.find("\"player\":{");
    ASSERT_NE(player_at, std::string::npos);
    const double her_x = Field(slash.substr(player_at, slash.find('}', player_at) - player_at), "x");
    EXPECT_EQ(TraceInt(slash, "facing", "player"), 1);
    const std::vector<Traced> trails = OfKind(slash, 23);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_DOUBLE_EQ(trails[0].x, her_x + 20);
}

}  // namespace
