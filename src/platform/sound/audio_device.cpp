// The one SDL audio device and the silent mode: without a device the game thread advances the
// mixer by exactly one frame's worth of samples per presented frame, so sounds end on the same
// frame every run. The stream decoder keeps the music streams ahead of the device: a thread on
// the desktop (stream_decoder_desktop.cpp); in a browser page, which has no threads, the game
// thread once per frame (stream_decoder_browser.cpp), and the page calls the mixer between frames.
#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/kit_harness.h"
#include "platform/kit_internal.h"
#include "platform/sound/sound_internal.h"
#include "platform/sound/stream_decoder.h"

namespace {

constexpr int GAME_FPS = 60;
constexpr int DECODER_STEP_FRAMES = 4096;  // decoded per stream per pass, so the lock is let go often

SDL_AudioDeviceID device = 0;
bool audio_subsystem = false;
int64_t silent_frame = 0;  // frames advanced without a device
int16_t silent_out[MIX_BLOCK * 2];

void AudioCallback(void*, Uint8* stream, int len) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    int frames = len / 4;
    while (frames > 0) {
        const int block = frames < MIX_BLOCK ? frames : MIX_BLOCK;
        MixVoices(out, block);
        out += block * 2;
        frames -= block;
    }
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audio_subsystem = true;
    SDL_AudioSpec want{};
    want.freq = MIXER_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = AudioCallback;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device != 0;
}

// Mixes `frames` frames on this thread (no device), block by block.
void MixHere(int16_t* out, int frames, bool keep) {
    while (frames > 0) {
        const int block = frames < MIX_BLOCK ? frames : MIX_BLOCK;
        FillPlayingStreams(block);
        AudioLock();
        MixVoices(keep ? out : silent_out, block);
        AudioUnlock();
        if (keep) out += block * 2;
        frames -= block;
    }
}

}  // namespace

std::mutex decoder_mutex;

void DecodeAhead() {
    for (Sound& s : sounds) {
        if (s.kind != SOUND_STREAM) continue;
        const StreamRing& ring = OggStreamRing(s.stream);
        const uint32_t buffered = ring.written.load() - ring.read.load();
        const int want = static_cast<int>(buffered) + DECODER_STEP_FRAMES;
        OggStreamFill(s.stream, want < STREAM_RING_FRAMES ? want : STREAM_RING_FRAMES);
    }
}

void AudioLock() {
    if (device != 0) SDL_LockAudioDevice(device);
}
void AudioUnlock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}
void DecoderLock() {
    decoder_mutex.lock();
}
void DecoderUnlock() {
    decoder_mutex.unlock();
}
int MixerRate() {
    return MIXER_RATE;
}

void FillPlayingStreams(int frames) {
    DecoderLock();
    for (Sound& s : sounds) {
        if (s.kind == SOUND_STREAM && s.playing) OggStreamFill(s.stream, frames);
    }
    DecoderUnlock();
}

void KitAudioStart(bool headless) {
    silent_frame = 0;
    if (headless || device != 0) return;
    if (!OpenDevice()) {
        std::fprintf(stderr, "No audio device (%s); running silent\n", SDL_GetError());
        if (audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audio_subsystem = false;
        return;
    }
    StreamDecoderStart();
    SDL_PauseAudioDevice(device, 0);
}

void KitAudioStop() {
    if (device != 0) {
        SDL_PauseAudioDevice(device, 1);
        StreamDecoderStop();
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (audio_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem = false;
    DeleteAllSounds();
}

void KitAudioAdvanceFrame() {
    if (device != 0) {
        StreamDecoderFrame();
        return;
    }
    // rate / 60 frames, spread exactly over the second when the rate is not a multiple of 60.
    const int64_t from = silent_frame * MIXER_RATE / GAME_FPS;
    ++silent_frame;
    const int64_t to = silent_frame * MIXER_RATE / GAME_FPS;
    if (!KitDrawEnabled()) {
        AudioLock();
        AdvanceVoicesSilently(static_cast<int>(to - from));
        AudioUnlock();
        return;
    }
    MixHere(nullptr, static_cast<int>(to - from), false);
}

void KitMixAudio(int16_t* out, int frames) {
    MixHere(out, frames, true);
}

int KitPlayingVoices() {
    AudioLock();
    const int count = CountPlayingVoices();
    AudioUnlock();
    return count;
}

int KitAudioRate() {
    return MIXER_RATE;
}
