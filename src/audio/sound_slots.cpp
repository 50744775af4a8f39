// The forty sound-effect slots and the per-frame sound player.
#include <cstdio>

#include "audio/audio.h"
#include "platform/kit.h"
#include "world/sound_table.h"

int sound_handles[kSoundRequestCount];

void LoadSounds() {
    for (int k = 0; k < kSoundSlotCount; ++k) {
        char path[96];
        std::snprintf(path, sizeof path, "%s%s", kSoundFolder, kSoundRows[k].file);
        sound_handles[k] = SndLoad(path, SND_BUFFERS, SND_UNUSED);
    }
    // Volumes only after every slot is loaded.
    for (int k = 0; k < kSoundSlotCount; ++k) {
        if (kSoundRows[k].volume != kSoundFullVolume) SndSetVolume(kSoundRows[k].volume, sound_handles[k]);
    }
}

void PlayRequestedSounds() {
    // A request always restarts its slot; the flag makes two requests in one frame start it once.
    for (int k = 0; k < kSoundRequestCount; ++k) {
        if (sound_requests[k] != 1) continue;
        if (SndIsPlaying(sound_handles[k])) SndStop(sound_handles[k]);
        SndPlay(sound_handles[k], PLAY_ONCE, PLAY_FROM_START);
    }
}
