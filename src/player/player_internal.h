// What the heroine's files share among themselves: button reads and sound slots.
#pragma once

#include "audio/audio.h"
#include "input/input.h"

// Sound slots the heroine requests.
enum : int {
    SOUND_JUMP = 3,
    SOUND_DASH = 4,
    SOUND_SLASH = 5,
    SOUND_SLASH_HEAVY = 6,
    SOUND_DEATH = 6,  // her death cry shares the heavy slash's slot
    SOUND_SLASH_FINISH = 7,
    SOUND_HURT = 10,
    SOUND_HEAL = 37,
};

// A fresh press: the button went down in this very frame.
inline bool ButtonPressed(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) == 1;
}
inline bool ButtonHeld(int button) {
    return CheckStatePad(static_cast<unsigned>(button)) > 0;
}
inline void RequestSound(int slot) {
    sound_requests[slot] = 1;
}
