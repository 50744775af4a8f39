#include "world/world.h"

#include <cstring>

#include "platform/kit_harness.h"

World world;

void WorldReset() {
    std::memset(static_cast<void*>(&world), 0, sizeof world);
}

namespace {

uint64_t HashOf(const World& state) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const unsigned char* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    };
    mix(reinterpret_cast<const unsigned char*>(&state), sizeof state);
    const uint64_t rand_state = KitRandomState();
    mix(reinterpret_cast<const unsigned char*>(&rand_state), sizeof rand_state);
    return hash;
}

}  // namespace

uint64_t WorldHash() {
    return HashOf(world);
}

uint64_t WorldPlayHash() {
    static World play;  // a copy too large for the stack
    play = world;
    std::memset(static_cast<void*>(&play.screens), 0, sizeof play.screens);
    play.audio.music_handle = 0;
    return HashOf(play);
}
