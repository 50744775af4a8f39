#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kit_harness.h"

namespace {

const std::string& DataFolder() {
    static const std::string folder = [] {
        char dir_template[] = "/tmp/gamefuzzXXXXXX";
        const char* dir = mkdtemp(dir_template);
        if (dir == nullptr) std::abort();
        KitOptions options;
        options.headless = true;
        options.no_draw = true;
        options.data_dir = dir;
        KitConfigure(options);
        return std::string(dir);
    }();
    return folder;
}

}  // namespace

void WriteGameFile(const char* game_path, const uint8_t* data, size_t size) {
    const std::filesystem::path full = std::filesystem::path(DataFolder()) / game_path;
    std::filesystem::create_directories(full.parent_path());
    std::FILE* f = std::fopen(full.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}
