// Finding dat/: the command line, the current folder, a build folder, then an installed layout.
#include "main/data_folder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool HoldsData(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder / "dat", ec);
}

}  // namespace

std::string FindDataFolder(const std::string& given, const std::string& executable) {
    if (!given.empty()) return given;
    if (HoldsData(".")) return "";
    if (executable.empty()) return "";
    const fs::path bin = fs::path(executable).parent_path();
    if (bin.empty()) return "";
    if (HoldsData(bin)) return bin.string();
    // The installed folder is given tidily (no "bin/../") so messages name a plain path.
    const fs::path installed = (bin / GAME_INSTALLED_DATA_FROM_BIN).lexically_normal();
    if (HoldsData(installed)) return installed.string();
    return "";
}

std::string ExecutablePath(const char* argv0) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.string();
    if (argv0 == nullptr || argv0[0] == '\0') return "";
    const fs::path absolute = fs::absolute(argv0, ec);
    return ec ? "" : absolute.string();
}
