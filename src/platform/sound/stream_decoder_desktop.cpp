// The desktop's stream decoder: a thread that tops up every music stream every few milliseconds,
// so the device's callback never waits for a decode.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/sound/stream_decoder.h"

namespace {

constexpr auto DECODER_PERIOD = std::chrono::milliseconds(5);
std::condition_variable decoder_wake;
std::thread decoder_thread;
bool decoder_quit = false;  // under decoder_mutex

void DecoderLoop() {
    std::unique_lock<std::mutex> lock(decoder_mutex);
    while (!decoder_quit) {
        DecodeAhead();
        decoder_wake.wait_for(lock, DECODER_PERIOD);
    }
}

}  // namespace

void StreamDecoderStart() {
    decoder_quit = false;
    decoder_thread = std::thread(DecoderLoop);
}

void StreamDecoderStop() {
    {
        std::lock_guard<std::mutex> lock(decoder_mutex);
        decoder_quit = true;
    }
    decoder_wake.notify_one();
    decoder_thread.join();
}

void StreamDecoderFrame() {}
