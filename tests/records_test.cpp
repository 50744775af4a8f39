// The records: their text form, what counts for the ten best, and a damaged file never trusted.
#include "records/records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Zero-initialised, so a field not set here reads as 0. Any ending above 0 places the game at
// stage 5, section 4, and ending 0 at stage 2, section 3. snprintf cuts a date too long for the
// field and still ends it with a zero byte.
GameRecord Game(const char* date, int total, int ending) {
    GameRecord game{};
    std::snprintf(game.date, sizeof game.date, "%s", date);
    game.total = total;
    game.ending = ending;
    game.stage = ending > 0 ? 5 : 2;
    game.section = ending > 0 ? 4 : 3;
    game.frames = 123456;
    return game;
}

class RecordsTest : public testing::Test {
   protected:
    void SetUp() override { RecordsClear(records); }
    Records records;
};

TEST_F(RecordsTest, TextFormReadsBackWhatWasWritten) {
    RecordsAddGame(records, Game("2027-01-05T02:40:11", 1999, 2));
    RecordsAddGame(records, Game("2027-01-06T10:00:00", 640, 0));
    RecordsSectionScore(records, 2, 1, 77);
    RecordsBossWin(records, 4, 5000);
    RecordsStageReached(records, 3);
    Records back;
    std::string error;
    ASSERT_TRUE(RecordsParse(RecordsFormat(records), back, error)) << error;
    // Equal text alone would also pass if the writer left a field out both times, so the checks
    // below look at single values.
    EXPECT_EQ(RecordsFormat(back), RecordsFormat(records));
    EXPECT_EQ(back.game_count, 2);
    EXPECT_STREQ(back.games[0].date, "2027-01-05T02:40:11");
    EXPECT_EQ(back.games[1].total, 640);
    EXPECT_EQ(back.section_best[2][1], 77);
    EXPECT_EQ(back.section_best[0][0], -1) << "never cleared stays apart from a score of 0";
    EXPECT_EQ(back.boss_fastest[4], 5000);
    EXPECT_EQ(back.stages_reached, 3);
    // Ending n sets bit n - 1: the game with ending 2 gives 0b10, and the one with ending 0 adds
    // no bit.
    EXPECT_EQ(back.endings_seen, 1 << 1);
}

TEST_F(RecordsTest, DamagedTextIsRefusedWithItsReasonAndLeavesNothing) {
    // Complete but for its closing end line, so the cases can cut it at different points and the
    // last check can finish it.
    const std::string good = "raxbane-records 1\nreached 2\ngame 2027-01-05T02:40:11 100 0 2 1 600\n";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"no end line", good, "cut short"},
        {"cut inside a line", good + "sect", "cut short"},
        {"the end without its line end", good + "end", "cut short"},
        {"another file", "[settings]\nend\n", "not a records file"},
        {"a newer version", "raxbane-records 2\nend\n", "newer version"},
        {"a word for a number", "raxbane-records 1\nreached two\nend\n", "line 2"},
        {"a stage out of range", "raxbane-records 1\nsection 6 1 10\nend\n", "line 2"},
        {"a bad date", "raxbane-records 1\ngame 2027-1-5 100 0 2 1 600\nend\n", "line 2"},
        {"an unknown line", "raxbane-records 1\nscore 12\nend\n", "line 2"},
        {"words after a line", "raxbane-records 1\nreached 2 3\nend\n", "line 2"},
        {"text after the end", "raxbane-records 1\nend\nreached 2\n", "after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records read;
        // Filled with nonzero bytes, so the zero game count expected below has to come from
        // RecordsParse and not from a fresh object.
        std::memset(static_cast<void*>(&read), 0x5A, sizeof read);
        std::string error;
        EXPECT_FALSE(RecordsParse(c.text, read, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(read.game_count, 0);
        // The cut texts hold a valid "reached 2" ahead of the damage; reading 1 here shows that
        // nothing parsed before the refusal is kept.
        EXPECT_EQ(read.stages_reached, 1);
    }
    Records read;
    std::string error;
    // The same text with its end line is accepted, so the cut cases above fail for the cut alone.
    EXPECT_TRUE(RecordsParse(good + "end\n", read, error)) << error;
}

TEST_F(RecordsTest, TenBestByTotalTheEarlierFirstOnATie) {
    const int totals[] = {500, 2100, 900, 2100, 50, 1800, 700, 300, 1200, 1500, 100, 2300};
    for (int total : totals)
        RecordsAddGame(records, Game("2027-01-05T02:40:11", total, EndingPictureIndex(total) + 1));
    // Filled with indices into records.games, best total first, which is why the ties below are
    // checked by index: the two 2100s sit at 1 and 3.
    int best[kRecordBestCount];
    ASSERT_EQ(RecordsBest(records, best), kRecordBestCount);
    EXPECT_EQ(records.games[best[0]].total, 2300);
    EXPECT_EQ(best[1], 1) << "the first of the two 2100s";
    EXPECT_EQ(best[2], 3);
    EXPECT_EQ(records.games[best[9]].total, 300) << "100 and 50 are not among the ten";
    // The totals reach all four endings: those below 1800 give ending 1, 1800 gives 2, 2100 gives
    // 3 and 2300 gives 4, setting bits 0 to 3.
    EXPECT_EQ(records.endings_seen, 0b1111);
}

TEST_F(RecordsTest, AFullHistoryDropsTheOldestGameOutsideTheTenBest) {
    RecordsAddGame(records, Game("2027-01-01T00:00:00", 2500, 4));  // the oldest, and the best
    // Totals 1 to kRecordGamesKept - 1 fill the history exactly, so the next game forces one out.
    // These games share one date, so only their place in the list tells which is older.
    for (int i = 1; i < kRecordGamesKept; ++i) RecordsAddGame(records, Game("2027-01-02T00:00:00", i, 0));
    ASSERT_EQ(records.game_count, kRecordGamesKept);
    RecordsAddGame(records, Game("2027-01-03T00:00:00", 7, 0));
    EXPECT_EQ(records.game_count, kRecordGamesKept);
    EXPECT_EQ(records.games[0].total, 2500) << "a best game is never dropped";
    EXPECT_EQ(records.games[1].total, 2) << "the oldest other game (total 1) went";
    // The new game goes to the end and the rest close up, so the list stays in the order the games
    // were added.
    EXPECT_EQ(records.games[kRecordGamesKept - 1].total, 7);
}

TEST_F(RecordsTest, BestsKeepTheMostDefeatedAndTheFastestWin) {
    RecordsSectionScore(records, 0, 0, 40);
    RecordsSectionScore(records, 0, 0, 30);
    // Neither a lower score nor a 0 may replace the 40.
    RecordsSectionScore(records, 0, 0, 0);
    EXPECT_EQ(records.section_best[0][0], 40);
    RecordsSectionScore(records, 1, 2, 0);
    EXPECT_EQ(records.section_best[1][2], 0) << "a section cleared with none defeated is a record of 0";
    RecordsBossWin(records, 2, 900);
    // Fewer is better here: 1200 leaves the 900 standing, then 800 replaces it.
    RecordsBossWin(records, 2, 1200);
    RecordsBossWin(records, 2, 800);
    EXPECT_EQ(records.boss_fastest[2], 800);
    RecordsStageReached(records, 4);
    RecordsStageReached(records, 2);
    EXPECT_EQ(records.stages_reached, 4);
    // Out of range is ignored, never written past the tables.
    RecordsSectionScore(records, 5, 0, 10);
    RecordsBossWin(records, -1, 10);
    RecordsStageReached(records, 9);
    // A stage past the last comes out as kRecordStages, so the 9 itself never reaches the field.
    EXPECT_EQ(records.stages_reached, kRecordStages);
}

}  // namespace
