// The player's settings, found and handed to the kit.
#include "harness/player_settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/kit_harness.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsName = "settings.ini";
constexpr const char* kPadMappingsName = "gamecontrollerdb.txt";

}  // namespace

std::string PlayerConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "raxbane").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".config" / "raxbane").string();
    return "";
}

std::string SettingsFileOf(const CommandLine& command_line) {
    if (!command_line.settings_path.empty()) return command_line.settings_path;
    const bool harness = command_line.headless || command_line.bot || !command_line.input_path.empty();
    if (harness) return "";
    const std::string folder = PlayerConfigFolder();
    return folder.empty() ? "" : (fs::path(folder) / kSettingsName).string();
}

void UsePlayerSettings(const CommandLine& command_line, KitOptions& kit) {
    const std::string path = SettingsFileOf(command_line);
    if (path.empty()) return;
    std::vector<std::string> messages;
    const Settings settings = ReadSettingsFile(path, !command_line.settings_path.empty(), messages);
    for (const std::string& message : messages)
        std::fprintf(stderr, "game: %s\n", KitEscapeControls(message).c_str());

    if (kit.window_mode < 0) kit.window_mode = settings.window_mode;
    kit.window_scale = settings.window_scale;
    // Pads SDL does not know are described beside the settings.
    kit.pad_mappings = (fs::path(path).parent_path() / kPadMappingsName).string();
    unsigned char layout[256];
    KeyboardLayoutOf(settings, layout);
    KitSetKeyboardLayout(layout);
    KitSetVolumes(settings.music_percent, settings.effects_percent);
}
