// The mixer: adds every playing voice into one stereo block, each scaled by its gain, and
// advances the voices. Runs in the audio callback (or on the game thread without a device)
// with the audio lock held; it touches only memory that exists already.
#include <algorithm>

#include "platform/sound/sound_internal.h"

namespace {

int32_t mix_accumulator[MIX_BLOCK * 2];

void AddFrames(const int16_t* frames, int count, int32_t gain, int32_t* acc) {
    for (int i = 0; i < count * 2; ++i) acc[i] += (frames[i] * gain) >> 16;
}

// The voice's own gain scaled by the player's volume of its kind.
int32_t Scaled(int32_t gain, int32_t player_gain) {
    return static_cast<int32_t>((static_cast<int64_t>(gain) * player_gain) >> 16);
}

void MixClip(Sound& voice, int frames) {
    const int32_t gain = Scaled(voice.gain, effects_gain);
    int done = 0;
    while (done < frames) {
        const int64_t left = voice.clip_frames - voice.position;
        const int count = static_cast<int>(std::min<int64_t>(left, frames - done));
        AddFrames(voice.clip.data() + voice.position * 2, count, gain, mix_accumulator + done * 2);
        voice.position += count;
        done += count;
        if (voice.position < voice.clip_frames) continue;
        if (!voice.looping || voice.clip_frames == 0) {
            voice.playing = false;
            return;
        }
        voice.position = voice.loop_start < voice.clip_frames ? voice.loop_start : 0;
    }
}

void MixStream(Sound& voice, int frames) {
    StreamRing& ring = OggStreamRing(voice.stream);
    // Read the end mark before the count, so a finished stream's last frames are all seen.
    const bool finished = ring.finished.load(std::memory_order_acquire);
    const uint32_t read = ring.read.load(std::memory_order_relaxed);
    const uint32_t available = ring.written.load(std::memory_order_acquire) - read;
    const int count = static_cast<int>(std::min<uint32_t>(available, static_cast<uint32_t>(frames)));
    const int32_t gain = Scaled(voice.gain, music_gain);
    for (int i = 0; i < count; ++i) {
        const uint32_t slot = (read + i) & (STREAM_RING_FRAMES - 1);
        mix_accumulator[i * 2] += (ring.samples[slot * 2] * gain) >> 16;
        mix_accumulator[i * 2 + 1] += (ring.samples[slot * 2 + 1] * gain) >> 16;
    }
    ring.read.store(read + count, std::memory_order_release);
    if (finished && static_cast<uint32_t>(count) == available) voice.playing = false;
}

}  // namespace

void MixVoices(int16_t* out, int frames) {
    std::fill(mix_accumulator, mix_accumulator + frames * 2, 0);
    for (Sound& voice : sounds) {
        if (!voice.playing) continue;
        if (voice.kind == SOUND_CLIP) MixClip(voice, frames);
        if (voice.kind == SOUND_STREAM) MixStream(voice, frames);
    }
    for (int i = 0; i < frames * 2; ++i) {
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(mix_accumulator[i], -32768, 32767));
    }
}

// Clips move on by `frames` exactly as MixClip moves them, so they end and loop on the same frame
// as in a mixed run. Streams are not decoded: music loops for ever, so it is simply left playing.
void AdvanceVoicesSilently(int frames) {
    for (Sound& voice : sounds) {
        if (!voice.playing || voice.kind != SOUND_CLIP) continue;
        int64_t left = frames;
        while (left > 0) {
            const int64_t step = std::min<int64_t>(left, voice.clip_frames - voice.position);
            voice.position += step;
            left -= step;
            if (voice.position < voice.clip_frames) break;
            if (!voice.looping || voice.clip_frames == 0) {
                voice.playing = false;
                break;
            }
            voice.position = voice.loop_start < voice.clip_frames ? voice.loop_start : 0;
        }
    }
}

int CountPlayingVoices() {
    int count = 0;
    for (const Sound& voice : sounds) count += voice.playing ? 1 : 0;
    return count;
}
