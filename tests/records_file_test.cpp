// records.txt on disk: a failed or killed save never costs the records already kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "harness/records_store.h"
#include "platform/file_save.h"
#include "records/records.h"
#include "records/run.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Records with `games` games of total `total`: big enough that a save takes a while.
void Fill(int games, int total) {
    // Clearing first makes each call replace the last one's games: Fill(3, 111) followed by
    // Fill(5, 222) leaves five games, not eight.
    RecordsClear(records);
    for (int i = 0; i < games; ++i) {
        GameRecord game{};
        std::snprintf(game.date, sizeof game.date, "2027-01-05T02:40:11");
        game.total = total;
        game.stage = 3;
        game.section = 2;
        game.frames = 1000 + i;
        RecordsAddGame(records, game);
    }
}

// Works in a folder named after the process id, so test processes running at once stay apart.
// SetUp removes the folder without making a new one, so a test's first save has to create it.
class RecordsFileTest : public testing::Test {
   protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("records_file_" + std::to_string(::getpid()));
        fs::remove_all(folder);
    }
    void TearDown() override {
        // The chosen failing step outlives a test, so it is reset here too; otherwise a test that
        // ended early could make the next one's saves fail.
        KitFailSaveAt(SAVE_STEP_NONE);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(RecordsFileTest, ASaveFailingAtAnyStepLeavesTheLastRecordsWhole) {
    Fill(3, 111);
    ASSERT_TRUE(RecordsSaveTo(folder.string()));
    const std::string kept = ReadFileText(folder / "records.txt");
    for (SaveStep step : {SAVE_STEP_OPEN, SAVE_STEP_WRITE, SAVE_STEP_FLUSH, SAVE_STEP_RENAME}) {
        SCOPED_TRACE(step);
        // Memory now holds five games of 222 while the disk holds three of 111, so a save that got
        // through despite the failure would show up as a difference from kept.
        Fill(5, 222);
        KitFailSaveAt(step);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(RecordsSaveTo(folder.string()));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("records not written"), std::string::npos);
        KitFailSaveAt(SAVE_STEP_NONE);
        EXPECT_EQ(ReadFileText(folder / "records.txt"), kept);
        int files = 0;
        for (const auto& entry : fs::directory_iterator(folder)) files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1) << "no temporary file left behind";
    }
    // Loading must bring back the three games on disk in place of the five still in memory.
    RecordsLoadFrom(folder.string());
    EXPECT_EQ(records.game_count, 3);
}

TEST_F(RecordsFileTest, AKillAtAnyMomentOfAWriteLeavesTheOldRecordsOrTheNewOnes) {
    Fill(kRecordGamesKept, 1);
    ASSERT_TRUE(RecordsSaveTo(folder.string()));
    const std::string first = RecordsFormat(records);
    Fill(kRecordGamesKept, 2);
    const std::string second = RecordsFormat(records);
    for (int round = 0; round < 25; ++round) {
        // The child inherits the records and the folder path. Its loop has no exit, so it can't
        // fall through into the checks below; the SIGKILL ends it.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves the two versions by turns until killed.
            for (int i = 0;; ++i) {
                // Totals alternate 1, 2, 1, 2, matching first and second, so every completed save
                // leaves one of the two texts compared below.
                Fill(kRecordGamesKept, 1 + i % 2);
                RecordsSaveTo(folder.string());
            }
        }
        // The delay grows from 300 microseconds in round 0 to 9828 in round 24, which spreads the
        // kills over different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 397 * round));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure that it no longer writes when the file is read.
        waitpid(child, &status, 0);
        const std::string now = ReadFileText(folder / "records.txt");
        EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
        Records read;
        std::string error;
        EXPECT_TRUE(RecordsParse(now, read, error)) << error;
    }
}

TEST_F(RecordsFileTest, AFileThatCannotBeReadIsNeitherTrustedNorWrittenOver) {
    fs::create_directories(folder / "records.txt");  // a folder where the file should be
    testing::internal::CaptureStderr();
    RecordsLoadFrom(folder.string());
    // Gives the save something to write, so an untouched path can't be put down to empty records.
    Fill(1, 5);
    EXPECT_TRUE(RecordsSaveTo(folder.string()));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("records not read"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(folder / "records.txt")) << "left alone";
    EXPECT_NE(run.records_problem[0], '\0') << "the RECORDS screen says so";
}

}  // namespace
