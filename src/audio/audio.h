// Sound-effect requests and the music sequencer.
#pragma once

#include "audio/sound_names.h"
#include "world/world.h"

enum : int {
    MUSIC_IDLE = 0,
    MUSIC_TITLE_READY = 1,
    MUSIC_PLAYING = 2,
    MUSIC_STAGE_READY = 3,
    MUSIC_LAST_SECTION = 4,
    MUSIC_BOSS_READY = 5,
};

// The sound handle of every slot, loaded once at start-up.
extern int sound_handles[kSoundRequestCount];

inline int (&sound_requests)[kSoundRequestCount] = world.audio.sound_requests;
inline int& music_state = world.audio.music_state;
inline int& music_handle = world.audio.music_handle;

// Asks for a sound in this frame: the sound player starts it once, however often it is asked for.
inline void RequestSound(SoundName sound) {
    sound_requests[sound] = 1;
}

void LoadSounds();           // scene 0
void PlayRequestedSounds();  // frame step 6
void MusicStep();            // frame step 8
void LoadMusicTrack(const char* name, int number);
