// Pure mappings from device readings to what InputKeyboard and InputPad report, kept apart from
// the devices so they can be checked without hardware. No SDL types here.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- keyboard
constexpr int SDL_SCANCODE_SLOTS = 512;  // SDL scan codes run below this
// The keyboard scan code (1..255) of an SDL scan code, or 0 for a key without one.
int KeyCodeOfSdlScancode(int sdl_scancode);

// ---------------------------------------------------------------- game pad
// Pad buttons in the order of InputPad's bits 4..13 (bits 14 and 15 are the triggers).
enum : int {
    PAD_BUTTON_WEST = 0,
    PAD_BUTTON_NORTH,
    PAD_BUTTON_SOUTH,
    PAD_BUTTON_EAST,
    PAD_BUTTON_LEFT_SHOULDER,
    PAD_BUTTON_RIGHT_SHOULDER,
    PAD_BUTTON_START,
    PAD_BUTTON_BACK,
    PAD_BUTTON_LEFT_STICK,
    PAD_BUTTON_RIGHT_STICK,
    PAD_BUTTON_COUNT
};

constexpr int PAD_STICK_DEAD_ZONE = 13107;   // 40 % of full tilt: a resting or brushed stick stays still
constexpr int PAD_TRIGGER_THRESHOLD = 9830;  // 30 % of a trigger's travel counts as a press

struct PadReading {
    bool dpad_down = false;
    bool dpad_left = false;
    bool dpad_right = false;
    bool dpad_up = false;
    int stick_x = 0;  // left stick, -32768 (left) .. 32767 (right)
    int stick_y = 0;  // left stick, -32768 (up) .. 32767 (down)
    bool buttons[PAD_BUTTON_COUNT] = {};
    int left_trigger = 0;  // 0 .. 32767
    int right_trigger = 0;
};

// Bit 0 down, 1 left, 2 right, 3 up (d-pad or left stick past the dead zone), bits 4..13 the
// buttons above, bit 14 the left trigger, bit 15 the right trigger.
int PadBitsOfReading(const PadReading& reading);
