// The player's settings, found, handed to the kit and the options screen, and saved again.
#include "harness/player_settings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "effects/effects.h"
#include "harness/settings_write.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/file_save.h"
#include "platform/kit_harness.h"
#include "screens/options.h"

namespace fs = std::filesystem;

namespace {

// Decides which settings file a run reads and passes its contents on. UsePlayerSettings asks
// SettingsFileOf for the path, which falls back on PlayerConfigFolder, then has the file parsed
// and splits the result: screen mode, scale and pad mappings go into the caller's KitOptions,
// while key layout and volumes go straight to the kit. An empty path means no settings at each of
// these steps.
constexpr const char* kSettingsName = "settings.ini";
constexpr const char* kPadMappingsName = "gamecontrollerdb.txt";

static_assert(static_cast<int>(OPTION_KEY_COUNT) == static_cast<int>(ROLE_COUNT),
              "the options screen lists the roles of the settings file, in its order");

struct PlayerFile {
    std::string path;              // "" when this run has no settings file
    Settings in_effect;            // as the file says now (read at start, or saved since)
    bool keys_as_pressed = false;  // the keyboard reports every key as itself (the keys page)
    bool screen_full = false;      // the screen last handed to the kit
    double screen_scale = 1.0;
    std::string auto_language;  // the language "auto" stands for in this run
};
PlayerFile player_file;

PlayerOptions OptionsOf(const Settings& s, bool full_screen) {
    PlayerOptions o;
    o.full_screen = full_screen ? 1 : 0;
    o.window_scale = s.window_scale;
    o.ask_at_start = s.window_mode < 0 ? 1 : 0;
    o.music_percent = s.music_percent;
    o.effects_percent = s.effects_percent;
    for (int r = 0; r < ROLE_COUNT; ++r) o.keys[r] = s.keys[r];
    o.pad_attack = s.pad_buttons[0];
    o.pad_jump = s.pad_buttons[1];
    o.pad_special = s.pad_buttons[2];
    o.screen_shake = s.screen_shake;
    o.reduced_flashes = s.reduced_flashes;
    o.language = s.language.empty() || s.language == "auto" ? -1 : LanguageIndexOf(s.language.c_str());
    return o;
}

Settings SettingsOf(const PlayerOptions& o) {
    Settings s;
    s.window_mode = o.ask_at_start != 0 ? -1 : o.full_screen;
    s.window_scale = o.window_scale;
    s.music_percent = o.music_percent;
    s.effects_percent = o.effects_percent;
    for (int r = 0; r < ROLE_COUNT; ++r) s.keys[r] = o.keys[r] == kRoleKeys[r].default_code ? 0 : o.keys[r];
    s.pad_buttons[0] = o.pad_attack;
    s.pad_buttons[1] = o.pad_jump;
    s.pad_buttons[2] = o.pad_special;
    s.screen_shake = o.screen_shake;
    s.reduced_flashes = o.reduced_flashes;
    s.language = o.language < 0 ? "auto" : LanguageCode(o.language);
    return s;
}

void ApplyKeyboard(const Settings& s) {
    player_file.keys_as_pressed = options_keys_page_open;
    if (options_keys_page_open) {
        KitResetKeyboardLayout();
        return;
    }
    unsigned char layout[256];
    KeyboardLayoutOf(s, layout);
    KitSetKeyboardLayout(layout);
}

// What the kit and the drawing take from the settings (the screen mode apart).
void ApplySettings(const Settings& s) {
    ApplyKeyboard(s);
    KitSetVolumes(s.music_percent, s.effects_percent);
    draw_settings.screen_shake = s.screen_shake;
    draw_settings.reduced_flashes = s.reduced_flashes;
    SetPlayerPadButtons(PadButtons{s.pad_buttons[0], s.pad_buttons[1], s.pad_buttons[2]});
}

void ApplyScreen(const PlayerOptions& o) {
    const bool full = o.full_screen != 0;
    if (full == player_file.screen_full && o.window_scale == player_file.screen_scale) return;
    player_file.screen_full = full;
    player_file.screen_scale = o.window_scale;
    KitSetScreen(full, o.window_scale);
}

// The options screen's language, from the next frame on; pictures change only when it does.
void ApplyLanguage(const PlayerOptions& o) {
    const char* code = o.language < 0 ? player_file.auto_language.c_str() : LanguageCode(o.language);
    if (std::string(code) != LanguageCurrent()) LanguageSet(code);
}

void ReportSaveFailure(const std::string& what) {
    std::fprintf(stderr, "game: %s: settings not saved: %s; the game goes on with them\n",
                 player_file.path.c_str(), what.c_str());
    const std::string line = std::string(Tr("設定を保存できませんでした")) + " (" + what + ")";
    OptionsSetMessage(line.c_str());
}

void SaveSettings() {
    if (player_file.path.empty()) return;  // a harness run without --settings writes nothing
    const Settings now = SettingsOf(player_options);
    std::vector<std::pair<std::string, std::string>> changed;
    for (int s = 0; s < SettingCount(); ++s) {
        const std::string value = SettingValueText(now, s);
        if (value != SettingValueText(player_file.in_effect, s))
            changed.emplace_back(SettingNameAt(s), value);
    }
    if (changed.empty()) return;
    std::string text;
    std::string error;
    if (!FileLoadWhole(player_file.path, kSettingsFileMax, text, &error) && error.rfind("missing", 0) != 0) {
        // Too large to be a settings file: kept aside under a new name, never written over.
        // Anything else (a folder in its place, a file we may not read) is left alone.
        const bool damaged = error.rfind("larger than", 0) == 0;
        const std::string aside = damaged ? FileSetAside(player_file.path) : "";
        if (aside.empty()) return ReportSaveFailure("cannot read the old file: " + error);
        std::fprintf(stderr, "game: %s: %s; kept as %s\n", player_file.path.c_str(), error.c_str(),
                     aside.c_str());
        text.clear();
    }
    if (!FileSaveWhole(player_file.path, RewriteSettings(text, changed), &error))
        return ReportSaveFailure(error);
    player_file.in_effect = now;
}

}  // namespace

std::string PlayerConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty value is passed over, since the folder would otherwise depend on where
    // the game was started.
    if (xdg != nullptr && xdg[0] == '/') return (fs::path(xdg) / "raxbane").string();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return (fs::path(home) / ".config" / "raxbane").string();
    return "";
}

bool IsHarnessRun(const CommandLine& command_line) {
    return command_line.headless || command_line.bot || !command_line.input_path.empty();
}

std::string SettingsFileOf(const CommandLine& command_line) {
    if (!command_line.settings_path.empty()) return command_line.settings_path;
    if (IsHarnessRun(command_line)) return "";
    const std::string folder = PlayerConfigFolder();
    return folder.empty() ? "" : (fs::path(folder) / kSettingsName).string();
}

const char* AutoLanguage(const CommandLine& command_line) {
    return IsHarnessRun(command_line) ? LanguageCode(0) : LanguageOfSystem();
}

void UsePlayerSettings(const CommandLine& command_line, KitOptions& kit) {
    player_file = PlayerFile{};
    player_file.auto_language = AutoLanguage(command_line);
    const std::string path = SettingsFileOf(command_line);
    Settings settings;
    if (!path.empty()) {
        std::vector<std::string> messages;
        settings = ReadSettingsFile(path, !command_line.settings_path.empty(), messages);
        for (const std::string& message : messages)
            std::fprintf(stderr, "game: %s\n", KitEscapeControls(message).c_str());
        if (kit.window_mode < 0) kit.window_mode = settings.window_mode;
        if (kit.language.empty()) kit.language = settings.language;
        kit.window_scale = settings.window_scale;
        // Pads SDL does not know are described beside the settings.
        kit.pad_mappings = (fs::path(path).parent_path() / kPadMappingsName).string();
    }
    player_file.path = path;
    player_file.in_effect = settings;
    player_file.screen_full = kit.window_mode == 1;
    player_file.screen_scale = settings.window_scale;
    player_options = OptionsOf(settings, kit.window_mode == 1);
    options_requests = 0;
    if (path.empty()) {
        // Nothing of a player's: the game's own settings, the kit left as it starts.
        draw_settings = DrawSettings{};
        SetPlayerPadButtons(kFactoryPadButtons);
        return;
    }
    ApplySettings(settings);
}

void PlayerSettingsFrame() {
    const int requests = options_requests;
    options_requests = 0;
    if ((requests & OPTIONS_APPLY) != 0) {
        ApplySettings(SettingsOf(player_options));
        ApplyScreen(player_options);
        ApplyLanguage(player_options);
    } else if (player_file.keys_as_pressed != options_keys_page_open) {
        ApplyKeyboard(SettingsOf(player_options));
    }
    if ((requests & OPTIONS_SAVE) != 0) SaveSettings();
    // Alt+Enter may have changed the screen meanwhile: the screen shows what is.
    const bool full = KitIsFullScreen();
    if (full != player_file.screen_full) player_file.screen_full = full;
    player_options.full_screen = full ? 1 : 0;
}
