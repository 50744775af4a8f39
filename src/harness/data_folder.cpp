// Finding dat/: the command line, the current folder, a build folder, then an installed layout.
#include "harness/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Each kind of data file the game reads lives in one of these.
constexpr const char* kDataParts[] = {"dat/img",    "dat/se/tarsel", "dat/bgm",
                                      "dat/mapdat", "dat/blockmat",  "dat/csv/honban"};

// The error_code overloads report trouble through `ec` instead of throwing. If the folder cannot
// be read, is_empty returns false, which alone would pass for "has files"; the last test of `ec`
// turns that into a refusal.
bool HoldsFiles(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && !fs::is_empty(folder, ec) && !ec;
}

// The clean-up works on the text of the path alone, so symbolic links stay as they are. If no
// absolute path can be made, the folder is shown as it was passed in.
std::string Shown(const fs::path& folder) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(folder, ec);
    std::string shown = (ec ? folder : absolute).lexically_normal().string();
    if (shown.size() > 1 && shown.back() == '/') shown.pop_back();  // "/a/b/." is "/a/b"
    return shown;
}

}  // namespace

bool HoldsCompleteData(const std::string& folder) {
    const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
    for (const char* part : kDataParts) {
        if (!HoldsFiles(base / part)) return false;
    }
    return true;
}

bool HoldsDataFolders(const std::string& folder) {
    std::error_code ec;
    for (const char* part : kDataParts) {
        if (!fs::is_directory(fs::path(folder) / part, ec)) return false;
    }
    return true;
}

DataFolderSearch SearchDataFolder(const std::string& given, const std::string& executable) {
    DataFolderSearch search;
    auto found = [&search](const std::string& folder) {
        search.found = true;
        search.folder = folder;
        return search;
    };
    // A folder named on the command line must hold dat/ with every one of its folders: a mistaken
    // one (the dat/ folder itself, say) is told as no data at all, never played without data.
    // Its folders may be empty: a copy of the data with files taken out plays without them.
    if (!given.empty()) {
        search.looked_in.push_back(Shown(given));
        if (HoldsDataFolders(given)) return found(given);
        return search;
    }
    search.looked_in.push_back(Shown("."));
    if (HoldsCompleteData("")) return found("");
    if (executable.empty()) return search;
    const fs::path bin = fs::path(executable).parent_path();
    if (bin.empty()) return search;
    search.looked_in.push_back(Shown(bin));
    if (HoldsCompleteData(bin.string())) return found(bin.string());
    // The installed folder is given tidily (no "bin/../") so messages name a plain path.
    const fs::path installed = (bin / GAME_INSTALLED_DATA_FROM_BIN).lexically_normal();
    search.looked_in.push_back(Shown(installed));
    if (HoldsCompleteData(installed.string())) return found(installed.string());
    return search;
}

std::string FindDataFolder(const std::string& given, const std::string& executable) {
    return SearchDataFolder(given, executable).folder;
}

std::string NoDataMessage(const DataFolderSearch& search) {
    std::string text =
        "The game's data was not found: no folder holds a complete dat/ (pictures, sounds, "
        "music and stage files).\nLooked in:\n";
    for (const std::string& folder : search.looked_in) text += "  " + folder + "\n";
    text +=
        "Build the game (its build folder then holds the data), or start it with --data DIR, "
        "DIR being the folder that holds dat/.";
    return text;
}

// On Linux the link names the running file whatever argv[0] says. The fallback joins a relative
// argv[0] to the current folder, so it has to be called before that folder changes.
std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.string();
    if (argv0 == nullptr || argv0[0] == '\0') return "";
    const fs::path absolute = fs::absolute(argv0, ec);
    return ec ? "" : absolute.string();
}
