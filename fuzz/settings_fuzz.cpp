// Any settings file: every value the reader hands on is within what the game accepts, and every
// role keeps exactly one key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "harness/settings_file.h"
#include "platform/kit_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("settings.ini", data, size);
    std::vector<std::string> messages;
    const Settings s = ReadSettingsFile(KitDataPath("settings.ini"), true, messages);
    if (s.window_mode < -1 || s.window_mode > 1) __builtin_trap();
    if (!(s.window_scale >= kMinWindowScale && s.window_scale <= kMaxWindowScale)) __builtin_trap();
    if (s.music_percent < 0 || s.music_percent > 100 || s.effects_percent < 0 || s.effects_percent > 100)
        __builtin_trap();
    unsigned char layout[256];
    KeyboardLayoutOf(s, layout);
    for (const RoleKeyName& role : kRoleKeys) {
        int keys = 0;
        for (int k = 0; k < 256; ++k) keys += layout[k] == role.default_code ? 1 : 0;
        if (keys != 1) __builtin_trap();
    }
    for (const std::string& message : messages) {
        if (message.find('\n') != std::string::npos) __builtin_trap();  // one line each
    }
    return 0;
}
