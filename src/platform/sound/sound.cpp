// The game's sound operations: handles, loading by content, play/stop/loop and volume.
// A handle is one voice: playing it again restarts it. Handles -1 and 0 (and any handle that
// is not loaded) do nothing.
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/file_save.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/sound/resample.h"
#include "platform/sound/sound_internal.h"

Sound sounds[SOUND_MAX];
int32_t music_gain = 65536;
int32_t effects_gain = 65536;

namespace {

constexpr size_t SOUND_FILE_MAX = 256u << 20;  // refuse files no sound of ours comes near
// All decoded clips together (stereo 16-bit frames at the mixer rate: about 25 minutes). The
// game's own effects take a few megabytes; a clip beyond what is left is refused, the game playing
// on without it.
constexpr int64_t CLIP_BUDGET_BYTES = 256ll << 20;
int64_t clip_bytes = 0;  // held by the loaded clips (the game thread's alone)
// Volume 0..255 follows loudness as the ear hears it: a sound sounds half as loud for every 10 dB
// taken off, so the gain in decibels is 10 * log2(volume / 255). 255 is the file's own level, 128
// about -10 dB, the music's 100 about -13.5 dB, 64 about -20 dB, 32 about -30 dB; 0 is silence.
constexpr double DECIBELS_PER_HALVING = 10.0;

Sound* Lookup(int handle) {
    if (handle < 1 || handle > SOUND_MAX || sounds[handle - 1].kind == SOUND_FREE) return nullptr;
    return &sounds[handle - 1];
}

// Converts a decoded clip to stereo frames at the mixer rate.
bool ClipToMixer(const PcmClip& clip, Sound* sound) {
    Resampler rs;
    ResamplerReset(rs, clip.rate, MixerRate());
    const int64_t frames = static_cast<int64_t>(clip.samples.size()) / clip.channels;
    sound->clip.resize(static_cast<size_t>(ResamplerMaxOutput(rs, frames)) * 2);
    int64_t made = ResamplerFeed(rs, clip.samples.data(), clip.channels, frames, sound->clip.data());
    made += ResamplerFlush(rs, sound->clip.data() + made * 2);
    sound->clip.resize(static_cast<size_t>(made) * 2);
    sound->clip.shrink_to_fit();
    sound->clip_frames = made;
    return true;
}

// A share of a level (0 .. 1) as a 16.16 gain, on the loudness scale above.
int32_t GainOfShare(double share) {
    if (share <= 0.0) return 0;
    if (share >= 1.0) return 65536;
    const double db = DECIBELS_PER_HALVING * std::log2(share);
    return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, db / 20.0)));
}

int32_t GainOfVolume(int volume) {
    return GainOfShare(volume / 255.0);
}

int Refuse(const char* path, const char* why) {
    DiagnosticPrint("%s: sound refused: %s", path, why);
    return -1;
}

void ReleaseSound(Sound& sound) {
    clip_bytes -= static_cast<int64_t>(sound.clip.size() * sizeof(int16_t));
    DecoderLock();
    AudioLock();
    OggStream* stream = sound.stream;
    sound = Sound{};
    AudioUnlock();
    OggStreamClose(stream);
    DecoderUnlock();
}

// A loaded sound into its slot, under the locks; its handle.
int Install(int slot, Sound&& loaded) {
    DecoderLock();
    AudioLock();
    sounds[slot] = std::move(loaded);
    AudioUnlock();
    DecoderUnlock();
    return slot + 1;
}

}  // namespace

int SndLoad(const char* path, int /*buffers*/, int /*unused*/) {
    if (path == nullptr) return -1;
    int slot = 0;
    while (slot < SOUND_MAX && sounds[slot].kind != SOUND_FREE) ++slot;
    if (slot == SOUND_MAX) return -1;
    // Only a regular file, opened without blocking: a named pipe in a sound's place is refused.
    size_t size = 0;
    std::string why_not_read;
    FileReadFailure failure = FILE_READ_OK;
    const int fd = FileOpenRegular(KitDataPath(path), SOUND_FILE_MAX, &size, &failure, &why_not_read);
    if (failure == FILE_READ_MISSING) return Refuse(path, "cannot be read (missing)");
    if (fd < 0) return Refuse(path, why_not_read.c_str());
    uint8_t head[12] = {};
    const size_t head_size = FileReadAt(fd, 0, head, sizeof head);

    // Filled outside the table, then moved in under the locks.
    Sound loaded;
    const char* why = nullptr;
    if (OggRecognise(head, head_size)) {
        // A track is read as it plays, never whole.
        DecoderLock();
        loaded.stream = OggStreamOpen(fd, size, MixerRate(), &why);
        DecoderUnlock();
        if (loaded.stream == nullptr) return Refuse(path, why);
        loaded.kind = SOUND_STREAM;
        return Install(slot, std::move(loaded));
    }
    // A clip is decoded whole.
    std::vector<uint8_t> bytes(size);
    bytes.resize(FileReadAt(fd, 0, bytes.data(), size));
    close(fd);
    if (WavRecognise(bytes.data(), bytes.size())) {
        PcmClip clip;
        if (!WavDecode(bytes.data(), bytes.size(), &clip, &why)) return Refuse(path, why);
        bytes = {};
        // Its size at the mixer rate, before it is made.
        const int64_t frames = static_cast<int64_t>(clip.samples.size()) / clip.channels;
        const int64_t needed =
            (frames * MixerRate() / clip.rate + 2) * 2 * static_cast<int64_t>(sizeof(int16_t));
        if (clip_bytes + needed > CLIP_BUDGET_BYTES) {
            char why_budget[128];
            std::snprintf(why_budget, sizeof why_budget,
                          "its %lld MiB decoded would take the sound clips past their budget of %lld MiB",
                          static_cast<long long>(needed >> 20),
                          static_cast<long long>(CLIP_BUDGET_BYTES >> 20));
            return Refuse(path, why_budget);
        }
        ClipToMixer(clip, &loaded);
        clip_bytes += static_cast<int64_t>(loaded.clip.size() * sizeof(int16_t));
        loaded.kind = SOUND_CLIP;
        return Install(slot, std::move(loaded));
    }
    return Refuse(path, "neither WAV nor Ogg Vorbis");
}

void SndPlay(int handle, int mode, int from_start) {
    Sound* sound = Lookup(handle);
    if (sound == nullptr) return;
    const bool loop = mode == PLAY_LOOP;
    if (sound->kind == SOUND_STREAM) {
        DecoderLock();
        OggStream* stream = sound->stream;
        const bool ended = OggStreamRing(stream).finished.load() &&
                           OggStreamRing(stream).written.load() == OggStreamRing(stream).read.load();
        if ((from_start != 0 || ended) && OggStreamMoved(stream)) OggStreamRewind(stream);
        OggStreamSetEndRule(stream, loop ? STREAM_END_LOOP : STREAM_END_STOP);
        OggStreamFill(stream, STREAM_PREROLL_FRAMES);
        AudioLock();
        sound->looping = loop;
        sound->playing = true;
        AudioUnlock();
        DecoderUnlock();
        return;
    }
    AudioLock();
    if (from_start != 0 || sound->position >= sound->clip_frames) sound->position = 0;
    sound->looping = loop;
    sound->playing = sound->clip_frames > 0;
    AudioUnlock();
}

void SndStop(int handle) {
    Sound* sound = Lookup(handle);
    if (sound == nullptr) return;
    AudioLock();
    sound->playing = false;
    AudioUnlock();
}

void SndDelete(int handle) {
    Sound* sound = Lookup(handle);
    if (sound != nullptr) ReleaseSound(*sound);
}

int SndIsPlaying(int handle) {
    Sound* sound = Lookup(handle);
    if (sound == nullptr) return 0;
    AudioLock();
    const bool playing = sound->playing;
    AudioUnlock();
    return playing ? 1 : 0;
}

void SndSetVolume(int volume, int handle) {
    Sound* sound = Lookup(handle);
    if (sound == nullptr) return;
    const int32_t gain = GainOfVolume(volume);
    AudioLock();
    sound->gain = gain;
    AudioUnlock();
}

// The player's volumes scale the game's own as the game's volumes scale a file: 50 % sounds half
// as loud (-10 dB).
void KitSetVolumes(int music_percent, int effects_percent) {
    const int32_t music = GainOfShare(music_percent / 100.0);
    const int32_t effects = GainOfShare(effects_percent / 100.0);
    AudioLock();
    music_gain = music;
    effects_gain = effects;
    AudioUnlock();
}

void SndSetLoopStart(int milliseconds, int handle) {
    Sound* sound = Lookup(handle);
    if (sound == nullptr) return;
    if (milliseconds < 0) milliseconds = 0;
    if (sound->kind == SOUND_STREAM) {
        DecoderLock();
        OggStreamSetLoopStart(sound->stream, milliseconds);
        DecoderUnlock();
        return;
    }
    AudioLock();
    sound->loop_start = static_cast<int64_t>(milliseconds) * MixerRate() / 1000;
    AudioUnlock();
}

void DeleteAllSounds() {
    for (Sound& sound : sounds) {
        if (sound.kind != SOUND_FREE) ReleaseSound(sound);
    }
}
