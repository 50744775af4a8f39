// The enemies in the running game: a first section whose spawn file holds one enemy of each kind,
// followed through the trace from spawn to removal, and a screenshot of a dozen of them.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "scratch_data.h"
#include "test_support.h"

namespace {

// A scratch copy of the build's data with the first section's spawn file (and the first stage's
// terrain) replaced.
class EnemyScenarioTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.Made());
        scratch_.CopyData(GAME_BUILD_DIR);
    }
    void WriteSpawnFile(const std::string& rows) {
        ASSERT_TRUE(scratch_.Write("dat/csv/honban/stage0-0.csv",
                                   "frame,kind,sprite,x,y,hp,box_h,box_w\nenemy scenario\n" + rows));
    }
    ScratchData scratch_{"enemyrun"};
};

struct Seen {
    int state = 0, kind = 0, age = 0, facing = 0, sprite_group = 0;
    double x = 0, y = 0, vx = 0, vy = 0;
};

double Field(const std::string& object, const std::string& name) {
    const size_t at = object.find("\"" + name + "\":");
    if (at == std::string::npos) return -12345;
    return std::strtod(object.c_str() + at + name.size() + 3, nullptr);
}

// The live enemies of one trace line, by slot.
std::map<int, Seen> EnemiesOf(const std::string& line) {
    std::map<int, Seen> out;
    size_t at = line.find("\"enemies\":[");
    if (at == std::string::npos) return out;
    const size_t end = line.find(']', at);
    while ((at = line.find('{', at + 1)) != std::string::npos && at < end) {
        const std::string object = line.substr(at, line.find('}', at) - at);
        Seen s;
        s.state = static_cast<int>(Field(object, "state"));
        s.kind = static_cast<int>(Field(object, "kind"));
        s.age = static_cast<int>(Field(object, "age"));
        s.facing = static_cast<int>(Field(object, "facing"));
        s.sprite_group = static_cast<int>(Field(object, "sprite_group"));
        s.x = Field(object, "x");
        s.y = Field(object, "y");
        s.vx = Field(object, "vx");
        s.vy = Field(object, "vy");
        out[static_cast<int>(Field(object, "slot"))] = s;
    }
    return out;
}

// The age at which each kind removes itself (0: never), as its row says.
int EndOf(int kind) {
    switch (kind) {
        case 19:
        case 20:
            return 0;
        case 11:
        case 12:
        case 13:
        case 14:
        case 53:
        case 54:
        case 55:
        case 56:
            return 300;
        case 46:
        case 47:
        case 51:
        case 52:
            return 301;
        case 36:
        case 37:
        case 76:
        case 77:
            return 500;
        case 33:
        case 38:
            return 800;
        default:
            break;
    }
    if (kind >= 78 && kind <= 84) return 1000;
    const int six_hundred[] = {23, 24, 25, 26, 27, 28, 34, 35, 41, 42, 43, 57, 58,
                               62, 63, 64, 65, 66, 67, 68, 69, 72, 73, 74, 87, 88};
    for (int k : six_hundred)
        if (k == kind) return 600;
    return 400;
}

bool Walks(int kind) {
    return kind == 3 || kind == 4 || kind == 5 || kind == 6 || kind == 60 || kind == 61;
}
bool Armoured(int kind) {
    return kind == 19 || kind == 20 || kind == 33 || kind == 36 || kind == 37 || kind == 38;
}

TEST_F(EnemyScenarioTest, OneEnemyOfEachKindFollowsItsRowFromSpawnToRemoval) {
    // A long floor at 500; walkers stand on it far to the right, fliers start high above the
    // screen, the gliders from (130, 40). All due at scene_timer 20, so slot k holds kind k.
    ASSERT_TRUE(scratch_.Write("dat/mapdat/stage1map.txt", "-3000, 500, 6000, 500\n"));
    std::string rows;
    for (int kind = 0; kind < 93; ++kind) {
        std::string place = "2800,-400,10,64,64";
        if (Walks(kind)) place = "2800,468,10,64,64";
        if (Armoured(kind)) place = "2800,430,10,140,100";
        if (kind == 41 || kind == 87 || kind == 88) place = "130,40,10,64,64";
        rows += "20," + std::to_string(kind) + "," + std::to_string(kind % 4) + "," + place + "\n";
    }
    WriteSpawnFile(rows);
    const GameRun run = RunGameWithData(scratch_.Dir(), {"--no-draw", "--start", "1:1", "--frames", "1100"});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;

    std::map<int, std::map<int, Seen>> by_age;  // slot -> age -> what the trace showed
    std::map<int, int> last_age;
    int spawned_at = -1;
    for (size_t f = 0; f < run.trace.size(); ++f) {
        if (spawned_at >= 0) {
            ASSERT_EQ(TraceInt(run.trace[f], "scene"), 11) << "frame " << f;
        }
        for (const auto& [slot, seen] : EnemiesOf(run.trace[f])) {
            if (spawned_at < 0) spawned_at = static_cast<int>(f);
            ASSERT_LT(slot, 93);
            ASSERT_EQ(seen.kind, slot);
            ASSERT_EQ(seen.sprite_group, slot % 4);
            ASSERT_EQ(seen.state, 2) << "slot " << slot;
            // The age shown is the one after the frame's update: 1 in the frame of the spawn.
            const int frames_lived = static_cast<int>(f) - spawned_at + 1;
            if ((slot == 19 || slot == 20) && frames_lived > 500) continue;  // rewound; checked below
            ASSERT_EQ(seen.age, frames_lived) << "slot " << slot << " frame " << f;
            by_age[slot][seen.age] = seen;
            last_age[slot] = seen.age;
        }
    }
    ASSERT_GE(spawned_at, 0) << "nothing spawned";
    EXPECT_EQ(TraceInt(run.trace[spawned_at], "section_spawn_count"), 93);
    for (int kind = 0; kind < 93; ++kind) {
        if (EndOf(kind) == 0) continue;
        EXPECT_EQ(last_age[kind], EndOf(kind)) << "kind " << kind << " removed at the wrong age";
    }
    // Rows seen through the trace (the age shown is one more than the age the script saw).
    EXPECT_EQ(by_age[0][1].vy, 5);
    EXPECT_EQ(by_age[0][61].vy, 0);
    EXPECT_EQ(by_age[0][91].vy, -5);
    EXPECT_EQ(by_age[5][100].vx, -3);
    EXPECT_EQ(by_age[5][101].vx, 0);
    EXPECT_EQ(by_age[5][221].vx, 3);
    EXPECT_EQ(by_age[5][221].y, 468);
    EXPECT_EQ(by_age[11][61].vx, 5);
    EXPECT_EQ(by_age[11][61].vy, -4);
    EXPECT_EQ(by_age[36][500].vx, 3);
    EXPECT_EQ(by_age[37][500].vx, 3);
    EXPECT_EQ(by_age[37][500].x, 2800 - 360 + 420);
    EXPECT_EQ(by_age[62][31].vx, 0);
    EXPECT_NEAR(by_age[63][31].vx, -1.3333333333333333, 1e-12);
    EXPECT_EQ(by_age[89][91].vx, 9);
    EXPECT_NEAR(by_age[41][91].x, 403, 1e-9);
    EXPECT_NEAR(by_age[41][91].y, 404, 1e-9);
    EXPECT_NEAR(by_age[87][46].x, 406, 1e-9);
    EXPECT_NEAR(by_age[87][46].y, 408, 1e-9);
    for (const auto& [age, seen] : by_age[91]) ASSERT_EQ(seen.facing, 0) << age;
    for (const auto& [age, seen] : by_age[60]) ASSERT_EQ(seen.facing, 0) << age;
    // The heroine (x 100) is left of kind 3 all its life.
    for (const auto& [age, seen] : by_age[3]) ASSERT_EQ(seen.facing, 0) << age;
    // Kinds 19 and 20 are still there at the end, their ages held between 91 and 501.
    const std::map<int, Seen> at_end = EnemiesOf(run.trace.back());
    for (int kind : {19, 20}) {
        ASSERT_EQ(at_end.count(kind), 1u) << kind;
        EXPECT_GE(at_end.at(kind).age, 91);
        EXPECT_LE(at_end.at(kind).age, 501);
    }
}

TEST_F(EnemyScenarioTest, ADozenEnemiesAreDrawnOnTheGroundOrFlyingFacingTheirWay) {
    // Fairies of the three sets flying at three heights, walkers and armour on the ground strip.
    WriteSpawnFile(
        "20,31,0,250,150,10,64,64\n"
        "20,32,1,550,150,10,64,64\n"
        "20,29,2,300,250,10,64,64\n"
        "20,30,0,650,250,10,64,64\n"
        "20,39,1,150,330,10,64,64\n"
        "20,16,2,700,330,10,64,64\n"
        "20,3,0,300,468,10,64,64\n"
        "20,61,1,600,468,10,64,64\n"
        "20,60,2,450,468,10,64,64\n"
        "20,36,3,200,430,10,140,100\n"
        "20,37,3,650,430,10,140,100\n"
        "20,29,1,20,250,10,64,64\n");
    const std::string shot = scratch_.Path("shot.png").string();
    const GameRun run =
        RunGameWithData(scratch_.Dir(), {"--start", "1:1", "--frames", "45", "--shot", "40:" + shot});
    ASSERT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_EQ(TraceInt(run.trace.back(), "enemies", "counts"), 12);
    // All but the last are right of the heroine (x 100) and face her, unmirrored; the last flies
    // right behind her back, mirrored.
    const std::map<int, Seen> seen = EnemiesOf(run.trace[40]);
    ASSERT_EQ(seen.size(), 12u);
    for (const auto& [slot, e] : seen) EXPECT_EQ(e.facing, slot == 11 ? 1 : 0) << slot;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    if (const char* keep = std::getenv("ENEMY_SHOT_KEEP")) std::filesystem::copy_file(shot, keep);
}

}  // namespace
