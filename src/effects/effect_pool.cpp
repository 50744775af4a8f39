// The pool of effects and emitters, their frame update and the screen shake.
#include <cmath>
#include <cstring>

#include "effects/effects_internal.h"
#include "platform/game_math.h"

// Effects and emitters live in two fixed pools, moved and aged here once a frame. EffectSpawn
// takes the first free slot, and the effect holds it until the rule of its kind clears active.
double AnyAngle() {
    return Uniform(-2 * kPi, 2 * kPi);
}

void EffectsClear() {
    std::memset(static_cast<void*>(effects), 0, sizeof effects);
    std::memset(static_cast<void*>(effect_emitters), 0, sizeof effect_emitters);
}

int EffectFindFree() {
    for (int slot = 0; slot < kEffectCount; ++slot) {
        if (effects[slot].active == 0) return slot;
    }
    return -1;
}

// Null when the pool is full, so test the result before setting more fields on it.
Effect* EffectSpawn(int kind, int picture, double x, double y, int blend_level) {
    const int slot = EffectFindFree();
    if (slot < 0) return nullptr;
    Effect& e = effects[slot];
    e = Effect{};
    e.active = 1;
    e.kind = kind;
    e.picture = picture;
    e.x = x;
    e.y = y;
    e.scale = 1;
    e.blend = EFFECT_BLEND_ADD;
    e.blend_level = blend_level;
    return &e;
}

void ShakeUpdate() {
    if (shake_on != 1) return;
    const int a = shake_amplitude;
    shake_x = static_cast<int>(RandSpread(a));
    shake_y = static_cast<int>(RandSpread(a));
    shake_timer += 1;
    // Counting from 0, a duration of 10 shakes ten frames; the eleventh call zeroes the offsets,
    // which drawing adds even when shake_on is 0.
    if (shake_timer > shake_duration) {
        shake_on = 0;
        shake_x = 0;
        shake_y = 0;
    }
}

void EffectsUpdate(const EffectAnchors& anchors) {
    ShakeUpdate();
    for (Effect& e : effects) {
        if (e.active != 1) continue;
        // The move comes before the rule, so a drift or speed the rule sets now shows in the next
        // frame's move.
        e.x += MathCos(e.angle) * e.speed + e.drift_x;
        e.y += MathSin(e.angle) * e.speed + e.drift_y;
        if (e.kind >= 0 && e.kind < kEffectKindCount) {
            effect_kinds[e.kind](e, anchors);
        } else {
            DebugPrint("effect error");  // moves on, never removed
        }
    }
    // Effects an emitter makes now are first moved in the next frame.
    for (EffectEmitter& emitter : effect_emitters) {
        if (emitter.active <= 0) continue;
        if (emitter.kind >= 0 && emitter.kind < kEmitterKindCount)
            emitter_kinds[emitter.kind](emitter, anchors);
        // Raised after the rule, so an emitter's first run sees its starting age.
        emitter.age += 1;
    }
}
