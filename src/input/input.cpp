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

namespace {

// The player's own pad buttons for attack, jump and special (chosen on the key configuration
// and kept in the settings); a setting of the player's, not game state.
PadButtons player_pad_buttons = kFactoryPadButtons;

void SetButtons(const PadButtons& pad) {
    button_map = ButtonMap{.down = 0,
                           .left = 1,
                           .right = 2,
                           .up = 3,
                           .attack = pad.attack,
                           .special = pad.special,
                           .jump = pad.jump,
                           .spare = 7,
                           .pause = 10};
    const int pending[5] = {pad.attack, pad.jump, pad.special, 7, 10};
    for (int i = 0; i < 5; ++i) world.screens.pending_map[i] = pending[i];  // the key configuration's choices
}

bool IsPadButton(int index) {
    return index >= 4 && index <= 15;
}

}  // namespace

void SetDefaultButtons() {
    SetButtons(player_pad_buttons);
}

void SetFactoryButtons() {
    SetButtons(kFactoryPadButtons);
}

void SetPlayerPadButtons(const PadButtons& pad) {
    // Only the pad's own buttons (4..15) may carry a role; anything else keeps the factory one.
    player_pad_buttons.attack = IsPadButton(pad.attack) ? pad.attack : kFactoryPadButtons.attack;
    player_pad_buttons.jump = IsPadButton(pad.jump) ? pad.jump : kFactoryPadButtons.jump;
    player_pad_buttons.special = IsPadButton(pad.special) ? pad.special : kFactoryPadButtons.special;
}

PadButtons PlayerPadButtons() {
    return player_pad_buttons;
}

int CheckStatePad(unsigned index) {
    // Being unsigned, a negative argument arrives huge and is refused here too.
    if (index > 15) {
        DebugPrint("CheckStatePadに渡した値が不正です\n");
        return -1;
    }
    return button_hold[index];
}
