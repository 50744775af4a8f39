// Stage set-up: which picture slots each stage writes, the blocks, and the stage files it reads.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/stage.h"
#include "stage_test_support.h"

namespace {

// Put into every handle before a load; a slot counts as written once it no longer holds this
// number, so a loader that stored 12345 itself would look as if it had skipped the slot.
constexpr int kUntouched = 12345;

// One row of the table. A single handle is passed by its address with a count of 1, so it is
// walked like an array.
struct SlotCase {
    const char* name;
    int* handles;
    int count;
    // Indexed from zero, so written[3] is the column of stage 4.
    bool written[5];  // by stages 1..5
};

// The rows point at the game's own globals, so filling or reading through them touches the real
// slots and no copies.
std::vector<SlotCase> SlotCases() {
    auto all = [](const char* name, int* handles, int count) {
        return SlotCase{name, handles, count, {true, true, true, true, true}};
    };
    return {
        all("stage_back_image", &stage_back_image, 1),
        all("boss_back_image", &boss_back_image, 1),
        all("ground_image", &ground_image, 1),
        all("block_image", &block_image, 1),
        all("boss_idle_frames", boss_idle_frames, 4),
        all("boss_damage_frames", boss_damage_frames, 4),
        all("boss_charge_frames", boss_charge_frames, 4),
        all("boss_dash_frames", boss_dash_frames, 4),
        all("boss_jump_frames", boss_jump_frames, 4),
        all("boss_attack_frames", boss_attack_frames, 4),
        {"boss_attack2_frames", boss_attack2_frames, 4, {true, true, true, false, true}},
        {"boss_pose9_frames", boss_pose9_frames, 4, {true, true, false, false, false}},
        {"boss_pose15_frames", boss_pose15_frames, 4, {false, true, true, true, false}},
        {"boss_run_frames", boss_run_frames, 6, {false, false, false, true, false}},
        {"boss_swing_frames", boss_swing_frames, 8, {false, false, false, true, false}},
        {"boss_object_frames", boss_object_frames, 8, {true, false, false, false, false}},
        {"boss_effect_frames", boss_effect_frames, 4, {true, true, true, false, false}},
        {"boss_missile_image", &boss_missile_image, 1, {false, true, false, false, true}},
        {"boss_object_images[1]", &boss_object_images[1], 1, {false, false, false, true, true}},
        {"boss_object_images[2]", &boss_object_images[2], 1, {false, false, false, true, false}},
        {"hazard_images", hazard_images, 4, {false, false, false, true, true}},
        all("boss_hp_frame_image", &boss_hp_frame_image, 1),
        all("boss_hp_back_image", &boss_hp_back_image, 1),
        all("boss_hp_bar_image", &boss_hp_bar_image, 1),
        all("boss_portrait_image", &boss_portrait_image, 1),
        all("boss_name_image", &boss_name_image, 1),
        all("stage_title_image", &stage_title_image, 1),
    };
}

class StageLoaderTest : public StageFilesTest {
   protected:
    void SetUp() override {
        StageFilesTest::SetUp();
        // The repository's stage files, copied so that a test may remove some of them.
        scratch_.CopyData(GAME_SOURCE_DIR);
    }
    // Loads a stage with stderr captured; returns what was printed.
    std::string Load(int stage) {
        // A message box shows up as text on stderr, so the returned string is how the tests tell
        // whether one appeared. The stage counts from zero: Load(2) loads stage 3 and reads
        // stage3map.txt.
        testing::internal::CaptureStderr();
        stage_loaders[stage]();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(StageLoaderTest, EachStageWritesTheSlotsOfItsColumnOnly) {
    const std::vector<SlotCase> cases = SlotCases();
    for (int stage = 0; stage < 5; ++stage) {
        // Refilled before each load, since slots written by the previous stage would otherwise
        // still pass as written by this one.
        for (const SlotCase& c : cases) {
            for (int i = 0; i < c.count; ++i) c.handles[i] = kUntouched;
        }
        // Has no row in the table, so it is marked and checked by hand.
        boss_object_images[0] = kUntouched;
        Load(stage);
        for (const SlotCase& c : cases) {
            for (int i = 0; i < c.count; ++i) {
                // Compares two truths, so it fails both for a slot left out and for one written in
                // a stage whose column says false. For boss_attack2_frames at index 3, all four
                // entries must still be 12345.
                EXPECT_EQ(c.handles[i] != kUntouched, c.written[stage])
                    << "stage " << stage + 1 << " " << c.name << "[" << i << "]";
            }
        }
        EXPECT_EQ(boss_object_images[0], kUntouched) << "entry 0 is never loaded";
    }
}

TEST_F(StageLoaderTest, BlocksFollowTheStage) {
    struct Expected {
        int count;
        StagePoint corners[4];
    };
    // The order of the corners counts, as they are compared index by index: stage 4 lists x 300,
    // 400, 0, 700. Corners left out of a row are zero and never compared.
    const Expected expected[5] = {
        {0, {}},
        {4, {{0, 300}, {100, 300}, {600, 300}, {700, 300}}},
        {3, {{250, 300}, {350, 300}, {450, 300}}},
        {4, {{300, 300}, {400, 300}, {0, 300}, {700, 300}}},
        {2, {{200, 300}, {500, 300}}},
    };
    for (int stage = 0; stage < 5; ++stage) {
        // No stage expects 9 blocks, so a loader that leaves the count alone is caught, above all
        // stage 1, which has to store 0.
        block_count = 9;
        Load(stage);
        // Has to stop the test on a mismatch, because this count bounds the loop below and a
        // larger one would read past the four expected corners.
        ASSERT_EQ(block_count, expected[stage].count) << stage + 1;
        for (int i = 0; i < block_count; ++i) {
            EXPECT_EQ(blocks[i].x, expected[stage].corners[i].x) << stage + 1 << ":" << i;
            EXPECT_EQ(blocks[i].y, expected[stage].corners[i].y) << stage + 1 << ":" << i;
        }
    }
}

TEST_F(StageLoaderTest, TheStageFilesAreReadWithoutComplaint) {
    for (int stage = 0; stage < 5; ++stage) {
        // Grid and segment count are cleared so that the values checked below come from this load
        // and not from the stage before.
        std::memset(&block_grid, 0, sizeof block_grid);
        terrain_segment_count = 0;
        const std::string err = Load(stage);
        EXPECT_EQ(err.find("MESSAGEBOX"), std::string::npos) << err;
        EXPECT_GT(terrain_segment_count, 0) << stage + 1;
        EXPECT_EQ(block_grid.cells[17][0], 1) << "ground row of stage " << stage + 1;
    }
}

TEST_F(StageLoaderTest, AMissingTerrainFileShowsTheBoxAndTheStageGoesOn) {
    // Stage 2 goes first so that there is earlier terrain which the failed load of stage 3 could
    // leave behind; the assertion makes sure of it.
    Load(1);
    ASSERT_GT(terrain_segment_count, 0);
    std::filesystem::remove(scratch_.Path("dat/mapdat/stage3map.txt"));
    // With the grid emptied, the 1 expected in cells[17][0] has to come from the load of stage 3.
    std::memset(&block_grid, 0, sizeof block_grid);
    const std::string err = Load(2);
    EXPECT_NE(err.find("MESSAGEBOX: 読み込みエラー: ゲームを終了してください"), std::string::npos) << err;
    EXPECT_EQ(terrain_segments[0].x2, 0);  // no terrain at all
    EXPECT_EQ(block_count, 3);
    EXPECT_EQ(block_grid.cells[17][0], 1);  // the block file was still read
}

TEST_F(StageLoaderTest, AMissingBlockFileKeepsTheEarlierGrid) {
    Load(0);
    // Taken after stage 1 has loaded. The later comparison covers the whole grid, so even a
    // partial overwrite by the failed read of stage 2 would show.
    const BlockGrid before = block_grid;
    std::filesystem::remove(scratch_.Path("dat/blockmat/stage2.txt"));
    const std::string err = Load(1);
    EXPECT_NE(err.find("MESSAGEBOX: 読み込みエラー: ゲームを終了してください"), std::string::npos) << err;
    EXPECT_EQ(std::memcmp(&before, &block_grid, sizeof before), 0);
    // Stage 2's terrain file is still in place, so its segments are expected although its block
    // file is gone.
    EXPECT_EQ(terrain_segment_count, 3);
}

}  // namespace
