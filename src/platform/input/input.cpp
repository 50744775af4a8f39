// InputKeyboard, InputPad and InputPadCount: the devices, or the scripted input while it is set
// (the harness's --input and the tests), which replaces them completely. The player's keyboard
// layout, when one is set, applies to both.
#include <cstdint>
#include <cstring>

#include "platform/input/input_devices.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {
bool scripted = false;
unsigned char scripted_keys[256];
int scripted_pad_bits = 0;
int scripted_pad_count = 0;
bool layout_set = false;
uint8_t layout[256];

void ApplyLayout(unsigned char keys[256]) {
    unsigned char pressed[256];
    std::memcpy(pressed, keys, 256);
    std::memset(keys, 0, 256);
    for (int k = 0; k < 256; ++k) {
        if (pressed[k] == 1 && layout[k] != 0) keys[layout[k]] = 1;
    }
}
}  // namespace

void KitSetKeyboardLayout(const uint8_t reported[256]) {
    std::memcpy(layout, reported, 256);
    layout_set = true;
}
void KitResetKeyboardLayout() {
    layout_set = false;
}

void KitSetScriptedInput(const unsigned char keys[256], int pad_bits, int pad_count) {
    scripted = true;
    std::memcpy(scripted_keys, keys, 256);
    scripted_pad_bits = pad_bits;
    scripted_pad_count = pad_count;
}
void KitClearScriptedInput() {
    scripted = false;
}

void InputKeyboard(unsigned char keys[256]) {
    if (scripted) {
        std::memcpy(keys, scripted_keys, 256);
    } else {
        ReadKeyboardDevice(keys);
    }
    if (layout_set) ApplyLayout(keys);
}

int InputPad(int pad) {
    if (pad != 1) return 0;
    if (scripted) return scripted_pad_count > 0 ? scripted_pad_bits : 0;
    return ReadPadDevice();
}

int InputPadCount() {
    return scripted ? scripted_pad_count : CountPadDevices();
}
