// Silent until the sound slots and the sequencer land.
#include "audio/audio.h"

void LoadSounds() {}
void PlayRequestedSounds() {}
void MusicStep() {}
void LoadMusicTrack(const char*, int) {}
