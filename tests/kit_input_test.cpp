// The keyboard scan-code table, the pad's bit layout and scripted input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "platform/input/input_map.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

TEST(KeyTableTest, TheGamesKeysHaveTheirScanCodes) {
    const std::pair<SDL_Scancode, int> keys[] = {
        {SDL_SCANCODE_ESCAPE, KEY_ESCAPE}, {SDL_SCANCODE_LSHIFT, KEY_LSHIFT}, {SDL_SCANCODE_Z, KEY_Z},
        {SDL_SCANCODE_X, KEY_X},           {SDL_SCANCODE_C, KEY_C},           {SDL_SCANCODE_UP, KEY_UP},
        {SDL_SCANCODE_LEFT, KEY_LEFT},     {SDL_SCANCODE_RIGHT, KEY_RIGHT},   {SDL_SCANCODE_DOWN, KEY_DOWN},
    };
    for (const auto& [sdl, code] : keys)
        EXPECT_EQ(KeyCodeOfSdlScancode(sdl), code) << SDL_GetScancodeName(sdl);
    // The loop above only ties the table to the constants. These lines pin the constants to their
    // numbers, so changing a constant and the table together still fails.
    EXPECT_EQ(KEY_ESCAPE, 1);
    EXPECT_EQ(KEY_LSHIFT, 42);
    EXPECT_EQ(KEY_Z, 44);
    EXPECT_EQ(KEY_X, 45);
    EXPECT_EQ(KEY_C, 46);
    EXPECT_EQ(KEY_UP, 200);
    EXPECT_EQ(KEY_LEFT, 203);
    EXPECT_EQ(KEY_RIGHT, 205);
    EXPECT_EQ(KEY_DOWN, 208);
}

// Codes run upwards along each row of a US layout, so one starting number checks a whole row: Q is
// 16 and E, two further on, is 18. In the digit row 0 comes last, at 2 + 9 = 11.
TEST(KeyTableTest, KeyboardRowsFollowTheScanCodeNumbering) {
    struct Row {
        const char* keys;  // SDL key names of the row, left to right
        int first_code;
    };
    const Row rows[] = {{"1234567890", 2}, {"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
    for (const Row& row : rows) {
        for (int i = 0; row.keys[i] != 0; ++i) {
            // SDL looks keys up by name, so the single character needs its own terminated string.
            const char name[2] = {row.keys[i], 0};
            EXPECT_EQ(KeyCodeOfSdlScancode(SDL_GetScancodeFromName(name)), row.first_code + i) << name;
        }
    }
    // F1 to F10 run from 59 to 68 without a gap.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_F1 + i), 59 + i);
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_RETURN), 28);
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_LCTRL), 29);
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_SPACE), 57);
    // 156 is 28 + 128: keypad Enter has the code of the main Enter key plus 128, which keeps the
    // two apart.
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_KP_ENTER), 156);
    // 0 means no code. Values just outside the SDL range, -1 and SDL_SCANCODE_SLOTS, must give it
    // as well and not read past a table.
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(KeyCodeOfSdlScancode(-1), 0);
    EXPECT_EQ(KeyCodeOfSdlScancode(SDL_SCANCODE_SLOTS), 0);
}

TEST(KeyTableTest, NoTwoKeysShareACode) {
    std::map<int, int> owner;  // code -> SDL scan code
    for (int sdl = 0; sdl < SDL_SCANCODE_SLOTS; ++sdl) {
        const int code = KeyCodeOfSdlScancode(sdl);
        // Many SDL scan codes have no key code and share 0, so they are left out of the check.
        if (code == 0) continue;
        // Codes index the 256-byte key state that InputKeyboard fills, so 255 is the highest
        // usable one.
        EXPECT_LT(code, 256);
        // When the code is already present, emplace leaves the first entry alone and returns it
        // with fresh false. The message can then name both keys that clash.
        const auto [it, fresh] = owner.emplace(code, sdl);
        EXPECT_TRUE(fresh) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sdl)) << " and "
                           << SDL_GetScancodeName(static_cast<SDL_Scancode>(it->second)) << " share " << code;
    }
    // The whole keyboard is mapped, not only the game's nine keys.
    EXPECT_GT(owner.size(), 120u);
}

TEST(PadBitsTest, EachInputSetsItsOwnBit) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so each converts to a plain function pointer.
        void (*press)(PadReading&);
        int bits;
    };
    // The vertical stick axis grows downwards, so positive y sets the down bit. Both limits are
    // exclusive: a stick exactly at PAD_STICK_DEAD_ZONE or a trigger exactly at
    // PAD_TRIGGER_THRESHOLD sets nothing. Stick and d-pad are combined with OR; adding two rights
    // would give 4 + 4 = 8, which is the up bit.
    const Case cases[] = {
        {"nothing", [](PadReading&) {}, 0},
        {"d-pad down", [](PadReading& r) { r.dpad_down = true; }, 1 << 0},
        {"d-pad left", [](PadReading& r) { r.dpad_left = true; }, 1 << 1},
        {"d-pad right", [](PadReading& r) { r.dpad_right = true; }, 1 << 2},
        {"d-pad up", [](PadReading& r) { r.dpad_up = true; }, 1 << 3},
        {"stick down", [](PadReading& r) { r.stick_y = 32767; }, 1 << 0},
        {"stick left", [](PadReading& r) { r.stick_x = -32768; }, 1 << 1},
        {"stick right", [](PadReading& r) { r.stick_x = 20000; }, 1 << 2},
        {"stick up", [](PadReading& r) { r.stick_y = -20000; }, 1 << 3},
        {"stick up-left", [](PadReading& r) { r.stick_x = r.stick_y = -23170; }, (1 << 1) | (1 << 3)},
        {"stick inside the dead zone", [](PadReading& r) { r.stick_x = r.stick_y = PAD_STICK_DEAD_ZONE; }, 0},
        {"stick and d-pad together", [](PadReading& r) { r.stick_x = 30000, r.dpad_right = true; }, 1 << 2},
        {"west", [](PadReading& r) { r.buttons[PAD_BUTTON_WEST] = true; }, 1 << 4},
        {"north", [](PadReading& r) { r.buttons[PAD_BUTTON_NORTH] = true; }, 1 << 5},
        {"south", [](PadReading& r) { r.buttons[PAD_BUTTON_SOUTH] = true; }, 1 << 6},
        {"east", [](PadReading& r) { r.buttons[PAD_BUTTON_EAST] = true; }, 1 << 7},
        {"left shoulder", [](PadReading& r) { r.buttons[PAD_BUTTON_LEFT_SHOULDER] = true; }, 1 << 8},
        {"right shoulder", [](PadReading& r) { r.buttons[PAD_BUTTON_RIGHT_SHOULDER] = true; }, 1 << 9},
        {"start", [](PadReading& r) { r.buttons[PAD_BUTTON_START] = true; }, 1 << 10},
        {"back", [](PadReading& r) { r.buttons[PAD_BUTTON_BACK] = true; }, 1 << 11},
        {"left stick press", [](PadReading& r) { r.buttons[PAD_BUTTON_LEFT_STICK] = true; }, 1 << 12},
        {"right stick press", [](PadReading& r) { r.buttons[PAD_BUTTON_RIGHT_STICK] = true; }, 1 << 13},
        {"left trigger", [](PadReading& r) { r.left_trigger = 32767; }, 1 << 14},
        {"right trigger", [](PadReading& r) { r.right_trigger = 20000; }, 1 << 15},
        {"triggers barely touched",
         [](PadReading& r) { r.left_trigger = r.right_trigger = PAD_TRIGGER_THRESHOLD; }, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh reading with one input changed. The whole value is
        // compared, so an extra bit fails as surely as a missing one.
        PadReading reading;
        c.press(reading);
        EXPECT_EQ(PadBitsOfReading(reading), c.bits) << c.what;
    }
}

TEST(PadBitsTest, GameDefaultsLandOnTheExpectedButtons) {
    // Button n of the pad is bit 3 + n: attack 1 = west, special 2 = north, jump 3 = south, pause 7 = Start.
    const std::pair<int, int> roles[] = {
        {PAD_BUTTON_WEST, 1}, {PAD_BUTTON_NORTH, 2}, {PAD_BUTTON_SOUTH, 3}, {PAD_BUTTON_START, 7}};
    for (const auto& [button, pad_number] : roles) {
        PadReading reading;
        reading.buttons[button] = true;
        // Pad button 1 gives 1 << 4 = 16 and button 7 gives 1 << 10 = 1024. The four bits below
        // belong to the directions.
        EXPECT_EQ(PadBitsOfReading(reading), 1 << (3 + pad_number));
    }
}

TEST(ScriptedInputTest, ReplacesTheDevicesWhileSet) {
    unsigned char keys[256] = {};
    keys[KEY_Z] = 1;
    keys[KEY_LEFT] = 1;
    // 0x41 has bits 0 and 6 set, which are down and the south button. The last argument is the
    // number of pads that appear connected.
    KitSetScriptedInput(keys, 0x41, 1);
    unsigned char read[256];
    // The buffer starts with a value the script does not contain, so the comparison shows that all
    // 256 bytes were written, including the zeros for keys that are up.
    std::memset(read, 0xAA, sizeof read);
    InputKeyboard(read);
    EXPECT_EQ(std::memcmp(read, keys, 256), 0);
    EXPECT_EQ(InputPad(1), 0x41);
    // Pads are numbered from 1. With one pad scripted, the second has no bits and does not repeat
    // the first.
    EXPECT_EQ(InputPad(2), 0);
    EXPECT_EQ(InputPadCount(), 1);

    KitSetScriptedInput(keys, 0x41, 0);  // no pad connected: no pad bits
    EXPECT_EQ(InputPad(1), 0);
    EXPECT_EQ(InputPadCount(), 0);

    // Scripted input stays in force until it is cleared, so leaving it set would carry over into
    // later tests in the same process.
    KitClearScriptedInput();  // back to the devices, of which a test run has none
    InputKeyboard(read);
    // The buffer still held 1 for this key from the scripted read, so 0 shows it was written again
    // from the devices.
    EXPECT_EQ(read[KEY_Z], 0);
    EXPECT_EQ(InputPadCount(), 0);
}

}  // namespace
