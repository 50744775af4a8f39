// What the parts of the sound kit share: decoded clips, the streaming ring, the handle table
// and the locks between the game thread, the audio callback and the decoder thread.
//
// Locking: a Sound's kind, clip and stream change only with both the decoder lock and the audio
// lock held; a voice's play state (playing, position, looping) only with the audio lock held.
// The audio callback runs with the audio lock held and never allocates.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int MIXER_RATE = 44100;          // the device is opened at this rate; SDL converts if it must
constexpr int MIX_BLOCK = 1024;            // frames mixed in one pass
constexpr int SOUND_MAX = 512;             // loaded sounds at once
constexpr int STREAM_RING_FRAMES = 32768;  // about 0.74 s of decoded music kept ahead
static_assert((STREAM_RING_FRAMES & (STREAM_RING_FRAMES - 1)) == 0, "ring indices wrap by masking");
constexpr int STREAM_PREROLL_FRAMES = 8192;  // decoded at load and at a restart, before the first mix
// What a sound file may declare. Rates outside these are damaged headers, not sound: a very low
// rate would be resampled into a flood of frames at load (44,100 per second of a 1 Hz file), a very
// high one would make every stream fill decode thousands of frames per frame heard. A WAV clip is
// decoded whole at load, so its length is bounded too (a stream's is not: it is decoded as played).
constexpr int SOUND_MIN_RATE = 4000;
constexpr int SOUND_MAX_RATE = 384000;
constexpr int SOUND_MAX_CLIP_SECONDS = 600;

// Source sound as read from a file: interleaved 16-bit frames at the file's own rate.
struct PcmClip {
    std::vector<int16_t> samples;
    int channels = 0;
    int rate = 0;
};

// Decoded stereo frames at the mixer rate, written by one thread and read by the mixer.
// Counters count frames since the last rewind and wrap by masking.
struct StreamRing {
    std::unique_ptr<int16_t[]> samples;  // STREAM_RING_FRAMES stereo frames
    std::atomic<uint32_t> written{0};
    std::atomic<uint32_t> read{0};
    std::atomic<bool> finished{false};  // nothing more will be written (a play-once stream ended)
};

struct OggStream;  // sound_stream_ogg.cpp

enum : int { SOUND_FREE = 0, SOUND_CLIP = 1, SOUND_STREAM = 2 };

struct Sound {
    int kind = SOUND_FREE;
    std::vector<int16_t> clip;  // SOUND_CLIP: stereo frames at the mixer rate
    int64_t clip_frames = 0;
    OggStream* stream = nullptr;  // SOUND_STREAM
    int64_t position = 0;         // SOUND_CLIP: next frame to mix
    int64_t loop_start = 0;       // SOUND_CLIP: frame where a loop restarts
    int32_t gain = 65536;         // 16.16 fixed point
    bool playing = false;
    bool looping = false;
};

extern Sound sounds[SOUND_MAX];  // handle h is sounds[h - 1]
// The player's volumes (16.16, audio lock held): streams are the music, clips the sound effects.
extern int32_t music_gain;
extern int32_t effects_gain;

// sound_decode_wav.cpp
bool WavRecognise(const uint8_t* data, size_t size);
// False with the reason in *why when the file is damaged or breaks the limits above.
bool WavDecode(const uint8_t* data, size_t size, PcmClip* out, const char** why);

// sound_stream_ogg.cpp (every call but OggRecognise with the decoder lock held)
bool OggRecognise(const uint8_t* data, size_t size);
// Opens the track in the regular file `fd` (of `size` bytes), which the stream then owns and
// reads as it decodes; nullptr on failure (the file closed), with the reason in *why.
OggStream* OggStreamOpen(int fd, size_t size, int mixer_rate, const char** why);
void OggStreamClose(OggStream* stream);
StreamRing& OggStreamRing(OggStream* stream);
// What happens when the decoder reaches the end of the track.
enum : int { STREAM_END_WAIT = 0, STREAM_END_STOP = 1, STREAM_END_LOOP = 2 };
void OggStreamSetEndRule(OggStream* stream, int rule);
void OggStreamSetLoopStart(OggStream* stream, int milliseconds);
// Back to the first frame with an empty ring; also takes the audio lock while it empties the ring.
void OggStreamRewind(OggStream* stream);
// True when a play from the start needs a rewind (something was consumed or decoding ended).
bool OggStreamMoved(OggStream* stream);
// Decodes until `frames` frames are buffered, the ring is full or the track has ended.
void OggStreamFill(OggStream* stream, int frames);

// mixer.cpp (audio lock held)
void MixVoices(int16_t* out, int frames);  // frames <= MIX_BLOCK
int CountPlayingVoices();
// Long simulations that draw nothing hear nothing either: voices advance without being mixed.
void AdvanceVoicesSilently(int frames);

// audio_device.cpp
void AudioLock();
void AudioUnlock();
void DecoderLock();
void DecoderUnlock();
int MixerRate();
// No device: decode the playing streams far enough ahead to mix `frames` on this thread.
void FillPlayingStreams(int frames);
void DeleteAllSounds();  // sound.cpp
