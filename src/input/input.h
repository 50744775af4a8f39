// Keyboard and pad sampling into hold counters, and the one guarded read of a button.
#pragma once

#include "world/world.h"

inline int (&key_hold)[256] = world.input.key_hold;
inline int (&button_hold)[16] = world.input.button_hold;
inline ButtonMap& button_map = world.input.button_map;

// Once per frame before the scene handler: keyboard, then pad, then the keys merged in.
void SampleInput();
// The pad buttons (0..15, as button_hold counts them) of attack, jump and special.
struct PadButtons {
    int attack;
    int jump;
    int special;
};
constexpr PadButtons kFactoryPadButtons = {4, 6, 5};

// The default button of every role (and the key configuration's pending choices): the player's
// own pad buttons for attack, jump and special, the fixed ones for the rest.
void SetDefaultButtons();
// The same with the game's own pad buttons, whatever the player chose.
void SetFactoryButtons();
// What SetDefaultButtons restores from now on (a button outside 4..15 keeps the game's own).
void SetPlayerPadButtons(const PadButtons& pad);
PadButtons PlayerPadButtons();
// Hold count of pad input `index`; -1 and a diagnostic line for an index above 15.
int CheckStatePad(unsigned index);

// A fresh press: the button went down in this very frame.
inline bool ButtonPressed(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) == 1;
}
// Down in this frame, freshly or not.
inline bool ButtonHeld(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) > 0;
}
