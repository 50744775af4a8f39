// A browser page's stream decoder: the page has no threads, so the game thread tops up every
// music stream once per frame.
#include <mutex>

#include "platform/sound/sound_internal.h"
#include "platform/sound/stream_decoder.h"

void StreamDecoderStart() {}

void StreamDecoderStop() {}

void StreamDecoderFrame() {
    DecoderLock();
    DecodeAhead();
    DecoderUnlock();
}
