/*
 * Holds the one world object and reduces its bytes to a 64-bit hash. Both hashes walk the object
 * in address order and then add the random generator's state, so they agree whenever the menus'
 * record and the music handle are already zero. Padding between members is hashed too, which is
 * why the reset has to clear raw bytes.
 */
#include "world/world.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/kit_harness.h"

World world;

void WorldReset() {
    std::memset(static_cast<void*>(&world), 0, sizeof world);
}

namespace {

constexpr uint64_t kFnvStart = 1469598103934665603ull;

// The running value carries over between calls, so a range hashed in pieces gives the same result
// as in one go.
void Mix(uint64_t& hash, const unsigned char* bytes, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// The world's bytes from `from` to `to`, or as many zero bytes when `zero`.
void MixRange(uint64_t& hash, size_t from, size_t to, bool zero) {
    static constexpr unsigned char kZeros[256] = {};
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&world);
    for (size_t at = from; at < to;) {
        // Zeros go in pieces no longer than kZeros: 600 bytes take steps of 256, 256 and 88.
        const size_t n = zero ? std::min<size_t>(to - at, sizeof kZeros) : to - at;
        Mix(hash, zero ? kZeros : bytes + at, n);
        at += n;
    }
}

void MixRandomState(uint64_t& hash) {
    const uint64_t rand_state = KitRandomState();
    Mix(hash, reinterpret_cast<const unsigned char*>(&rand_state), sizeof rand_state);
}

size_t OffsetOf(const void* field) {
    return static_cast<size_t>(reinterpret_cast<const unsigned char*>(field) -
                               reinterpret_cast<const unsigned char*>(&world));
}

}  // namespace

uint64_t WorldHash() {
    uint64_t hash = kFnvStart;
    MixRange(hash, 0, sizeof world, false);
    MixRandomState(hash);
    return hash;
}

// As if the menus' record and the music handle were zero, without a copy of the world.
uint64_t WorldPlayHash() {
    const size_t music = OffsetOf(&world.audio.music_handle);
    const size_t screens = OffsetOf(&world.screens);
    // The ranges below must follow each other; with screens first, the third would start past its
    // end and hash nothing.
    static_assert(offsetof(World, audio) < offsetof(World, screens));
    uint64_t hash = kFnvStart;
    MixRange(hash, 0, music, false);
    MixRange(hash, music, music + sizeof world.audio.music_handle, true);
    MixRange(hash, music + sizeof world.audio.music_handle, screens, false);
    MixRange(hash, screens, screens + sizeof world.screens, true);
    MixRange(hash, screens + sizeof world.screens, sizeof world, false);
    MixRandomState(hash);
    return hash;
}
