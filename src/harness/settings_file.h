// The player's settings file: a few "name = value" lines read at start, never written by the
// game. Reading it cannot fail: a line the game cannot use is reported and the default stays.
#pragma once

#include <string>
#include <vector>

// The roles whose keyboard key the player may choose, in the order of `Settings::keys`.
enum : int {
    ROLE_LEFT,
    ROLE_RIGHT,
    ROLE_UP,
    ROLE_DOWN,
    ROLE_ATTACK,
    ROLE_JUMP,
    ROLE_SPECIAL,
    ROLE_PAUSE,
    ROLE_COUNT
};

struct RoleKeyName {
    const char* setting;  // "key_attack"
    int default_code;     // the key the game reads for the role (keyboard scan code)
};
extern const RoleKeyName kRoleKeys[ROLE_COUNT];

struct Settings {
    int window_mode = -1;       // screen: -1 ask, 0 window, 1 full screen
    double window_scale = 1.0;  // scale: the window is 800 x 600 times this
    int keys[ROLE_COUNT] = {};  // the key of each role (scan code); 0 = the game's own key
    int music_percent = 100;
    int effects_percent = 100;
    int screen_shake = 1;            // screen_shake: 1 on, 0 off
    int reduced_flashes = 0;         // flashes: 0 full, 1 reduced
    int pad_buttons[3] = {4, 6, 5};  // pad_attack, pad_jump, pad_special: button 4..15
    std::string language;            // a code of the catalogue or "auto"; "" when the file names none
};

constexpr double kMinWindowScale = 1.0;
constexpr double kMaxWindowScale = 4.0;
constexpr size_t kSettingsFileMax = 64 * 1024;  // a settings file is a few lines; more is not one

// The name of every setting, in the order the game writes new ones; the value each has in
// `settings` as the file writes it ("" for a role's key left to the game's own).
int SettingCount();
const char* SettingNameAt(int setting);
std::string SettingValueText(const Settings& settings, int setting);

// Reads the settings from `text`; every line it cannot use adds one message "FILE:LINE: ..."
// (`file` names the file in them) and leaves that setting at its default.
Settings ParseSettings(const std::string& text, const std::string& file, std::vector<std::string>& messages);

// Reads the file at `path`. A missing file is no settings and no message unless `must_exist`;
// a file that cannot be read is one message and no settings.
Settings ReadSettingsFile(const std::string& path, bool must_exist, std::vector<std::string>& messages);

// The keyboard as the settings lay it out: the key each physical key reports (scan codes, 0 for
// none). The game's own key of a role that has another key now reports nothing, unless it is the
// chosen key of another role.
void KeyboardLayoutOf(const Settings& settings, unsigned char reported[256]);
