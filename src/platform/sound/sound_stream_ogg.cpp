// Ogg Vorbis music, decoded a little ahead of playback: the compressed file is read from the disk
// as it is decoded (only its page headers are looked over when it opens) into a ring of
// mixer-rate frames, so loading a long track costs only a short pre-roll, however large the file,
// and a section start never waits for a whole track to be read or decoded.
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_save.h"
#include "platform/sound/ogg_pages.h"
#include "platform/sound/resample.h"
#include "platform/sound/sound_internal.h"

struct OggStream {
    int fd = -1;  // the open track, read where the decoder asks
    size_t size = 0;
    size_t cursor = 0;
    OggVorbis_File file{};
    int channels = 0;
    int rate = 0;
    int mixer_rate = 0;
    Resampler resampler;
    StreamRing ring;
    std::unique_ptr<int16_t[]> scratch;  // resampled frames before they go into the ring
    std::atomic<int> end_rule{STREAM_END_WAIT};
    int64_t loop_start = 0;  // source frames
    int64_t since_wrap = 0;  // source frames decoded since the start or the last wrap
    bool at_end = false;     // the decoder is waiting at the end of the track
    bool broken = false;     // a packet failed to decode
    // A short track is decoded whole once, at its opening, and played from here: looping it then
    // never restarts the decoder (a loop of a few milliseconds would restart it every few samples).
    std::vector<int16_t> whole;  // source frames, interleaved
    int64_t whole_frames = 0;
    int64_t whole_cursor = 0;  // the next source frame to play
};

namespace {

constexpr int DECODE_CHUNK_FRAMES = 1024;

size_t PageRead(void* source, size_t offset, uint8_t* buffer, size_t count) {
    return FileReadAt(*static_cast<int*>(source), offset, buffer, count);
}

size_t FileRead(void* ptr, size_t size, size_t count, void* source) {
    OggStream& s = *static_cast<OggStream*>(source);
    if (size == 0) return 0;
    const size_t items = std::min(count, (s.size - s.cursor) / size);
    const size_t got = FileReadAt(s.fd, s.cursor, static_cast<uint8_t*>(ptr), items * size);
    s.cursor += got;
    return got / size;
}

int FileSeek(void* source, ogg_int64_t offset, int whence) {
    OggStream& s = *static_cast<OggStream*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s.cursor);
    if (whence == SEEK_END) base = static_cast<ogg_int64_t>(s.size);
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(s.size)) return -1;
    s.cursor = static_cast<size_t>(target);
    return 0;
}

long FileTell(void* source) {
    return static_cast<long>(static_cast<OggStream*>(source)->cursor);
}

constexpr ov_callbacks file_callbacks = {FileRead, FileSeek, nullptr, FileTell};

uint32_t Buffered(const StreamRing& ring) {
    return ring.written.load(std::memory_order_relaxed) - ring.read.load(std::memory_order_acquire);
}

void PushFrames(StreamRing& ring, const int16_t* frames, int64_t count) {
    uint32_t at = ring.written.load(std::memory_order_relaxed);
    for (int64_t i = 0; i < count; ++i, ++at) {
        const uint32_t slot = at & (STREAM_RING_FRAMES - 1);
        ring.samples[slot * 2] = frames[i * 2];
        ring.samples[slot * 2 + 1] = frames[i * 2 + 1];
    }
    ring.written.store(at, std::memory_order_release);
}

void Finish(OggStream& s) {
    PushFrames(s.ring, s.scratch.get(), ResamplerFlush(s.resampler, s.scratch.get()));
    s.ring.finished.store(true, std::memory_order_release);
}

// At the end of the track: wait for the play mode, stop, or go on from the loop start.
// Returns false when nothing more can be decoded now.
bool HandleEnd(OggStream& s) {
    s.at_end = true;
    const int rule = s.end_rule.load(std::memory_order_relaxed);
    if (rule == STREAM_END_WAIT) return false;
    if (rule == STREAM_END_STOP || s.since_wrap == 0) {
        Finish(s);  // a loop over nothing would spin forever
        return false;
    }
    const int64_t total = ov_pcm_total(&s.file, -1);
    const int64_t target = s.loop_start < total ? s.loop_start : 0;
    if (ov_pcm_seek(&s.file, target) != 0) {
        Finish(s);
        return false;
    }
    s.at_end = false;
    s.since_wrap = 0;
    return true;
}

// Decodes a track of at most a second (1.5 MB at the highest rate) whole into s.whole; false (and nothing
// kept) when it cannot, and the track is then decoded as it plays, as a long one is.
bool DecodeWhole(OggStream& s) {
    const ogg_int64_t total = ov_pcm_total(&s.file, -1);
    if (total <= 0 || total > s.rate) return false;
    std::vector<int16_t> whole(static_cast<size_t>(total) * s.channels);
    int64_t frames = 0;
    while (frames < total) {
        int section = 0;
        const int want = static_cast<int>(std::min<int64_t>(DECODE_CHUNK_FRAMES, total - frames));
        const long got = ov_read(&s.file, reinterpret_cast<char*>(whole.data() + frames * s.channels),
                                 want * s.channels * 2, 0, 2, 1, &section);
        if (got == OV_HOLE) continue;
        const vorbis_info* info = got > 0 ? ov_info(&s.file, section) : nullptr;
        if (info == nullptr || info->channels != s.channels || info->rate != s.rate) break;
        frames += got / (2 * s.channels);
    }
    if (ov_pcm_seek(&s.file, 0) != 0) ov_raw_seek(&s.file, 0);
    if (frames == 0) return false;
    whole.resize(static_cast<size_t>(frames) * s.channels);
    s.whole = std::move(whole);
    s.whole_frames = frames;
    s.whole_cursor = 0;
    return true;
}

// OggStreamFill for a track decoded whole: the same frames as decoding it, from memory.
void FillFromWhole(OggStream& s, int frames) {
    while (static_cast<int>(Buffered(s.ring)) < frames) {
        if (s.whole_cursor == s.whole_frames) {
            s.at_end = true;
            const int rule = s.end_rule.load(std::memory_order_relaxed);
            if (rule == STREAM_END_WAIT) return;
            if (rule == STREAM_END_STOP) {
                Finish(s);
                return;
            }
            s.whole_cursor = s.loop_start < s.whole_frames ? s.loop_start : 0;
            s.at_end = false;
        }
        const int64_t room = STREAM_RING_FRAMES - static_cast<int64_t>(Buffered(s.ring)) - 4;
        const int64_t want = std::min<int64_t>(
            {DECODE_CHUNK_FRAMES, room * s.rate / s.mixer_rate - 2, s.whole_frames - s.whole_cursor});
        if (want < 1) return;
        PushFrames(s.ring, s.scratch.get(),
                   ResamplerFeed(s.resampler, s.whole.data() + s.whole_cursor * s.channels, s.channels, want,
                                 s.scratch.get()));
        s.whole_cursor += want;
    }
}

}  // namespace

bool OggRecognise(const uint8_t* data, size_t size) {
    return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

OggStream* OggStreamOpen(int fd, size_t size, int mixer_rate, const char** why) {
    *why = OggPagesRefusal(PageRead, &fd, size);
    if (*why != nullptr) {
        close(fd);
        return nullptr;
    }
    auto* s = new OggStream;
    s->fd = fd;
    s->size = size;
    if (ov_open_callbacks(s, &s->file, nullptr, 0, file_callbacks) != 0) {
        close(fd);
        delete s;
        *why = "not an Ogg Vorbis stream";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&s->file, -1);
    *why = info == nullptr                                              ? "no stream information"
           : info->channels < 1 || info->channels > 2                   ? "not 1 or 2 channels"
           : info->rate < SOUND_MIN_RATE || info->rate > SOUND_MAX_RATE ? "rate outside 4000 to 384000 Hz"
           : ov_seekable(&s->file) == 0                                 ? "not seekable"
                                                                        : nullptr;
    if (*why != nullptr) {
        ov_clear(&s->file);
        close(s->fd);
        delete s;
        return nullptr;
    }
    s->channels = info->channels;
    s->rate = static_cast<int>(info->rate);
    s->mixer_rate = mixer_rate;
    ResamplerReset(s->resampler, s->rate, mixer_rate);
    s->ring.samples = std::make_unique<int16_t[]>(STREAM_RING_FRAMES * 2);
    s->scratch = std::make_unique<int16_t[]>(STREAM_RING_FRAMES * 2);
    DecodeWhole(*s);
    OggStreamFill(s, STREAM_PREROLL_FRAMES);
    // A file whose first packets do not decode is not a usable track.
    if (Buffered(s->ring) == 0 && (s->broken || !s->at_end)) {
        OggStreamClose(s);
        *why = "its first packets do not decode";
        return nullptr;
    }
    return s;
}

void OggStreamClose(OggStream* stream) {
    if (stream == nullptr) return;
    ov_clear(&stream->file);
    close(stream->fd);
    delete stream;
}

StreamRing& OggStreamRing(OggStream* stream) {
    return stream->ring;
}

void OggStreamSetEndRule(OggStream* stream, int rule) {
    stream->end_rule.store(rule);
}

void OggStreamSetLoopStart(OggStream* stream, int milliseconds) {
    stream->loop_start = static_cast<int64_t>(milliseconds) * stream->rate / 1000;
}

bool OggStreamMoved(OggStream* stream) {
    return stream->ring.read.load() != 0 || stream->ring.finished.load();
}

void OggStreamRewind(OggStream* stream) {
    OggStream& s = *stream;
    if (ov_pcm_seek(&s.file, 0) != 0) ov_raw_seek(&s.file, 0);
    ResamplerReset(s.resampler, s.rate, s.mixer_rate);
    s.since_wrap = 0;
    s.at_end = false;
    s.whole_cursor = 0;
    AudioLock();
    s.ring.written.store(0);
    s.ring.read.store(0);
    s.ring.finished.store(false);
    AudioUnlock();
}

void OggStreamFill(OggStream* stream, int frames) {
    OggStream& s = *stream;
    if (s.ring.finished.load(std::memory_order_relaxed)) return;
    if (s.whole_frames > 0) {
        FillFromWhole(s, frames);
        return;
    }
    int16_t pcm[DECODE_CHUNK_FRAMES * 2];
    while (static_cast<int>(Buffered(s.ring)) < frames) {
        if (s.at_end && !HandleEnd(s)) return;
        // Decode no more than the free part of the ring can take once resampled.
        const int64_t room = STREAM_RING_FRAMES - static_cast<int64_t>(Buffered(s.ring)) - 4;
        int64_t want = std::min<int64_t>(DECODE_CHUNK_FRAMES, room * s.rate / s.mixer_rate - 2);
        if (want < 1) return;
        int section = 0;
        const long got = ov_read(&s.file, reinterpret_cast<char*>(pcm),
                                 static_cast<int>(want * s.channels * 2), 0, 2, 1, &section);
        if (got == OV_HOLE) continue;  // a gap in the data: carry on after it
        const vorbis_info* info = got > 0 ? ov_info(&s.file, section) : nullptr;
        if (got < 0) s.broken = true;
        if (info == nullptr || info->channels != s.channels || info->rate != s.rate) {
            // The end, a decoding error, or a chained part in another format: the track ends here.
            s.at_end = true;
            if (!HandleEnd(s)) return;
            continue;
        }
        const int64_t in_frames = got / (2 * s.channels);
        s.since_wrap += in_frames;
        PushFrames(s.ring, s.scratch.get(),
                   ResamplerFeed(s.resampler, pcm, s.channels, in_frames, s.scratch.get()));
    }
}
