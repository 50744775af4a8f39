// Placeholder until the mixer lands: nothing loads, nothing plays.
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

int SndLoad(const char*, int, int) {
    return -1;
}
void SndPlay(int, int, int) {}
void SndStop(int) {}
void SndDelete(int) {}
int SndIsPlaying(int) {
    return 0;
}
void SndSetVolume(int, int) {}
void SndSetLoopStart(int, int) {}
// Stereo samples are interleaved, two per frame, so 100 frames clear 200 values; the buffer must
// hold that many.
void KitMixAudio(int16_t* out, int frames) {
    for (int i = 0; i < frames * 2; ++i) out[i] = 0;
}
int KitPlayingVoices() {
    return 0;
}
// A plausible rate is still reported, although the mixed output is pure silence.
int KitAudioRate() {
    return 44100;
}
void KitAudioStart(bool) {}
void KitAudioStop() {}
void KitAudioAdvanceFrame() {}
