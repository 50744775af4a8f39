/*
 * Turns keyboard and pad state into hold counts, where 1 marks a fresh press and 0 a button that
 * is up. Keys are then folded into the pad's buttons through button_map, so callers of
 * CheckStatePad read both devices at once.
 */
#include "input/input.h"

#include "platform/kit.h"

namespace {

// The fixed keyboard key of each role, in the order the keys are merged into the buttons.
struct RoleKey {
    int ButtonMap::*role;
    int scan_code;
};
constexpr RoleKey kMergeOrder[] = {
    {&ButtonMap::left, KEY_LEFT},    {&ButtonMap::up, KEY_UP},        {&ButtonMap::right, KEY_RIGHT},
    {&ButtonMap::down, KEY_DOWN},    {&ButtonMap::attack, KEY_Z},     {&ButtonMap::jump, KEY_C},
    {&ButtonMap::spare, KEY_LSHIFT}, {&ButtonMap::pause, KEY_ESCAPE}, {&ButtonMap::special, KEY_X},
};
static_assert(sizeof kMergeOrder / sizeof kMergeOrder[0] == 9);

}  // namespace

void SampleInput() {
    unsigned char keys[256];
    InputKeyboard(keys);
    for (int k = 0; k < 256; ++k) key_hold[k] = keys[k] == 1 ? key_hold[k] + 1 : 0;

    const int pad = InputPad(1);
    for (int i = 0; i < 16; ++i) button_hold[i] = (pad >> i) & 1 ? button_hold[i] + 1 : 0;

    for (const RoleKey& rk : kMergeOrder) {
        // The longer hold wins: pad 3 and key 10 give 10, so pressing a second device is no fresh
        // press. The mask keeps a mapped number inside the 16 counters.
        int& held = button_hold[button_map.*rk.role & 15];
        if (key_hold[rk.scan_code] > held) held = key_hold[rk.scan_code];
    }
}

void SetDefaultButtons() {
    button_map = ButtonMap{.down = 0,
                           .left = 1,
                           .right = 2,
                           .up = 3,
                           .attack = 4,
                           .special = 5,
                           .jump = 6,
                           .spare = 7,
                           .pause = 10};
    // Same numbers as attack, jump, special, spare and pause above, in that order.
    const int pending_defaults[5] = {4, 6, 5, 7, 10};
    for (int i = 0; i < 5; ++i) world.screens.pending_map[i] = pending_defaults[i];  // the key configuration's choices
}

int CheckStatePad(unsigned index) {
    // Being unsigned, a negative argument arrives huge and is refused here too.
    if (index > 15) {
        DebugPrint("CheckStatePadに渡した値が不正です\n");
        return -1;
    }
    return button_hold[index];
}
