// The heroine standing still at her start point in the first section while the enemies come at
// her: she loses hit points, flinches and blinks, dies, restarts with a life less, and after
// the last life the game-over picture leads back to the title.
#include <string>

#include "test_support.h"
#include "trace_support.h"

namespace {

long long Heroine(const std::string& line, const std::string& field) {
    return TraceInt(line, field, "player");
}

TEST(DamageScenarioTest, StandingInTheirPathToGameOverAndTheTitle) {
    const GameRun run = RunGame({"--start", "1:1", "--frames", "9500", "--no-draw"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    const auto& t = run.trace;
    ASSERT_EQ(t.size(), 9500u);

    int hurts = 0;
    int deaths = 0;
    int restarts = 0;
    int game_over = -1;
    for (int f = 1; f < static_cast<int>(t.size()) && game_over < 0; ++f) {
        const std::string& now = t[f];
        const std::string& before = t[f - 1];
        const long long state = Heroine(now, "state");
        if (Heroine(now, "hp") < Heroine(before, "hp")) {
            ++hurts;
            ASSERT_EQ(TraceInt(now, "scene"), 11) << f;
            // Contacts here are enemies: a flinch of one update, then 120 blinking updates.
            if (state == 3) {
                EXPECT_EQ(Heroine(now, "hurt_kind"), 0) << f;
                EXPECT_EQ(Heroine(TraceAt(t, f + 1), "state"), 4) << f;
                EXPECT_EQ(Heroine(TraceAt(t, f + 121), "state"), 4) << f;
                EXPECT_NE(Heroine(TraceAt(t, f + 122), "state"), 4) << f;
            } else {
                ASSERT_EQ(state, 1) << f;  // below 0: dead at once
            }
        }
        if (state == 1 && Heroine(before, "state") != 1) {
            ++deaths;
            ASSERT_LT(Heroine(now, "hp"), 0) << f;
            const long long lives = Heroine(now, "lives");
            // The life is taken at death time 240, the scene changes at 241.
            EXPECT_EQ(Heroine(TraceAt(t, f + 239), "lives"), lives) << f;
            EXPECT_EQ(Heroine(TraceAt(t, f + 240), "lives"), lives - 1) << f;
            EXPECT_EQ(Heroine(TraceAt(t, f + 240), "section_score"), 0) << f;
            // The fade from death time 60 is black from its 129th call on and ends at 0.
            EXPECT_GT(TraceInt(TraceAt(t, f + 187), "fade_level"), 0) << f;
            EXPECT_LE(TraceInt(TraceAt(t, f + 188), "fade_level"), 0) << f;
            EXPECT_EQ(TraceInt(TraceAt(t, f + 239), "fade_level"), 0) << f;
            const std::string& turn = TraceAt(t, f + 241);
            if (lives > 1) {
                EXPECT_EQ(TraceInt(turn, "scene"), 10) << f;
                // The 2 set by the death is taken by the music step of the same frame, which
                // reloads the stage track for the section start.
                EXPECT_EQ(TraceInt(turn, "music_state"), 3) << f;
                // The section begins again: full hit points at her start point.
                const std::string& again = TraceAt(t, f + 242);
                EXPECT_EQ(TraceInt(again, "scene"), 11) << f;
                EXPECT_EQ(TraceInt(again, "scene_timer"), 1) << f;
                EXPECT_EQ(Heroine(again, "hp"), 120) << f;
                EXPECT_EQ(Heroine(again, "lives"), lives - 1) << f;
                EXPECT_EQ(Heroine(again, "state"), 2) << f;
                ++restarts;
            } else {
                EXPECT_EQ(Heroine(TraceAt(t, f + 240), "lives"), 0);
                EXPECT_EQ(TraceInt(turn, "scene"), 25) << f;
                EXPECT_EQ(TraceInt(turn, "music_state"), 0) << f;
                game_over = f + 241;
            }
        }
    }
    EXPECT_GT(hurts, 3 * 12);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(restarts, 2);
    ASSERT_GT(game_over, 0);
    // The game-over picture's 500 frames, the reset, the logo, then the title.
    bool title = false;
    for (int f = game_over; f < static_cast<int>(t.size()) && !title; ++f) {
        title = TraceInt(t[f], "scene") == 5;
        if (f < game_over + 499) {
            ASSERT_EQ(TraceInt(t[f], "scene"), 25) << f;
        }
    }
    EXPECT_TRUE(title);
}

}  // namespace
