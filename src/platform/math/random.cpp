// The one random generator of the game: xoshiro-style 64-bit state, seedable for replays.
#include <cstdint>

#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

uint64_t rand_state = 0x9E3779B97F4A7C15ull;

uint64_t Next() {
    // splitmix64: tiny state, good distribution, trivially reproducible.
    uint64_t z = (rand_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void KitSeedRandom(uint64_t seed) {
    rand_state = seed;
}
uint64_t KitRandomState() {
    return rand_state;
}

int RandInt(int max) {
    if (max <= 0) return 0;
    const uint64_t range = static_cast<uint64_t>(max) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(r % range);
}
