/*
 * Gives a fuzz process one temporary data folder, made on first use and removed at normal exit,
 * and writes inputs into it. The starters build on that folder: game data is linked in first, then
 * the kit is configured again with drawing on. Function-local statics make each setup step run
 * once per process, and a failed step aborts instead of letting the target run without its files.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

char scratch_folder[64];  // plain storage: still there when the exit handler runs

const std::string& DataFolder() {
    static const std::string folder = [] {
        // Memory-backed when the machine has it: the input is written once per run.
        char shm_template[] = "/dev/shm/gamefuzzXXXXXX";
        char tmp_template[] = "/tmp/gamefuzzXXXXXX";
        // mkdtemp overwrites the X's in place, so the templates must be writable arrays; null
        // means the folder could not be made.
        const char* dir = mkdtemp(shm_template);
        if (dir == nullptr) dir = mkdtemp(tmp_template);
        if (dir == nullptr) std::abort();
        KitOptions options;
        options.headless = true;
        options.no_draw = true;
        options.data_dir = dir;
        KitConfigure(options);
        std::snprintf(scratch_folder, sizeof scratch_folder, "%s", dir);
        // The static string is destroyed before this handler runs, because its construction
        // finishes after the registration; hence the copy in scratch_folder.
        std::atexit([] {
            std::error_code ignored;
            // Symbolic links are removed without being followed, so linked game data survives.
            std::filesystem::remove_all(scratch_folder, ignored);
        });
        return std::string(dir);
    }();
    return folder;
}

}  // namespace

void WriteGameFile(const char* game_path, const uint8_t* data, size_t size) {
    const std::filesystem::path full = std::filesystem::path(DataFolder()) / game_path;
    static std::filesystem::path folder_made;  // one target writes one path over and over
    if (full.parent_path() != folder_made) {
        std::filesystem::create_directories(full.parent_path());
        folder_made = full.parent_path();
    }
    // Mode "wb" truncates, so a short input keeps no tail of a longer one before it; size 0 leaves
    // an empty file.
    std::FILE* f = std::fopen(full.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

void StartDrawingKit() {
    static const bool started = [] {
        const std::string& folder = DataFolder();  // configures the kit headless first
        // Starts from the options DataFolder set, so headless stays on.
        KitOptions options = KitGetOptions();
        options.data_dir = folder;
        options.no_draw = false;
        KitConfigure(options);
        if (MediaInit() == -1 || ScreenSetTarget(-2) != 0) std::abort();
        return true;
    }();
    (void)started;
}

void StartDrawingKitWithGameData() {
    static const bool linked = [] {
        namespace fs = std::filesystem;
        const char* given = std::getenv("FUZZ_GAME_DATA");
        const fs::path generated = fs::path(given != nullptr ? given : GAME_FUZZ_DATA_DIR) / "dat";
        const fs::path stage_files = fs::path(GAME_SOURCE_DIR) / "dat";
        const fs::path dat = fs::path(DataFolder()) / "dat";
        fs::create_directories(dat / "csv" / "honban");
        for (const char* folder : {"img", "se", "bgm"}) fs::create_directory_symlink(generated / folder, dat / folder);
        for (const char* folder : {"mapdat", "blockmat"})
            fs::create_directory_symlink(stage_files / folder, dat / folder);
        // A link can be made to a missing target, so the pictures are checked separately.
        if (!fs::is_directory(generated / "img")) {
            std::fprintf(stderr, "fuzz: no generated pictures in %s (set FUZZ_GAME_DATA)\n", generated.c_str());
            std::abort();
        }
        return true;
    }();
    (void)linked;
    StartDrawingKit();
}
