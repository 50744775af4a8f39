// What keeps the music streams decoded ahead of the audio device: a thread of its own on the
// desktop (stream_decoder_desktop.cpp), the game thread once per frame in a browser page
// (stream_decoder_browser.cpp). Only the sound's sources include this.
#pragma once

#include <mutex>

// Held while a stream is filled (DecoderLock and DecoderUnlock take it too).
extern std::mutex decoder_mutex;
// One pass of the decoder over the streams (decoder lock held); audio_device.cpp.
void DecodeAhead();

// Around the device's life (KitAudioStart, KitAudioStop), and once per frame while it plays.
void StreamDecoderStart();
void StreamDecoderStop();
void StreamDecoderFrame();
