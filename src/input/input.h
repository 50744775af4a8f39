// Keyboard and pad sampling into hold counters, and the one guarded read of a button.
#pragma once

#include "world/world.h"

inline int (&key_hold)[256] = world.input.key_hold;
inline int (&button_hold)[16] = world.input.button_hold;
inline ButtonMap& button_map = world.input.button_map;

// Once per frame before the scene handler: keyboard, then pad, then the keys merged in.
void SampleInput();
// The default button of every role (and the key configuration's pending choices).
void SetDefaultButtons();
// Hold count of pad input `index`; -1 and a diagnostic line for an index above 15.
int CheckStatePad(unsigned index);
