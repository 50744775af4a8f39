// What the heroine's files share among themselves: button reads and sound requests.
#pragma once

#include "audio/audio.h"
#include "input/input.h"

// A fresh press: the button went down in this very frame.
inline bool ButtonPressed(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) == 1;
}
inline bool ButtonHeld(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) > 0;
}
