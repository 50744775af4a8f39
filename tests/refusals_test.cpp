// Every refusal is told, once, in one line: spawn values that are no numbers, bytes that end a
// spawn file, rows the table cannot hold, values outside the format's ranges, a sprite sheet
// smaller than its frames. Control bytes in what is repeated are shown escaped.
#include <filesystem>
#include <string>
#include <vector>

#include "harness/settings_file.h"
#include "platform/kit_harness.h"
#include "scratch_data.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class RefusalsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        scratch_.LinkDataFiles(GAME_BUILD_DIR);
    }
    void Replace(const std::string& relative, const std::string& bytes) {
        fs::remove(scratch_.Path(relative));
        ASSERT_TRUE(scratch_.Write(relative, bytes));
    }
    // The first section played for 20 frames over the data; its standard error and last trace line.
    GameRun PlaySection() {
        return RunGameWithData(scratch_.Dir(), {"--no-draw", "--start", "1:1", "--frames", "20"});
    }
    ScratchData scratch_{"refusals"};
};

constexpr const char* kSpawnFile = "dat/csv/honban/stage0-0.csv";
const std::string kHeader = "frame,kind,sprite,x,y,hp,box_h,box_w\nrefusals\n";

TEST_F(RefusalsTest, SpawnValuesThatAreNoNumbersSkipTheirRowAndAreTold) {
    struct Case {
        std::string row;
        std::string line;  // "" when the row is kept without a word
    };
    const Case cases[] = {
        {"5,1,0,300,200,10,64,12O",
         "stage0-0.csv:3: row skipped: box width \"12O\" is not a number in range"},
        {"1e3,1,0,300,200,10,64,64",
         "stage0-0.csv:3: row skipped: spawn frame \"1e3\" is not a number in range"},
        {"5,1,0,abc,200,10,64,64", "stage0-0.csv:3: row skipped: x \"abc\" is not a number in range"},
        {"5,1,0,300,2x,10,64,64", "stage0-0.csv:3: row skipped: y \"2x\" is not a number in range"},
        {"5,\x1b[31m,0,300,200,10,64,64",
         "stage0-0.csv:3: row skipped: kind \"\\x1B[31m\" is not a number in range"},
        // What the format reads as numbers: the integer part of a decimal, blanks and a CR around.
        {"5.7,1,0, 300.5 ,200,10,64,64\r", ""},
    };
    for (const Case& c : cases) {
        Replace(kSpawnFile, kHeader + c.row + "\n6,1,0,400,200,10,64,64\n");
        const GameRun run = PlaySection();
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        ASSERT_FALSE(run.trace.empty());
        EXPECT_EQ(TraceInt(run.trace.back(), "section_spawn_count"), c.line.empty() ? 2 : 1) << c.row;
        if (c.line.empty()) {
            EXPECT_EQ(run.stderr_text.find("stage0-0.csv"), std::string::npos) << run.stderr_text;
        } else {
            EXPECT_EQ(Count(run.stderr_text, c.line), 1u) << c.row << "\n" << run.stderr_text;
            EXPECT_EQ(run.stderr_text.find('\x1b'), std::string::npos) << "raw control byte on the terminal";
        }
    }
}

// Values outside the ranges the format states are played as the rules say (an unknown kind runs no
// script, an unknown sprite group is not drawn, a frame outside the section never comes), and told.
TEST_F(RefusalsTest, ValuesOutsideTheFormatsRangesAreTold) {
    Replace(kSpawnFile,
            kHeader + "5,93,0,300,200,10,64,64\n5,1,4,300,200,10,64,64\n6000,1,0,300,200,10,64,64\n");
    const GameRun run = PlaySection();
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    for (const char* line :
         {"stage0-0.csv:3: kind 93 is outside 0 to 92: the enemy runs no script",
          "stage0-0.csv:4: sprite group 4 is outside 0 to 3: the enemy is not drawn",
          "stage0-0.csv:5: spawn frame 6000 is outside 1 to 5999: the enemy never comes"}) {
        EXPECT_EQ(Count(run.stderr_text, line), 1u) << line << "\n" << run.stderr_text;
    }
    EXPECT_EQ(TraceInt(run.trace.back(), "section_spawn_count"), 2);  // both still come at frame 5
}

TEST_F(RefusalsTest, BytesThatEndASpawnFileAndRowsBeyondTheTableAreTold) {
    std::string full = kHeader;
    for (int i = 0; i < 1001; ++i) full += "5000,1,0,300,200,10,64,64\n";
    struct Case {
        std::string bytes;
        std::string line;
    };
    const Case cases[] = {
        {kHeader + "5,1,0,300,200,10,64,64\n\xFF"
                   "6,1,0,300,200,10,64,64\n",
         "stage0-0.csv:4: a 0xFF byte ends the reading here: what follows is not read"},
        {std::string("\xFF\xFE"
                     "f\0r\0",
                     6),
         "stage0-0.csv: not read: UTF-16 text (it begins with a byte-order mark)"},
        {std::string("\xFE\xFF\0f\0r", 6),
         "stage0-0.csv: not read: UTF-16 text (it begins with a byte-order mark)"},
        {full, "stage0-0.csv:1003: not read: the table holds 1000 enemies"},
    };
    for (const Case& c : cases) {
        Replace(kSpawnFile, c.bytes);
        const GameRun run = PlaySection();
        ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
        EXPECT_EQ(Count(run.stderr_text, c.line), 1u) << c.line << "\n" << run.stderr_text;
    }
}

TEST_F(RefusalsTest, ASpriteSheetSmallerThanItsFramesIsTold) {
    const std::vector<uint32_t> pixels(64 * 64, 0xFFFFFFFFu);
    fs::remove(scratch_.Path("dat/img/enemy/yousei1.png"));
    ASSERT_TRUE(KitWritePng(scratch_.Path("dat/img/enemy/yousei1.png").c_str(), pixels.data(), 64, 64));
    const GameRun run = RunGameWithData(scratch_.Dir(), {"--start", "1:1", "--frames", "5"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_EQ(Count(run.stderr_text,
                    "dat/img/enemy/yousei1.png: picture refused: its 64 x 64 pixels do not hold 4 "
                    "frames of 64 x 64 in 4 columns and 1 rows"),
              1u)
        << run.stderr_text;
}

TEST(SettingsByteOrderMarkTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
    std::vector<std::string> messages;
    const Settings settings = ParseSettings("\xEF\xBB\xBFscale = 2\nmusic_volume = 50\n", "s.ini", messages);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(settings.window_scale, 2.0);
    EXPECT_EQ(settings.music_percent, 50);
}

TEST(EscapeControlsTest, ControlBytesAndBrokenUtf8AreShownEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain text, 日本語", "plain text, 日本語"},
        {"bell\a esc\x1b[2J del\x7f", "bell\\x07 esc\\x1B[2J del\\x7F"},
        {"c1 \xC2\x9B csi", "c1 \\xC2\\x9B csi"},
        {"broken \xE3\x81 end \xFF", "broken \\xE3\\x81 end \\xFF"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(KitEscapeControls(text), shown);
}

}  // namespace
