// The three stage file readers: terrain segments, block grids and spawn tables.
#include <cmath>
#include <cstring>
#include <string>

#include "stage/stage.h"
#include "stage_test_support.h"

namespace {

constexpr const char* kHeaders = "frame,kind,group,x,y,hp,h,w\nheader two\n";

class SpawnFileTest : public StageFilesTest {
   protected:
    void SetUp() override {
        StageFilesTest::SetUp();
        stage_no = 1;
        section_no = 2;
        ClearSpawnTable();
    }
    // The path written must agree with the stage 1 and section 2 chosen in SetUp, because
    // ReadSpawnFile builds its own. The table is not cleared here; a second Read in one test needs
    // ClearSpawnTable first.
    void Read(const std::string& bytes) {
        Write("dat/csv/honban/stage1-2.csv", bytes);
        ReadSpawnFile();
    }
    // Compared as raw bytes because 0xFF bytes in a double are NaN, which never equals itself.
    static bool Untouched(int index) {
        SpawnEntry blank;
        std::memset(static_cast<void*>(&blank), 0xFF, sizeof blank);
        return std::memcmp(&spawn_table[index], &blank, sizeof blank) == 0;
    }
};

// The parameters follow the file's column order, in which height comes before width.
void ExpectEntry(const SpawnEntry& e, int frame, int kind, int group, double x, double y, int hp, double h,
                 double w) {
    EXPECT_EQ(e.spawn_frame, frame);
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.sprite_group, group);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, y);
    EXPECT_EQ(e.hp, hp);
    EXPECT_EQ(e.box_h, h);
    EXPECT_EQ(e.box_w, w);
}

TEST_F(SpawnFileTest, RowsFillEntriesColumnByColumn) {
    Read(std::string(kHeaders) + "60,3,1,850,200,30,64,48\n120,5,0,-50,400.5,20,32,32\n");
    ExpectEntry(spawn_table[0], 60, 3, 1, 850, 200, 30, 64, 48);
    ExpectEntry(spawn_table[1], 120, 5, 0, -50, 400.5, 20, 32, 32);
    EXPECT_TRUE(Untouched(2));
    // Index 999 is the last of the thousand entries, so nothing was written at the far end either.
    EXPECT_TRUE(Untouched(999));
}

TEST_F(SpawnFileTest, FractionsTruncateOrPassThroughSinglePrecision) {
    // Whole-number columns drop the fraction: frame 12.7 becomes 12, hit points 5.9 become 5.
    // Positions keep it but pass through a float, hence 12.699999809265137. The box height is a
    // double, yet 64.9 still arrives as 64.
    Read(std::string(kHeaders) + "12.7,1,0,12.7,0.1,5.9,64.9,64\n");
    EXPECT_EQ(spawn_table[0].spawn_frame, 12);
    EXPECT_EQ(spawn_table[0].x, 12.699999809265137);
    EXPECT_EQ(spawn_table[0].y, static_cast<double>(0.1f));
    EXPECT_EQ(spawn_table[0].hp, 5);
    EXPECT_EQ(spawn_table[0].box_h, 64.0);
}

TEST_F(SpawnFileTest, TrailingCommaShiftsEveryLaterEntry) {
    testing::internal::CaptureStderr();
    Read(std::string(kHeaders) + "1,2,3,4,5,6,7,8,\n10,20,30,40,50,60,70,80\n");
    const std::string err = testing::internal::GetCapturedStderr();
    ExpectEntry(spawn_table[0], 1, 2, 3, 4, 5, 6, 7, 8);
    // The empty field became column 0 of entry 1, so the next row starts one column late.
    ExpectEntry(spawn_table[1], 0, 10, 20, 30, 40, 50, 60, 70);
    // The 80 left over is a row cut short by the end of the file: its box width would be the
    // table's 0xFF bytes, no number, so it is not kept.
    EXPECT_TRUE(Untouched(2));
    EXPECT_NE(err.find("game: dat/csv/honban/stage1-2.csv:4: row skipped: the file ends after 2 of its 8 values"),
              std::string::npos)
        << err;
}

TEST_F(SpawnFileTest, CommentsAreSkippedAndAnInterruptedFieldIsReadAgain) {
    Read(std::string(kHeaders) +
         "/ first wave\n1,2,3,4,5,6,7,8\n11,12,13/ rest of the row dropped\n99,15,16,17,18\n");
    ExpectEntry(spawn_table[0], 1, 2, 3, 4, 5, 6, 7, 8);
    // The comment swallows the unfinished 13, so 99 from the next line takes the group column. 15
    // to 18 fill x to height, and the end of the file closes the row with a width of 0.
    ExpectEntry(spawn_table[1], 11, 12, 99, 15, 16, 17, 18, 0);
    EXPECT_TRUE(Untouched(2));
}

TEST_F(SpawnFileTest, OnlyTheHeadersGiveAnEmptySection) {
    // The last two inputs end inside the headers, which must give an empty table just as complete
    // headers do.
    for (const char* bytes : {"a\nb\n", "a\r\nb\r\n", "a\n", ""}) {
        ClearSpawnTable();
        Read(bytes);
        EXPECT_TRUE(Untouched(0)) << bytes;
    }
}

TEST_F(SpawnFileTest, TheEndOfTheFileCompletesTheLastRow) {
    Read(std::string(kHeaders) + "1,2,3,4,5,6,7,8\n9,10,11,12,13,14,15,16");
    ExpectEntry(spawn_table[1], 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_FALSE(std::isnan(spawn_table[1].box_w));
    EXPECT_TRUE(Untouched(2));
}

TEST_F(SpawnFileTest, CrLfGivesTheSameTableAsLf) {
    const std::string rows = "1,2,3,4.25,5,6,7,8\n/ note\n9,10,11,12,13,14,15,16\n";
    Read(std::string(kHeaders) + rows);
    // Three entries for two rows: the third is blank, so the comparison also shows that the line
    // ends add no entry.
    SpawnEntry lf[3];
    std::memcpy(lf, spawn_table, sizeof lf);
    // Without this the second read could store nothing and still match what the first one left.
    ClearSpawnTable();
    std::string crlf;
    for (char c : std::string(kHeaders) + rows) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    Read(crlf);
    EXPECT_EQ(std::memcmp(lf, spawn_table, sizeof lf), 0);
}

TEST_F(SpawnFileTest, AByteFFEndsTheReadingAndDropsTheRowInProgress) {
    testing::internal::CaptureStderr();
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and the next character is a 1.
    Read(std::string(kHeaders) +
         "1,2,3,4,5,6,7,8\n9,10,1\xFF"
         "1,12,13,14,15,16\n");
    const std::string err = testing::internal::GetCapturedStderr();
    ExpectEntry(spawn_table[0], 1, 2, 3, 4, 5, 6, 7, 8);
    // Frame 9 and kind 10 were read, the rest never: such a row would spawn an enemy whose box
    // is no number, so it is dropped whole.
    EXPECT_TRUE(Untouched(1));
    EXPECT_NE(err.find("stage1-2.csv:4: row skipped: the file ends after 2 of its 8 values"), std::string::npos)
        << err;
}

TEST_F(SpawnFileTest, ALongFieldEndsAfterSixtyFourCharacters) {
    // 63 zeros and the 7 make 64 characters, so the field ends there with the value 7. The 5 left
    // over becomes the next field, kind, and moves the 2 on to the group column.
    Read(std::string(kHeaders) + std::string(63, '0') + "75,2,3,4,5,6,7,8\n");
    EXPECT_EQ(spawn_table[0].spawn_frame, 7);
    EXPECT_EQ(spawn_table[0].kind, 5);
    EXPECT_EQ(spawn_table[0].sprite_group, 2);
}

// A value that is no number, or far out of any sane range, skips its row with a line naming the
// file, the line and the column; the rows around it are read as usual.
TEST_F(SpawnFileTest, ValuesOutOfRangeSkipTheirRowAndTheRestIsRead) {
    struct Case {
        const char* row;
        const char* reported;
    };
    // The whole-number cases sit just outside the 32-bit range or just past a limit, such as
    // 1000001 hit points. The last row read below holds values exactly on the limits, which pass.
    const Case cases[] = {
        {"5,1,0,100,nan,0,64,64", "y \"nan\""},
        {"5,1,0,100,3e9,0,64,64", "y \"3e9\""},
        {"5,1,0,-inf,200,10,64,64", "x \"-inf\""},
        {"5,1,0,100000.5,200,10,64,64", "x \"100000.5\""},
        {"5,1,0,1e39,200,10,64,64", "x \"1e39\""},  // infinite once in single precision
        {"5,1,0,100,200,1000001,64,64", "hit points \"1000001\""},
        {"5,1,0,100,200,-2147483648,64,64", "hit points \"-2147483648\""},
        {"5,1,0,100,200,10,100001,64", "box height \"100001\""},
        {"5,1,0,100,200,10,64,-3000000000", "box width \"-3000000000\""},
        {"2147483648,1,0,100,200,10,64,64", "spawn frame \"2147483648\""},
        {"5,99999999999999999999,0,100,200,10,64,64", "kind \"99999999999999999999\""},
        {"5,1,-2147483649,100,200,10,64,64", "sprite group \"-2147483649\""},
    };
    for (const Case& c : cases) {
        ClearSpawnTable();
        testing::internal::CaptureStderr();
        Read(std::string(kHeaders) + "1,2,0,10,20,30,40,50\n" + c.row + "\r\n7,3,1,-100000,100000,-5,0,100000\n");
        const std::string err = testing::internal::GetCapturedStderr();
        ExpectEntry(spawn_table[0], 1, 2, 0, 10, 20, 30, 40, 50);
        ExpectEntry(spawn_table[1], 7, 3, 1, -100000, 100000, -5, 0, 100000);  // the limits themselves pass
        EXPECT_TRUE(Untouched(2)) << c.row;
        const std::string line =
            std::string("game: dat/csv/honban/stage1-2.csv:4: row skipped: ") + c.reported + " is not a number in range\n";
        // Equality instead of a search, so a second message for the same row would fail.
        EXPECT_EQ(err, line) << c.row;
    }
}

TEST_F(SpawnFileTest, AByteOrderMarkIsNoPartOfTheHeaders) {
    Read("\xEF\xBB\xBF" + std::string(kHeaders) + "60,3,1,850,200,30,64,48\n");
    ExpectEntry(spawn_table[0], 60, 3, 1, 850, 200, 30, 64, 48);
}

TEST_F(SpawnFileTest, NoMoreThanAThousandEntriesAreStored) {
    std::string bytes = kHeaders;
    // Each row carries its own number as frame, so entry 999 holding 999 shows that the five extra
    // rows did not overwrite the last place.
    for (int i = 0; i < 1005; ++i) bytes += std::to_string(i) + ",1,0,100,200,10,64,64\n";
    Read(bytes);
    EXPECT_EQ(spawn_table[0].spawn_frame, 0);
    EXPECT_EQ(spawn_table[999].spawn_frame, 999);
    EXPECT_EQ(spawn_table[999].box_w, 64.0);
}

TEST_F(SpawnFileTest, AMissingFileIsReportedAndLeavesTheTableEmpty) {
    // This test writes no file for stage 4, section 0, so the reader finds nothing to open.
    stage_no = 4;
    section_no = 0;
    testing::internal::CaptureStderr();
    ReadSpawnFile();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("DEBUG: read error"), std::string::npos) << err;
    EXPECT_NE(err.find("game: dat/csv/honban/stage4-0.csv: cannot be opened: the section has no enemies"),
              std::string::npos)
        << err;
    EXPECT_TRUE(Untouched(0));
}

TEST_F(SpawnFileTest, ThePathFollowsStageAndSection) {
    // Changed after SetUp and written under the matching name, which shows that the path is built
    // from both globals at the time of the read.
    stage_no = 3;
    section_no = 1;
    Write("dat/csv/honban/stage3-1.csv", std::string(kHeaders) + "77,1,0,1,2,3,4,5\n");
    ReadSpawnFile();
    EXPECT_EQ(spawn_table[0].spawn_frame, 77);
}

using TerrainFileTest = StageFilesTest;

TEST_F(TerrainFileTest, EachLineIsOneSegmentWithItsAngle) {
    ASSERT_EQ(
        ReadTerrainFile(Write("t.txt", "0, 500, 800, 500\n300,300,300,200\r\n  10 ,  20 , 30, 40\n").c_str()),
        0);
    ASSERT_EQ(terrain_segment_count, 2);  // "10 ," does not match the format
    EXPECT_EQ(terrain_segments[0].x1, 0);
    EXPECT_EQ(terrain_segments[0].y1, 500);
    EXPECT_EQ(terrain_segments[0].x2, 800);
    EXPECT_EQ(terrain_segments[0].y2, 500);
    EXPECT_EQ(terrain_segments[0].angle, 0.0);
    // The angle is atan2(y2 - y1, x2 - x1). From (300, 300) to (300, 200) that is atan2(-100, 0),
    // a quarter turn below zero.
    EXPECT_EQ(terrain_segments[1].angle, std::atan2(-100.0, 0.0));
    // The third line breaks off after its first number, and nothing of it may reach the table
    // beyond the counted segments.
    EXPECT_EQ(terrain_segments[2].x2, 0.0);
}

TEST_F(TerrainFileTest, BlankLinesAddNoSegment) {
    // Blank lines come before, between and, as a lone CR LF, among the segments; the last segment
    // has no line end and still counts.
    ASSERT_EQ(ReadTerrainFile(Write("t.txt", "\n\n0,500,800,500\n\r\n\n100,300,200,300").c_str()), 0);
    ASSERT_EQ(terrain_segment_count, 2);
    EXPECT_EQ(terrain_segments[1].x1, 100);
    EXPECT_EQ(terrain_segments[1].x2, 200);
}

TEST_F(TerrainFileTest, OnlySixteenSegmentsAreStored) {
    std::string bytes;
    // Each segment starts at its own line's index, so x1 of 15 in the last place shows that the
    // first sixteen were kept. The extra lines do not turn the result into an error.
    for (int i = 0; i < 20; ++i) bytes += std::to_string(i) + ",500," + std::to_string(i + 1) + ",500\n";
    ASSERT_EQ(ReadTerrainFile(Write("t.txt", bytes).c_str()), 0);
    EXPECT_EQ(terrain_segment_count, 16);
    EXPECT_EQ(terrain_segments[15].x1, 15);
}

TEST_F(TerrainFileTest, AMissingFileEmptiesTheTable) {
    terrain_segment_count = 3;
    // Old values are planted so that the zeros checked below can only come from the failed read
    // clearing the table.
    terrain_segments[0] = {1, 2, 3, 4, 5};
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadTerrainFile("dat/mapdat/none.txt"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "game: dat/mapdat/none.txt: cannot be opened: the stage has no terrain\n");
    EXPECT_EQ(terrain_segments[0].x1, 0);
    EXPECT_EQ(terrain_segments[0].angle, 0);
}

TEST_F(TerrainFileTest, AByteOrderMarkIsSkippedAndTheFloorKept) {
    // The mark stands directly before the first number, so if it were read as text the first line,
    // here the ground, would be lost. The literal is split to keep the digit 0 out of the hex
    // escape.
    ASSERT_EQ(ReadTerrainFile(Write("t.txt", "\xEF\xBB\xBF"
                                             "0, 500, 800, 500\r\n100,300,200,300\r\n")
                                  .c_str()),
              0);
    ASSERT_EQ(terrain_segment_count, 2);
    EXPECT_EQ(terrain_segments[0].x1, 0);
    EXPECT_EQ(terrain_segments[0].y1, 500);
    EXPECT_EQ(terrain_segments[0].x2, 800);
}

// Lines that hold no segment and a file that gives none are reported, one line each; a blank
// line is not.
TEST_F(TerrainFileTest, DamagedFilesAreReportedLineByLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* report;
    };
    std::string seventeen;
    for (int i = 0; i < 17; ++i) seventeen += "0,500,800,500\n";
    // The binary case needs its length of 10 given, since the string would otherwise end at the
    // first zero byte. Its two trailing zero bytes bring no message. In the third case the blank
    // line still counts, which puts the bad line at 3.
    const Case cases[] = {
        {"empty", "", "game: dat/t.txt: no terrain segment in the file\n"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10),
         "game: dat/t.txt:1: line skipped: not four integers\n"
         "game: dat/t.txt:2: line skipped: not four integers\n"
         "game: dat/t.txt: no terrain segment in the file\n"},
        {"a bad line", "0,500,800,500\n\n1,2,three,4\n",
         "game: dat/t.txt:3: line skipped: not four integers\n"},
        {"seventeen lines", seventeen, "game: dat/t.txt:17: line skipped: more than 16 segments\n"},
        {"good", "0,500,800,500\n\n", ""},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        // The return value is left alone, as the cases are told apart only by their messages.
        ReadTerrainFile(Write("dat/t.txt", c.bytes).c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.report) << c.what;
    }
}

class BlockFileTest : public StageFilesTest {
   protected:
    // 18 rows of 128 letters, the full 2304 cells. Each row starts one letter later than the one
    // above, so a row read one cell out of place changes the grid.
    static std::string Rows(const char* line_end) {
        std::string bytes;
        for (int r = 0; r < 18; ++r) {
            for (int c = 0; c < 128; ++c) bytes += static_cast<char>('A' + (r + c) % 26);
            bytes += line_end;
        }
        return bytes;
    }
};

TEST_F(BlockFileTest, LfAndCrLfGiveTheSameGrid) {
    ReadBlockFile(Write("b.txt", Rows("\n")).c_str());
    // A copy, because the next read overwrites the global grid.
    BlockGrid lf = block_grid;
    EXPECT_EQ(lf.cells[0][0], 0);
    // 144 % 26 is 14, the letter O; cells hold the letter's distance from A.
    EXPECT_EQ(lf.cells[17][127], (17 + 127) % 26);
    EXPECT_EQ(lf.cells[17][128], 0);  // never written
    std::memset(&block_grid, 0, sizeof block_grid);
    ReadBlockFile(Write("b.txt", Rows("\r\n")).c_str());
    EXPECT_EQ(std::memcmp(&lf, &block_grid, sizeof lf), 0);
}

TEST_F(BlockFileTest, OnlyTheCountOfCellsDecidesWhereARowEnds) {
    // 130 letters on the first line: the last two start row 1; a lone CR is a cell of its own.
    std::string bytes = std::string(130, 'B') + "\n\rC";
    ReadBlockFile(Write("b.txt", bytes).c_str());
    EXPECT_EQ(block_grid.cells[0][127], 1);
    EXPECT_EQ(block_grid.cells[1][0], 1);
    EXPECT_EQ(block_grid.cells[1][1], 1);
    // LF is passed over, but a CR without an LF is stored like a letter: 13 - 65 = -52.
    EXPECT_EQ(block_grid.cells[1][2], '\r' - 65);
    EXPECT_EQ(block_grid.cells[1][3], 2);
    // The end of the file fills every remaining cell with -66.
    EXPECT_EQ(block_grid.cells[1][4], -66);
    // The end-of-file value -1 goes through the same subtraction as a letter: -1 - 65 = -66. The
    // spare column 128 is outside the 128 cells read per row and stays 0.
    EXPECT_EQ(block_grid.cells[17][127], -66);
    EXPECT_EQ(block_grid.cells[17][128], 0);
}

TEST_F(BlockFileTest, HighBytesCountAsSignedCharacters) {
    ReadBlockFile(Write("b.txt", "\xC8").c_str());
    // As a signed char 0xC8 is -56, so the cell holds -121; read as unsigned it would be 135.
    EXPECT_EQ(block_grid.cells[0][0], static_cast<signed char>('\xC8') - 65);
}

TEST_F(BlockFileTest, AMissingFileShowsTheBoxAndKeepsTheGrid) {
    // Planted to show that a failed read changes nothing, in contrast to the terrain reader, which
    // empties its table.
    block_grid.cells[3][4] = 9;
    testing::internal::CaptureStderr();
    ReadBlockFile("dat/blockmat/none.txt");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("読み込みエラー: ゲームを終了してください"), std::string::npos) << err;
    EXPECT_NE(err.find("game: dat/blockmat/none.txt: cannot be opened: the blocks of the previous stage stay"),
              std::string::npos)
        << err;
    EXPECT_EQ(block_grid.cells[3][4], 9);
}

TEST_F(BlockFileTest, AByteOrderMarkIsSkipped) {
    ReadBlockFile(Write("b.txt", Rows("\n")).c_str());
    const BlockGrid plain = block_grid;
    std::memset(&block_grid, 0, sizeof block_grid);
    testing::internal::CaptureStderr();
    // Mark and CR LF together must give the grid of the plain LF file, with no message.
    ReadBlockFile(Write("b.txt", "\xEF\xBB\xBF" + Rows("\r\n")).c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(std::memcmp(&plain, &block_grid, sizeof plain), 0);
}

TEST_F(BlockFileTest, ShortOrNonLetterFilesAreReportedOnce) {
    std::string odd = Rows("\n");
    // A row takes 129 bytes with its line end, so 2 * 129 + 5 is the third row's sixth letter; the
    // message counts both from 1.
    odd[2 * 129 + 5] = '#';  // row 3, column 6
    // A second bad cell, in row 4, column 8. Only the first one is reported.
    odd[3 * 129 + 7] = '?';
    // The total is 18 * 128 = 2304 cells. The count reported is of cells really read, so the 130
    // letters give 130 although they run over into the second row.
    const std::pair<std::string, const char*> cases[] = {
        {"", "game: dat/b.txt: the file ends after 0 of its 2304 cells\n"},
        {std::string(130, 'B'), "game: dat/b.txt: the file ends after 130 of its 2304 cells\n"},
        {odd, "game: dat/b.txt: row 3, column 6: not a letter A to Z\n"},
    };
    for (const auto& [bytes, report] : cases) {
        testing::internal::CaptureStderr();
        ReadBlockFile(Write("dat/b.txt", bytes).c_str());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), report);
    }
}

}  // namespace
