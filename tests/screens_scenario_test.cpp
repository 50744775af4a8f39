// Whole games through the headless harness: menus, pause, key configuration and music in the trace.
#include <string>
#include <vector>

#include "kit_gfx_support.h"
#include "screens/menu_panel.h"
#include "screens/screens.h"
#include "test_support.h"
#include "world/progress.h"

namespace {

// The slots listed in a trace line's "sounds" array, as written ("24,25").
std::string Sounds(const std::string& line) {
    const std::string key = "\"sounds\":[";
    const size_t at = line.find(key);
    if (at == std::string::npos) return "?";
    const size_t end = line.find(']', at);
    return line.substr(at + key.size(), end - at - key.size());
}

struct Span {
    int first_frame;  // up to the next span's first frame
    int scene;
    int music_state;
};

// Checks scene and music_state on every frame, and the sounds outside play.
void ExpectTimeline(const std::vector<std::string>& trace, const std::vector<Span>& spans,
                    const std::vector<std::pair<int, std::string>>& sounds) {
    size_t s = 0;
    for (size_t f = 0; f < trace.size(); ++f) {
        while (s + 1 < spans.size() && static_cast<int>(f) >= spans[s + 1].first_frame) ++s;
        SCOPED_TRACE(testing::Message() << "frame " << f);
        EXPECT_EQ(TraceInt(trace[f], "scene"), spans[s].scene);
        EXPECT_EQ(TraceInt(trace[f], "music_state"), spans[s].music_state);
        if (spans[s].scene == SCENE_SECTION) continue;  // play makes its own sounds
        std::string expected;
        for (const auto& [frame, slots] : sounds) {
            if (frame == static_cast<int>(f)) expected = slots;
        }
        EXPECT_EQ(Sounds(trace[f]), expected);
    }
}

// A headless kit beside the game runs, to read back their screenshots.
class ScreensScenario : public KitGfxTest {};

TEST_F(ScreensScenario, TitleKeyConfigStageAndPauseBackToTheLogo) {
    const std::string before = dir + "/dat/before.png";
    const std::string paused = dir + "/dat/paused.png";
    const GameRun run = RunGame({"--frames", "130", "--shot", "99:" + before, "--shot", "115:" + paused},
                                "0 -\n"
                                "10 z\n11 -\n"                    // skip the logo
                                "20 up\n21 -\n22 up\n23 -\n"      // title: options
                                "30 z\n31 -\n"                    // open them
                                "40 up\n41 -\n"                   // their cursor wraps to back
                                "50 z\n51 -\n"                    // back to the title
                                "60 down\n61 -\n62 down\n63 -\n"  // title: start
                                "70 z\n71 -\n"                    // start the first stage
                                "100 escape\n101 -\n"             // pause
                                "110 down\n111 -\n"               // pause menu: options,
                                "112 down\n113 -\n"               // back to the title
                                "120 z\n121 -\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 130u);
    ExpectTimeline(
        run.trace,
        {
            {0, SCENE_RESET_GAME, 0},
            {1, SCENE_TO_LOGO, 0},
            {2, SCENE_LOGO, 1},      // the title track is loaded on the logo
            {10, SCENE_TITLE, 2},    // and starts with the title
            {30, SCENE_OPTIONS, 2},  // and plays on through the options
            {50, SCENE_TITLE, 2},    // without a restart on the way back
            {70, SCENE_STAGE_LOAD, 2},
            {71, SCENE_SECTION_START, 3},  // the stage track is loaded
            {72, SCENE_SECTION, 2},        // and starts with the section
            {100, SCENE_PAUSED_SECTION, 2},
            {120, SCENE_RESET_GAME, 0},  // the track plays on until the logo
            {121, SCENE_TO_LOGO, 0},
            {122, SCENE_LOGO, 1},
        },
        {{20, "24"}, {22, "24"}, {30, "25"}, {40, "24"}, {50, "25"}, {60, "24"}, {62, "24"}, {70, "25"}});

    // The paused picture: the frame before the pause, dimmed, with the heading and items on the
    // menu panel in the middle.
    const int frame_before = GfxLoad("dat/before.png", 0);
    const int menu = GfxLoad("dat/paused.png", 0);
    ASSERT_NE(frame_before, -1);
    ASSERT_NE(menu, -1);
    GfxDraw(0, 0, frame_before, DRAW_OPAQUE);
    const uint32_t corner_before = KitReadPixel(40, 560);
    GfxDraw(0, 0, menu, DRAW_OPAQUE);
    auto dimmed = [](uint32_t c) {
        uint32_t out = 0;
        for (int shift : {16, 8, 0}) {
            const int v = static_cast<int>(c >> shift & 255);
            out |= static_cast<uint32_t>((v * (255 - kMenuPanelDimAlpha) + 10 * kMenuPanelDimAlpha) / 255)
                   << shift;
        }
        return out;
    };
    EXPECT_TRUE(ColourNear(KitReadPixel(40, 560), dimmed(corner_before), 4));
    // Bands of bright text rows down the middle: the heading and the three items, apart.
    int bands = 0;
    bool in_band = false;
    for (int y = 100; y < 500; ++y) {
        bool bright = false;
        for (int x = 300; x < 500 && !bright; ++x) bright = (KitReadPixel(x, y) >> 16 & 255) > 200;
        if (bright && !in_band) ++bands;
        in_band = bright;
    }
    EXPECT_EQ(bands, 1 + kPauseMenuItemCount);
}

TEST(KeyConfigScenario, PadButtonFiveFromTheOptionsAttacksAndOutlivesTheGameReset) {
    const GameRun run =
        RunGame({"--frames", "300"},
                "0 pad\n"
                "10 z\n11 pad\n"                                                       // skip the logo
                "20 up\n21 pad\n22 up\n23 pad\n"                                       // title: options
                "30 z\n"                                                               // open them
                "31 up\n32 pad\n33 up\n34 pad\n35 up\n36 pad\n37 up\n38 pad\n39 up\n"  // to pad buttons
                "40 z\n41 pad\n"      // the key configuration, on the attack item
                "45 pad:5\n48 pad\n"  // hold pad button 5
                "50 up\n51 pad\n"     // to back
                "60 pad:1\n61 pad\n"  // leave, back to the options
                "65 down\n66 pad\n67 down\n68 pad\n69 down\n70 pad\n71 down\n"  // to back
                "72 z\n73 pad\n"                      // Z leaves through attack's new button
                "80 down\n81 pad\n82 down\n83 pad\n"  // title: start
                "90 z\n91 pad\n"
                "110 pad:1\n111 pad\n"  // the old button
                "120 pad:5\n121 pad\n"  // the new one
                "180 z\n181 pad\n"      // the key
                "200 escape\n201 pad\n210 down\n211 pad\n212 down\n213 pad\n"
                "220 z\n221 pad\n"                  // to the title
                "230 z\n231 pad\n240 z\n241 pad\n"  // skip the logo, start again
                "260 pad:1\n261 pad\n280 pad:5\n281 pad\n");
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    ASSERT_EQ(run.trace.size(), 300u);
    auto scene_at = [&](int f) { return TraceInt(run.trace[f], "scene"); };
    auto attacking = [&](int f) { return TraceInt(run.trace[f], "active", "attack") > 0; };

    EXPECT_EQ(scene_at(30), SCENE_OPTIONS);
    EXPECT_EQ(scene_at(40), SCENE_KEY_CONFIG);
    EXPECT_EQ(scene_at(59), SCENE_KEY_CONFIG);
    EXPECT_EQ(scene_at(60), SCENE_OPTIONS);
    EXPECT_EQ(scene_at(72), SCENE_TITLE);
    EXPECT_EQ(scene_at(90), SCENE_STAGE_LOAD);
    ASSERT_EQ(scene_at(92), SCENE_SECTION);
    for (int f = 92; f < 120; ++f)
        EXPECT_FALSE(attacking(f)) << "pad button 1 no longer attacks, frame " << f;
    EXPECT_TRUE(attacking(120)) << "pad button 5 attacks";
    EXPECT_EQ(Sounds(run.trace[120]), "5");
    EXPECT_FALSE(attacking(179));
    EXPECT_TRUE(attacking(180)) << "Z still attacks";

    ASSERT_EQ(scene_at(220), SCENE_RESET_GAME);
    ASSERT_EQ(scene_at(242), SCENE_SECTION);
    for (int f = 242; f < 280; ++f)
        EXPECT_FALSE(attacking(f)) << "after the reset pad button 1 still is no role's, frame " << f;
    EXPECT_TRUE(attacking(280)) << "the player's pad button 5 outlives the game reset";
}

}  // namespace
