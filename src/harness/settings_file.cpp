// Reading the player's settings file. Nothing here touches the game; key names come from the kit.
#include "harness/settings_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/catalogue.h"
#include "platform/file_save.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

// Turns the text of a settings file into a Settings, collecting a message for each line it cannot
// use instead of failing. ReadSettingsFile loads the text, ParseSettings splits it and hands each
// value to Apply, and SettleSharedKeys then resolves keys claimed twice. In a Settings a key of 0
// means the role's default from this table, which is indexed by role, so its rows must stay in the
// order of the role numbers. KeyboardLayoutOf turns the settled keys into the map from pressed
// keys to those the game knows.
const RoleKeyName kRoleKeys[ROLE_COUNT] = {
    {"key_left", KEY_LEFT}, {"key_right", KEY_RIGHT}, {"key_up", KEY_UP},     {"key_down", KEY_DOWN},
    {"key_attack", KEY_Z},  {"key_jump", KEY_C},      {"key_special", KEY_X}, {"key_pause", KEY_ESCAPE},
};

namespace {

// Every setting: the roles' keys, then these.
constexpr int SET_SCREEN = ROLE_COUNT;
constexpr int SET_SCALE = ROLE_COUNT + 1;
constexpr int SET_MUSIC = ROLE_COUNT + 2;
constexpr int SET_EFFECTS = ROLE_COUNT + 3;
constexpr int SET_SHAKE = ROLE_COUNT + 4;
constexpr int SET_FLASHES = ROLE_COUNT + 5;
// The three pad settings must stay consecutive, because the distance from this one is the index
// into pad_buttons: pad_special is 2 further on and uses pad_buttons[2].
constexpr int SET_PAD_ATTACK = ROLE_COUNT + 6;  // then jump, special
constexpr int SET_LANGUAGE = ROLE_COUNT + 9;
constexpr int SET_COUNT = ROLE_COUNT + 10;
// In the order of the SET_ numbers above. The assertion below checks the count alone, so two names
// in swapped places would compile and set each other's values.
const char* const kOtherNames[] = {"screen",  "scale",      "music_volume", "effects_volume", "screen_shake",
                                   "flashes", "pad_attack", "pad_jump",     "pad_special",    "language"};
static_assert(std::size(kOtherNames) == SET_COUNT - ROLE_COUNT);

constexpr size_t kShownMax = 40;  // characters of a bad name or value repeated in a message

// Takes 0 to SET_COUNT - 1 and does not check the range.
const char* SettingName(int setting) {
    return setting < ROLE_COUNT ? kRoleKeys[setting].setting : kOtherNames[setting - ROLE_COUNT];
}

// Relies on every name in kRoleKeys beginning with "key_".
const char* RoleName(int role) {
    return kRoleKeys[role].setting + 4;  // "key_attack" -> "attack"
}

// The carriage return counts as a blank because lines are split at '\n' alone, which leaves one at
// the end of each Windows line.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Only `a`, the player's word, is lowered, and only in A to Z. `b` must be lower case already, or
// a capital in it could never match.
bool SameWord(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// A piece of the file as it may be repeated on a terminal: short, printable.
std::string Shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size() && i < kShownMax; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return text.size() > kShownMax ? out + "..." : out;
}

int SettingOfName(const std::string& name) {
    for (int s = 0; s < SET_COUNT; ++s) {
        if (SameWord(name, SettingName(s))) return s;
    }
    return -1;
}

std::string KnownNames() {
    std::string names;
    for (int s = 0; s < SET_COUNT; ++s) names += std::string(s > 0 ? ", " : "") + SettingName(s);
    return names;
}

// The number must fill the whole text, so "50%", "+5" and an empty value are refused, as is one
// too large for an int. `out` is written only on success, which is what keeps the default after a
// bad value.
bool WholeNumber(const std::string& text, int low, int high, int& out) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

bool Scale(const std::string& text, double& out) {
    // strtod rather than from_chars, which not every C++ library we build with has for doubles;
    // only a plain decimal number is taken (no sign, spaces, hex or words).
    if (text.empty() || text.find_first_not_of("0123456789.eE-") != std::string::npos) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use: "1.5.2" ends after "1.5" and is refused
    // here.
    if (end != text.c_str() + text.size()) return false;
    // A value too large for a double, such as 1e999, comes back as infinity and fails the upper
    // bound.
    if (!(value >= kMinWindowScale && value <= kMaxWindowScale)) return false;
    out = value;
    return true;
}

// Applies one value; on a bad one returns what is accepted and what stays.
bool Apply(int setting, const std::string& value, Settings& out, std::string& accepted) {
    switch (setting) {
        case SET_SCREEN: {
            const char* modes[] = {"ask", "window", "fullscreen"};
            for (int m = 0; m < 3; ++m) {
                if (SameWord(value, modes[m])) {
                    // The position less one is the stored mode: ask -1, window 0, fullscreen 1.
                    // SettingValueText depends on the same numbers.
                    out.window_mode = m - 1;
                    return true;
                }
            }
            accepted = "expected ask, window or fullscreen; the game asks";
            return false;
        }
        case SET_SCALE:
            accepted = "expected a number from 1 to 4, such as 2 or 1.5; using 1";
            return Scale(value, out.window_scale);
        case SET_SHAKE:
        case SET_FLASHES: {
            // The position of a word is the value stored, so "on" gives screen_shake 1 and
            // "reduced" gives reduced_flashes 1.
            const char* words[2][2] = {{"off", "on"}, {"full", "reduced"}};
            const int which = setting == SET_SHAKE ? 0 : 1;
            for (int v = 0; v < 2; ++v) {
                if (!SameWord(value, words[which][v])) continue;
                (which == 0 ? out.screen_shake : out.reduced_flashes) = v;
                return true;
            }
            accepted = which == 0 ? "expected on or off; using on" : "expected full or reduced; using full";
            return false;
        }
        case SET_PAD_ATTACK:
        case SET_PAD_ATTACK + 1:
        case SET_PAD_ATTACK + 2:
            // The default is read from a fresh Settings, so the message follows it if it changes.
            // The text is set before the check and matters only when the check fails.
            accepted =
                std::string("expected a pad button from 4 to 15, as the key configuration shows it; using ") +
                std::to_string(Settings{}.pad_buttons[setting - SET_PAD_ATTACK]);
            return WholeNumber(value, 4, 15, out.pad_buttons[setting - SET_PAD_ATTACK]);
        case SET_LANGUAGE: {
            if (SameWord(value, "auto")) {
                out.language = "auto";
                return true;
            }
            accepted = "expected auto";
            for (int i = 0; i < LanguageCount(); ++i) {
                if (SameWord(value, LanguageCode(i))) {
                    // Stores the catalogue's own spelling, whatever capitals the player typed.
                    out.language = LanguageCode(i);
                    return true;
                }
                // The last code is joined by " or ", the others by commas: codes aa and bb give
                // "expected auto, aa or bb; using auto".
                accepted += std::string(i + 1 < LanguageCount() ? ", " : " or ") + LanguageCode(i);
            }
            accepted += "; using auto";
            return false;
        }
        case SET_MUSIC:
        case SET_EFFECTS:
            accepted = "expected a whole number from 0 to 100 (percent); using 100";
            return WholeNumber(value, 0, 100, setting == SET_MUSIC ? out.music_percent : out.effects_percent);
        // Only role numbers arrive here, and `setting` indexes both keys and kRoleKeys. A new
        // setting without a case of its own would reach past the end of them.
        default: {
            const int code = KitKeyCodeOfName(value.c_str());
            if (code != 0) {
                out.keys[setting] = code;
                return true;
            }
            accepted = std::string("expected a key name, such as J, Space, Left Shift or Keypad 0; using ") +
                       KitKeyName(kRoleKeys[setting].default_code);
            return false;
        }
    }
}

int KeyOf(const Settings& s, int role) {
    return s.keys[role] != 0 ? s.keys[role] : kRoleKeys[role].default_code;
}

// Two roles on one key would leave one of them without any: the later of the lines that caused it
// gives way, until every role has a key of its own.
void SettleSharedKeys(Settings& s, const int line_of[SET_COUNT], const std::string& file,
                      std::vector<std::string>& messages) {
    for (bool settled = false; !settled;) {
        settled = true;
        for (int a = 0; a < ROLE_COUNT && settled; ++a) {
            for (int b = a + 1; b < ROLE_COUNT && settled; ++b) {
                if (KeyOf(s, a) != KeyOf(s, b)) continue;
                // Two game keys never meet, so at least one of the two was set in the file.
                const bool a_gives_way = s.keys[b] == 0 || (s.keys[a] != 0 && line_of[a] > line_of[b]);
                const int loser = a_gives_way ? a : b;
                const int other = a_gives_way ? b : a;
                const char* key = KitKeyName(KeyOf(s, loser));
                // The other role has a line number to name only if the file set its key; otherwise
                // the message says how that default could be freed.
                std::string why = s.keys[other] != 0
                                      ? std::string(key) + " is already the key of " + RoleName(other) +
                                            " (line " + std::to_string(line_of[other]) + ")"
                                      : std::string(key) + " is the key of " + RoleName(other) +
                                            " unless key_" + RoleName(other) + " names another";
                messages.push_back(file + ":" + std::to_string(line_of[loser]) + ": " + SettingName(loser) +
                                   " = " + key + ": " + why + "; " + RoleName(loser) + " keeps " +
                                   KitKeyName(kRoleKeys[loser].default_code));
                // Zero brings the default back. It comes after the message, which still needs the
                // refused key.
                s.keys[loser] = 0;
                settled = false;
            }
        }
    }
}

}  // namespace

int SettingCount() {
    return SET_COUNT;
}

const char* SettingNameAt(int setting) {
    return SettingName(setting);
}

std::string SettingValueText(const Settings& s, int setting) {
    switch (setting) {
        case SET_SCREEN:
            return s.window_mode < 0 ? "ask" : s.window_mode == 0 ? "window" : "fullscreen";
        case SET_SCALE: {
            char text[32];
            // %g drops needless zeros, giving "2" or "1.5", and keeps six significant digits.
            std::snprintf(text, sizeof text, "%g", s.window_scale);
            return text;
        }
        case SET_MUSIC:
            return std::to_string(s.music_percent);
        case SET_EFFECTS:
            return std::to_string(s.effects_percent);
        case SET_SHAKE:
            return s.screen_shake != 0 ? "on" : "off";
        case SET_FLASHES:
            return s.reduced_flashes != 0 ? "reduced" : "full";
        case SET_PAD_ATTACK:
        case SET_PAD_ATTACK + 1:
        case SET_PAD_ATTACK + 2:
            return std::to_string(s.pad_buttons[setting - SET_PAD_ATTACK]);
        case SET_LANGUAGE:
            return s.language.empty() ? "auto" : s.language;
        default:
            // Shows the key in effect, so a role the file did not set gives the name of its
            // default.
            return KitKeyName(KeyOf(s, setting));
    }
}

Settings ParseSettings(const std::string& text, const std::string& file, std::vector<std::string>& messages) {
    Settings out;
    // Zero means not seen yet, which works because lines are counted from 1.
    int line_of[SET_COUNT] = {};
    // A byte-order mark (Windows editors write one) is no part of the first line.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; `start` then passes the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        // Section headings in brackets are skipped like comments, so they do not group anything.
        // Skipped lines still count towards the line numbers.
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[') continue;
        // Splits at the first '=', so a value may itself contain one.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            messages.push_back(where + "\"" + Shown(line) +
                               "\" is not a setting (expected name = value); ignored");
            continue;
        }
        const std::string name = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        const int setting = SettingOfName(name);
        if (setting < 0) {
            messages.push_back(where + "unknown setting \"" + Shown(name) + "\" (known: " + KnownNames() +
                               "); ignored");
            continue;
        }
        if (line_of[setting] != 0) {
            messages.push_back(where + SettingName(setting) + " was set on line " +
                               std::to_string(line_of[setting]) + " already; this line is ignored");
            continue;
        }
        line_of[setting] = number;
        std::string accepted;
        if (!Apply(setting, value, out, accepted)) {
            messages.push_back(where + SettingName(setting) + " = " + Shown(value) + ": " + accepted);
        }
    }
    // Has to wait for the last line. Swapping left and right takes two lines, and after the first
    // of them both roles are on the same key.
    SettleSharedKeys(out, line_of, file, messages);
    return out;
}

Settings ReadSettingsFile(const std::string& path, bool must_exist, std::vector<std::string>& messages) {
    // Only a regular file, opened without blocking: a named pipe in its place is refused.
    std::string text;
    std::string why;
    FileReadFailure failure = FILE_READ_OK;
    if (!FileLoadWhole(path, kSettingsFileMax, text, &why, &failure)) {
        // A file that is too long is reported even when it was optional, while a missing one is
        // reported only if must_exist is set.
        if (failure == FILE_READ_TOO_LARGE) {
            messages.push_back(path + ": longer than " + std::to_string(kSettingsFileMax / 1024) +
                               " KiB, not a settings file; settings ignored");
        } else if (failure != FILE_READ_MISSING || must_exist) {
            messages.push_back(path + ": cannot be read (" + why + "); settings ignored");
        }
        return Settings{};
    }
    return ParseSettings(text, path, messages);
}

// The index is the key pressed, the value the key the game sees, 0 for none. Expects keys already
// settled, one per role, and below 256, since they index the array.
void KeyboardLayoutOf(const Settings& settings, unsigned char reported[256]) {
    for (int k = 0; k < 256; ++k) reported[k] = static_cast<unsigned char>(k);
    // All the defaults are silenced before any new key is entered. With attack on C and jump on Z,
    // a single loop would map C to attack's Z and then clear C again on reaching jump.
    for (int r = 0; r < ROLE_COUNT; ++r) {
        if (settings.keys[r] != 0) reported[kRoleKeys[r].default_code] = 0;
    }
    for (int r = 0; r < ROLE_COUNT; ++r) {
        if (settings.keys[r] != 0)
            reported[settings.keys[r]] = static_cast<unsigned char>(kRoleKeys[r].default_code);
    }
}
