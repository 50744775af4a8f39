// The five stages' own files: the heroine lands on the ground strip, every block top is a
// platform, and every spawn file reads into complete, sensible entries.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "player/player.h"
#include "stage/stage.h"
#include "stage_test_support.h"

namespace {

// Reads the terrain and spawn files from the source folder and checks them by their effect. For
// terrain, ReadStage fills the shared segment table and FallFrom drops the player onto it, so a
// test compares only the height where she comes to rest. For spawns, the stage and section globals
// choose the file, and the entries are walked up to the first blank one. The terrain tests must
// set terrain_prev_point to the start of each fall, because FallFrom leaves that to them. The kit
// options are global too, so they are saved before each test and put back after it.
class StageDataTest : public WorldTest {
   protected:
    void SetUp() override {
        WorldTest::SetUp();
        saved_ = KitGetOptions();
        KitOptions options = saved_;
        options.headless = true;
        options.data_dir = GAME_SOURCE_DIR;
        KitConfigure(options);
    }
    void TearDown() override { KitConfigure(saved_); }

    // The heroine's probes and floor response, enough to see where a fall from (x, y) ends.
    static double FallFrom(double x, double y) {
        player.x = x;
        player.y = y;
        double vy = 0;
        // 120 frames are ample: speed reaches 12 after 24 frames and 150 units, and the other 96
        // frames could cover 1152 more, while the longest fall tested is 260.
        for (int frame = 0; frame < 120; ++frame) {
            // The feet circles sit 40 below her centre, which is why landing puts her at the
            // line's height minus 40.
            const ProbeCircle feet[2] = {{x - 20, player.y + 40, 15}, {x + 20, player.y + 40, 15}};
            const TerrainSegment* floor = nullptr;
            const TerrainSegment* wall = nullptr;
            const TerrainSegment* ceiling = nullptr;
            TerrainCollide(feet, 2, &floor, &wall, &ceiling, {x, player.y - 20, 10}, {x, player.y, 30},
                           {player.x, player.y});
            // Snapping happens only while she moves down. Once she rests, the floor is still found
            // and vy is 0, so neither branch runs and her height stays exactly the same.
            if (floor != nullptr && vy > 0) {
                player.y = LineYAt(*floor, x) - 40;
                vy = 0;
            } else if (floor == nullptr) {
                vy = std::fmin(vy + 0.5, 12);
            }
            player.y += vy;
        }
        return player.y;
    }

    static void ReadStage(int stage) {
        char path[64];
        // Stages count from 0 in the code and from 1 in the map file names, so stage 0 reads
        // stage1map.txt.
        std::snprintf(path, sizeof path, "dat/mapdat/stage%dmap.txt", stage + 1);
        ASSERT_EQ(ReadTerrainFile(path), 0) << path;
    }

   private:
    KitOptions saved_;
};

TEST_F(StageDataTest, TheHeroineLandsOnTheGroundStripInEveryStage) {
    for (int stage = 0; stage < 5; ++stage) {
        ReadStage(stage);
        terrain_prev_point = {100, 400};
        // A ground line at 500 minus the 40 down to her feet gives 460. The exact comparison works
        // because landing assigns the height instead of approaching it.
        EXPECT_EQ(FallFrom(100, 400), 460) << "stage " << stage + 1;
        // Anywhere along the strip, from one edge of the screen to the other.
        for (double x : {20.0, 250.0, 555.0, 780.0}) {
            terrain_prev_point = {x, 420};
            EXPECT_EQ(FallFrom(x, 420), 460) << "stage " << stage + 1 << " x " << x;
        }
    }
}

TEST_F(StageDataTest, EveryBlockTopIsAPlatform) {
    // Upper left corners of the blocks. Shorter rows are filled up with (0, 0), so the counts
    // below, not the array size, say how many are real.
    const StagePoint blocks_of[5][4] = {
        {},
        {{0, 300}, {100, 300}, {600, 300}, {700, 300}},
        {{250, 300}, {350, 300}, {450, 300}},
        {{300, 300}, {400, 300}, {0, 300}, {700, 300}},
        {{200, 300}, {500, 300}},
    };
    const int counts[5] = {0, 4, 3, 4, 2};
    for (int stage = 0; stage < 5; ++stage) {
        ReadStage(stage);
        for (int b = 0; b < counts[stage]; ++b) {
            // Near the left edge, in the middle and near the right edge, so a platform line that
            // is too short or shifted is noticed.
            for (double dx : {10.0, 50.0, 90.0}) {
                const double x = blocks_of[stage][b].x + dx;
                if (x < 20 || x > 780) continue;  // the heroine never stands there
                terrain_prev_point = {x, 200};
                // The block top at 300 minus 40 gives 260. A missing platform would let her drop
                // on to 460.
                EXPECT_EQ(FallFrom(x, 200), 260) << "stage " << stage + 1 << " block " << b << " x " << x;
            }
        }
        // Between and beside the blocks she falls through to the ground.
        if (stage == 0) {
            terrain_prev_point = {400, 200};
            EXPECT_EQ(FallFrom(400, 200), 460);
        }
    }
}

TEST_F(StageDataTest, EverySpawnFileReadsIntoCompleteEntries) {
    int previous_stage_total = 0;
    for (int stage = 0; stage < 5; ++stage) {
        int stage_total = 0;
        for (int section = 0; section < 3; ++section) {
            // The reader takes its path from these two globals. Unlike the map files, spawn files
            // use the stage number as it is, counted from 0.
            stage_no = stage;
            section_no = section;
            ClearSpawnTable();
            testing::internal::CaptureStderr();
            ReadSpawnFile();
            // The reader reports each row it skips on stderr, so empty output means that no row
            // was refused.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << stage << "-" << section;
            int entries = 0;
            for (const SpawnEntry& e : spawn_table) {
                // A cleared table is filled with 0xFF bytes, which read as -1 in an int; the first
                // such frame ends the list.
                if (e.spawn_frame == -1) break;
                ++entries;
                const std::string where = std::to_string(stage) + "-" + std::to_string(section) + " entry " +
                                          std::to_string(entries - 1);
                EXPECT_GE(e.spawn_frame, 1) << where;
                EXPECT_LT(e.spawn_frame, 6000) << where;
                EXPECT_GE(e.kind, 0) << where;
                EXPECT_LE(e.kind, 92) << where;
                EXPECT_GE(e.sprite_group, 0) << where;
                EXPECT_LE(e.sprite_group, 3) << where;
                EXPECT_GT(e.hp, 0) << where;
                EXPECT_GT(e.box_w, 0) << where;
                EXPECT_GT(e.box_h, 0) << where;
                // Comparisons with NaN are false, so the size checks above catch it by themselves.
                // The position has no limits to fail, so it is tested directly.
                EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y)) << where;
            }
            EXPECT_GT(entries, 20) << stage << "-" << section;
            stage_total += entries;
        }
        // Strictly more than the stage before, so equal totals fail too. The total is summed over
        // the three sections; one section may well be smaller than its predecessor.
        EXPECT_GT(stage_total, previous_stage_total) << "each stage brings more enemies than the last";
        previous_stage_total = stage_total;
    }
}

}  // namespace
