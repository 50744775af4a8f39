// Reduced flashes in the fights that flash most: through the first and second bosses' white-outs
// and the fifth boss's light, the whole screen's brightness never jumps by more than a third of
// its range from one frame to the next, nor rises more than a third above the moment before the
// flash; with full flashes the white-outs go far past that.
#include <algorithm>
#include <string>
#include <vector>

#include "kit_gfx_support.h"
#include "test_support.h"

namespace {

class FlashesTest : public KitGfxTest {
   protected:
    // The mean brightness (0..255) of every screenshot of frames first..last of a drawn bot fight.
    std::vector<double> Brightness(const char* start, int first, int last, const std::string& settings) {
        std::vector<std::string> args = {"--bot", "--start", start, "--frames", std::to_string(last + 1)};
        if (!settings.empty()) args.insert(args.end(), {"--settings", settings});
        for (int f = first; f <= last; ++f) {
            args.push_back("--shot");
            args.push_back(std::to_string(f) + ":" + dir + "/dat/f" + std::to_string(f) + ".png");
        }
        const GameRun run = RunGame(args);
        EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
        std::vector<double> out;
        for (int f = first; f <= last; ++f) {
            const int shot = GfxLoad(("dat/f" + std::to_string(f) + ".png").c_str(), 0);
            EXPECT_NE(shot, -1) << f;
            GfxDraw(0, 0, shot, DRAW_OPAQUE);
            GfxDelete(shot);
            double sum = 0;
            int n = 0;
            for (int y = 2; y < 600; y += 8) {
                for (int x = 2; x < 800; x += 8) {
                    const uint32_t c = KitReadPixel(x, y);
                    sum += ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) / 3.0;
                    ++n;
                }
            }
            out.push_back(sum / n);
        }
        return out;
    }
};

TEST_F(FlashesTest, ReducedFlashesStayWithinAThirdOfTheScreensRange) {
    const std::string reduced = dir + "/" + WriteBytes("reduced.ini", "flashes = reduced\n");
    const struct {
        const char* start;
        int first;
        int last;
        bool white_out;  // the window holds a full-screen white-out
    } fights[] = {
        {"1:4", 1168, 1240, true},
        {"2:4", 298, 370, true},
        {"5:4", 1296, 1330, false},
    };
    constexpr double kThird = 255.0 / 3;
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.start);
        const std::vector<double> gentle = Brightness(fight.start, fight.first, fight.last, reduced);
        ASSERT_EQ(gentle.size(), static_cast<size_t>(fight.last - fight.first + 1));
        for (size_t i = 1; i < gentle.size(); ++i)
            EXPECT_LE(std::abs(gentle[i] - gentle[i - 1]), kThird) << "frame " << fight.first + i;
        EXPECT_LE(*std::max_element(gentle.begin(), gentle.end()) - gentle[0], kThird);
        if (fight.white_out) {
            const std::vector<double> full = Brightness(fight.start, fight.first, fight.last, "");
            EXPECT_GT(*std::max_element(full.begin(), full.end()) - full[0], kThird)
                << "the full white-out should be far brighter, or this fight shows nothing";
        }
    }
}

}  // namespace
