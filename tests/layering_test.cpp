// The layers of src/: every folder may include its own headers and those of the layers below it,
// never one of its own layer or above. The README's picture for developers draws the same table.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayerRow {
    const char* folder;
    int layer;  // 0 is the ground
};

constexpr LayerRow kLayers[] = {
    {"platform", 0},  // the kit: knows nothing of the game
    {"world", 1},     // every subsystem's records; data only
    {"input", 2},     // side by side: none of these five includes another
    {"audio", 2},    {"stage", 2},   {"effects", 2},  {"records", 2},  {"player", 3},
    {"enemies", 4},  {"hazards", 5}, {"bosses", 6},   {"contacts", 7}, {"screens", 8},
    {"main", 9},     {"bot", 10},    {"harness", 11},
};

// The layer of a src/ folder, -1 for a folder the table does not place.
int LayerOf(const std::string& folder) {
    for (const LayerRow& row : kLayers) {
        if (folder == row.folder) return row.layer;
    }
    return -1;
}

// Why a file of `from` may not include `included` (a path as written in a quoted #include), or ""
// when it may. Includes without a folder, or of a folder outside src/, are not the layers' business.
std::string IncludeFault(const std::string& from, const std::string& included) {
    const size_t slash = included.find('/');
    if (slash == std::string::npos) return "";
    const std::string to = included.substr(0, slash);
    const int to_layer = LayerOf(to);
    if (to_layer < 0 || to == from) return "";
    const int from_layer = LayerOf(from);
    if (from_layer < 0) return from + " is not placed in the layers";
    if (to_layer > from_layer) return from + " includes " + included + " from a layer above";
    if (to_layer == from_layer) return from + " includes " + included + " from its own layer";
    return "";
}

// Every fault of every quoted #include in the files under `src_root`, one line each.
std::vector<std::string> ScanIncludes(const fs::path& src_root) {
    std::vector<std::string> faults;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src_root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src_root);
        const std::string folder = relative.begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const size_t hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) continue;
            const size_t open = line.find('"', hash);
            const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (close == std::string::npos) continue;
            const std::string fault = IncludeFault(folder, line.substr(open + 1, close - open - 1));
            if (!fault.empty())
                faults.push_back(relative.string() + ":" + std::to_string(number) + ": " + fault);
        }
    }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(Layering, EveryIncludeOfTheGamePointsDown) {
    const std::vector<std::string> faults = ScanIncludes(fs::path(GAME_SOURCE_DIR) / "src");
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(Layering, EveryFolderOfTheGameHasItsLayer) {
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(GAME_SOURCE_DIR) / "src")) {
        if (entry.is_directory()) {
            EXPECT_GE(LayerOf(entry.path().filename().string()), 0) << entry.path();
        }
    }
}

TEST(Layering, IncludesUpOrSidewaysAreRefused) {
    struct Case {
        const char* from;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"bosses", "hazards/hazards.h", true},
        {"main", "main/scenes.h", true},
        {"player", "world/world.h", true},
        {"harness", "bot/bot.h", true},
        {"effects", "player/player.h", false},
        {"stage", "effects/effects.h", false},
        {"input", "audio/audio.h", false},
        {"platform", "world/world.h", false},
        {"main", "harness/trace.h", false},
        {"screens", "main/game_main.h", false},
        {"world", "platform/kit.h", true},
        {"enemies", "gtest/gtest.h", true},
        // The contacts sit over every record they touch and under the screens.
        {"contacts", "bosses/bosses.h", true},
        {"bosses", "contacts/contacts.h", false},
        {"player", "contacts/contacts.h", false},
        {"screens", "contacts/contacts.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IncludeFault(c.from, c.included).empty(), c.allowed) << c.from << " -> " << c.included;
    }
}

// A scratch tree with one include up a layer among good ones: the scan finds that one.
TEST(Layering, ScanFindsAnIncludeAddedUpALayer) {
    const fs::path root = fs::temp_directory_path() / ("layering_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "effects");
    fs::create_directories(root / "player");
    std::ofstream(root / "player" / "player.cpp") << "#include \"effects/effects.h\"\n#include <vector>\n";
    std::ofstream(root / "effects" / "effects.cpp")
        << "#include \"effects/effects.h\"\n  #include \"world/world.h\"\n#include \"player/player.h\"\n";
    const std::vector<std::string> faults = ScanIncludes(root);
    fs::remove_all(root);
    ASSERT_EQ(faults.size(), 1u) << Joined(faults);
    EXPECT_NE(faults[0].find("effects.cpp:3"), std::string::npos) << faults[0];
}

}  // namespace
