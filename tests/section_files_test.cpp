// The fifteen designed sections: the spawn files are exactly what the section generator writes
// from the wave descriptions, every row is a well-formed enemy, and the totals serve the endings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::string SpawnFileName(int stage, int section) {
    return "stage" + std::to_string(stage) + "-" + std::to_string(section) + ".csv";
}

const std::filesystem::path kSpawnFolder = std::filesystem::path(GAME_SOURCE_DIR) / "dat/csv/honban";

TEST(SectionFilesTest, SpawnFilesAreWhatTheGeneratorWritesFromTheWaveDescriptions) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("sectiongen_" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    const std::string command = std::string(SECTIONGEN_EXE) + " " + GAME_SOURCE_DIR +
                                "/tools/sectiongen/waves " + out.string() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int stage = 0; stage < 5; ++stage) {
        for (int section = 0; section < 3; ++section) {
            const std::string name = SpawnFileName(stage, section);
            EXPECT_EQ(ReadFileText(out / name), ReadFileText(kSpawnFolder / name))
                << name << " differs: run `cmake --build build --target sections`";
        }
    }
    std::filesystem::remove_all(out);
}

// Every row of every file: eight whole numbers, a known kind, a sprite group 0..3, the armour
// set only with a knight's box, frames in order inside the section; 150 to 200 enemies a section
// and at least 2300 in all, so that 1800, 2000 and 2200 defeated mean something.
TEST(SectionFilesTest, EveryRowIsAWellFormedEnemyAndTheTotalsServeTheEndings) {
    int total = 0;
    for (int stage = 0; stage < 5; ++stage) {
        for (int section = 0; section < 3; ++section) {
            const std::string name = SpawnFileName(stage, section);
            std::istringstream lines(ReadFileText(kSpawnFolder / name));
            std::string line;
            std::getline(lines, line);
            std::getline(lines, line);
            int rows = 0, previous_frame = 1;
            while (std::getline(lines, line)) {
                if (!line.empty() && line[0] == '/') continue;
                const std::string where = name + " row " + std::to_string(rows);
                std::vector<long> v;
                std::istringstream fields(line);
                std::string field;
                while (std::getline(fields, field, ',')) {
                    char* end = nullptr;
                    v.push_back(std::strtol(field.c_str(), &end, 10));
                    EXPECT_TRUE(!field.empty() && *end == '\0') << where << ": '" << field << "'";
                }
                ASSERT_EQ(v.size(), 8u) << where;
                const long frame = v[0], kind = v[1], group = v[2], hp = v[5], box_h = v[6], box_w = v[7];
                EXPECT_GE(frame, previous_frame) << where;
                EXPECT_LE(frame, 5999) << where;
                EXPECT_TRUE(kind >= 0 && kind <= 92) << where;
                EXPECT_TRUE(group >= 0 && group <= 3) << where;
                EXPECT_GT(hp, 0) << where;
                const bool knight_kind = kind == 19 || kind == 20 || kind == 33 || (kind >= 36 && kind <= 38);
                EXPECT_EQ(group == 3, knight_kind) << where << ": knights and only knights wear the armour";
                EXPECT_EQ(box_w, knight_kind ? 100 : 64) << where;
                EXPECT_EQ(box_h, knight_kind ? 160 : 64) << where;
                previous_frame = static_cast<int>(frame);
                ++rows;
            }
            EXPECT_GE(rows, 150) << name;
            EXPECT_LE(rows, 200) << name;
            total += rows;
        }
    }
    EXPECT_GE(total, 2300);
}

}  // namespace
