// Sound requests of the frame and the music sequencer's state.
#pragma once

constexpr int kSoundRequestCount = 100;

struct AudioState {
    int sound_requests[kSoundRequestCount];  // 1 = start that slot this frame; cleared every frame
    int music_state;
    int music_handle;  // the one music track loaded, -1/0 when none
};
