// Reduced flashes, for photosensitive players: the full-screen white-outs and the bright flashes
// brighten the screen by at most a third of its range all together, and at most three of them
// begin in any second (a later one is not drawn at all). Drawing only: the effects themselves,
// their random draws and their ages are untouched.
#include <algorithm>
#include <iterator>

#include "effects/effects.h"
#include "effects/effects_internal.h"

DrawSettings draw_settings;

namespace {

constexpr int kReducedLevel = 85;  // a third of 255
constexpr int kWindowFrames = 60;  // one second
constexpr int kOnsetsPerWindow = 3;
constexpr int kPoolSize = static_cast<int>(std::size(EffectsState{}.effects));

// What the limiter knew of each slot at the last drawn frame.
struct SeenSlot {
    int kind = -1;  // -1: no flash live there
    int age = 0;
    bool shown = false;
};

SeenSlot seen[kPoolSize];
long long drawn_frames = 0;
long long onsets[kOnsetsPerWindow] = {-kWindowFrames, -kWindowFrames, -kWindowFrames};
int flash_share = kReducedLevel;  // the level each flash shown in this frame may reach

bool IsFlash(int kind) {
    return kind == EFFECT_WHITE_OUT || kind == EFFECT_FLASH_SLASH || kind == EFFECT_LIGHT;
}

}  // namespace

void FlashLimitFrame() {
    if (draw_settings.reduced_flashes == 0) return;
    ++drawn_frames;
    bool fresh[kPoolSize] = {};
    bool began = false;
    for (int i = 0; i < kPoolSize; ++i) {
        const Effect& e = effects[i];
        SeenSlot& s = seen[i];
        if (e.active != 1 || !IsFlash(e.kind)) {
            s.kind = -1;
            continue;
        }
        // A slot taken by another effect since the last frame: a flash that begins now.
        if (s.kind != e.kind || e.age < s.age) fresh[i] = began = true;
        s.kind = e.kind;
        s.age = e.age;
    }
    // The flashes that begin in one frame count as one; the oldest of the last three onsets
    // must be a second old for another.
    long long* oldest = std::min_element(std::begin(onsets), std::end(onsets));
    const bool may_begin = began && drawn_frames - *oldest >= kWindowFrames;
    if (may_begin) *oldest = drawn_frames;
    int shown = 0;
    for (int i = 0; i < kPoolSize; ++i) {
        if (seen[i].kind < 0) continue;
        if (fresh[i]) seen[i].shown = may_begin;
        if (seen[i].shown) ++shown;
    }
    flash_share = kReducedLevel / std::max(1, shown);
}

int FlashDrawLevel(const Effect& e, int slot) {
    if (draw_settings.reduced_flashes == 0) return e.blend_level;
    if (e.kind == EFFECT_PILLAR) return std::min(e.blend_level, kReducedLevel);
    if (!IsFlash(e.kind)) return e.blend_level;
    if (!seen[slot].shown) return 0;
    return std::min(e.blend_level, flash_share);
}
