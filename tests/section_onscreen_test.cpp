// The designed sections, enemy by enemy: each one is spawned alone on its stage's terrain and
// run with the game's own pool update until its script removes it or the section ends. At least
// nine in ten must be on screen for 45 frames or more (long enough to be seen and fought), and
// none may live its whole life off screen.
#include <cstring>
#include <string>

#include "enemies/enemies.h"
#include "platform/kit.h"
#include "player/player.h"
#include "stage/stage.h"
#include "test_support.h"

namespace {

constexpr int kSectionEnd = 6000;
constexpr int kSeenFrames = 45;

// The stage files in the repository, read as the game reads them.
class SectionOnScreenTest : public HeadlessWorldTest {
   protected:
    SectionOnScreenTest() : HeadlessWorldTest(GAME_SOURCE_DIR) {}
    void SetUp() override {
        HeadlessWorldTest::SetUp();
        KitSeedRandom(1);
    }

    // Frames in which the enemy of `entry` has its box on the screen, spawned alone.
    static int FramesOnScreen(const SpawnEntry& entry) {
        EnemiesClear();
        ClearSpawnTable();
        spawn_table[0] = entry;
        scene_timer = entry.spawn_frame;
        EnemySpawnDue();
        const Enemy& e = enemies[0];
        int seen = 0;
        while (e.state != ENEMY_FREE && scene_timer < kSectionEnd) {
            EnemyUpdateAll();
            EnemyMoveBoxes();
            if (e.state != ENEMY_FREE && e.box.right > 0 && e.box.left < 800 && e.box.bottom > 0 &&
                e.box.top < 600)
                ++seen;
            ++scene_timer;
        }
        return seen;
    }
};

TEST_F(SectionOnScreenTest, NineInTenEnemiesAreSeenLongEnoughAndNoneStaysOffScreen) {
    player.x = 400;
    player.y = 460;
    for (int stage = 0; stage < 5; ++stage) {
        const std::string terrain = "dat/mapdat/stage" + std::to_string(stage + 1) + "map.txt";
        ASSERT_EQ(ReadTerrainFile(terrain.c_str()), 0);
        for (int section = 0; section < 3; ++section) {
            stage_no = stage;
            section_no = section;
            ClearSpawnTable();
            ReadSpawnFile();
            SpawnEntry schedule[1000];
            std::memcpy(static_cast<void*>(schedule), spawn_table, sizeof schedule);
            int count = 0, seen_long = 0;
            for (const SpawnEntry& entry : schedule) {
                if (entry.spawn_frame < 0) break;
                const int frames = FramesOnScreen(entry);
                ++count;
                if (frames >= kSeenFrames) ++seen_long;
                EXPECT_GT(frames, 0) << "stage" << stage << "-" << section << " row " << count - 1
                                     << ": kind " << entry.kind << " at (" << entry.x << ", " << entry.y
                                     << ") is never on screen";
            }
            ASSERT_GT(count, 0);
            EXPECT_GE(seen_long * 10, count * 9)
                << "stage" << stage << "-" << section << ": only " << seen_long << " of " << count
                << " enemies are on screen for " << kSeenFrames << " frames";
        }
    }
}

}  // namespace
