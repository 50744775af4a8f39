// How each kind of effect changes every frame and when it goes. Every rule first counts the
// frame; its thresholds read the new age.
#include <cmath>
#include <iterator>

#include "effects/effects_internal.h"
#include "platform/game_math.h"
#include "platform/kit.h"

namespace {

int Tick(Effect& e) {
    e.age += 1;
    return e.age;
}

void RemoveIf(Effect& e, bool gone) {
    if (gone) e.active = 0;
}

// Rides along with the heroine.
void FollowHeroine(Effect& e, const EffectAnchors& anchors) {
    e.drift_x = anchors.heroine_vx;
    e.drift_y = anchors.heroine_vy;
}

void Burst(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.scale += 0.1;
    if (a > 10) e.blend_level -= 2;
    RemoveIf(e, a > 15);
}

void Ring(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a < 10) e.scale += 0.3;
    RemoveIf(e, a > 15);
}

void Fragment(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.scale += 0.07;
    if (a > 20) e.blend_level -= 20;
    RemoveIf(e, a > 30);
}

// Pulses once every 120 frames.
void PowerRing(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.blend_level = 127 + static_cast<int>(127 * (MathSin((a % 120) * 0.052359877166666666) + 1));
    RemoveIf(e, a > 200);
}

void HitFlash(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.scale += 0.15000000596046448;
    if (a > 7) e.blend_level -= 12;
    RemoveIf(e, a > 15);
}

void HitSpark(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.blend_level += 1;
    RemoveIf(e, a > 10);
}

// Kinds nobody creates: they only count their frames.
void Unused(Effect& e, const EffectAnchors&) {
    Tick(e);
}

// Full, then flickering, then fading; its size trembles throughout.
void FlashSlash(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a < 30) {
        e.blend_level = 255;
    } else if (a < 60) {
        e.blend_level = 150 + RandInt(100);
    } else if (a < 100) {
        e.blend_level -= 3;
    }
    e.scale = 1 + RandSpread(0.1);
    RemoveIf(e, a > e.lifetime);
}

// Speeds up toward where the boss was aimed at until it reaches the boss, however long it takes.
void ChargeMote(Effect& e, const EffectAnchors& anchors) {
    Tick(e);
    e.blend_level = 50;
    e.speed += 0.1;
    const double dx = anchors.boss_x - e.x;
    const double dy = anchors.boss_y - e.y;
    RemoveIf(e, dx * dx + dy * dy <= 1600);
}

void WhiteOut(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a < 10) {
        e.blend_level += 15;
    } else if (a < 20) {
        e.blend_level = 255;
    } else if (a < 60) {
        e.blend_level -= 6;
    }
    if (a >= 60) {
        e.blend_level = 0;
        e.active = 0;
    }
}

void OpeningStreak(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.blend_level = 150 + RandInt(100);
    e.scale = 1 + RandSpread(0.5);
    RemoveIf(e, a >= 60);
}

void StreakAcross(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.width += 100;
    RemoveIf(e, a > 220);
}

// Opens vertically about its middle line (4 taller, 2 higher a frame), holds, then swells and
// fades.
void StageTitle(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a >= 10 && a < 20) {
        e.height += 4;
        e.drift_y = -2;
    } else if (a >= 20 && a < 180) {
        e.drift_y = 0;
    } else if (a >= 180 && a < 190) {
        e.width += 2;
        e.height += 2;
        e.drift_x = -1;
        e.drift_y = -1;
        e.blend_level = static_cast<int>(e.blend_level - 2.5);
    }
    RemoveIf(e, a >= 190);
}

void StreakDown(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.height += 100;
    RemoveIf(e, a > 220);
}

// Opens horizontally about its centre, holds, then swells and fades.
void StartTitle(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a >= 10 && a < 20) {
        e.width += 20;
        e.drift_x = -10;
    } else if (a >= 20 && a < 220) {
        e.drift_x = 0;
    } else if (a >= 220 && a < 240) {
        e.width += 2;
        e.height += 2;
        e.drift_x = -1;
        e.drift_y = -1;
        e.blend_level = static_cast<int>(e.blend_level - 20);
    }
    RemoveIf(e, a >= 230);
}

// Rises, swaying, and shrinks.
void Wisp(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a >= 10) e.scale -= 0.03;
    e.drift_x = 3 * MathCos((a % 20) * 0.31415926299999997);
    e.drift_y = -2;
    RemoveIf(e, a >= 40);
}

void HealBurst(Effect& e, const EffectAnchors& anchors) {
    const int a = Tick(e);
    FollowHeroine(e, anchors);
    if (a < 20) {
        e.scale += 0.03;
    } else if (a < 40) {
        e.angle += 0.15707963149999998;
    } else {
        e.scale -= 0.03;
    }
    e.blend_level = 150 + RandInt(100);
    RemoveIf(e, a > 90);
}

void HealSparkle(Effect& e, const EffectAnchors& anchors) {
    const int a = Tick(e);
    FollowHeroine(e, anchors);
    e.scale = 1 + RandSpread(0.5);
    e.blend_level = 150 + RandInt(100);
    e.y -= 1;
    RemoveIf(e, a >= 40);
}

void Slash(Effect& e, const EffectAnchors& anchors) {
    const int a = Tick(e);
    FollowHeroine(e, anchors);
    e.blend_level = 200;
    RemoveIf(e, a > e.lifetime);
}

void BossSlash(Effect& e, const EffectAnchors& anchors) {
    const int a = Tick(e);
    e.drift_x = anchors.boss_vx;
    e.drift_y = anchors.boss_vy;
    e.blend_level = 200;
    RemoveIf(e, a > e.lifetime);
}

void Light(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    e.scale += 0.3;
    e.blend_level = 200;
    RemoveIf(e, a > 10);
}

void Wind(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a < 10) {
        e.blend_level += 15;
    } else if (a < 20) {
        e.blend_level -= 20;
    } else if (a >= 100 && a < 120) {
        e.blend_level -= 2;
    }
    RemoveIf(e, a >= 120);
}

// Widens for 120 frames, trembles at full width, narrows again; each layer's brightness cycles
// on its own.
void Pillar(Effect& e, const EffectAnchors&) {
    const int a = Tick(e);
    if (a >= 120 && a < 240) {
        e.width += 6;
    } else if (a >= 240 && a < 500) {
        e.width = 720 + RandInt(10);
    } else if (a >= 500 && a < 620) {
        e.width -= 6;
    }
    e.blend_level += 1;
    if (e.blend_level > 255) e.blend_level = 0;
    e.rect_left = e.x - e.width * 0.5;
    e.rect_top = e.y - e.height * 0.5;
    e.rect_right = e.x + e.width * 0.5;
    e.rect_bottom = e.y + e.height * 0.5;
    RemoveIf(e, a > 620);
}

}  // namespace

const EffectRule effect_kinds[kEffectKindCount] = {
    Burst,          // 0 death bursts, guard spark
    Ring,           // 1 death burst ring
    Fragment,       // 2 boss defeat fragments
    PowerRing,      // 3 the heroine's death
    HitFlash,       // 4 hit on an enemy or lava
    HitSpark,       // 5 its sparks
    HitFlash,       // 6 hit on the boss
    HitSpark,       // 7 its sparks
    Unused,         // 8
    Unused,         // 9
    Unused,         // 10
    FlashSlash,     // 11 flash slash, dash trail
    ChargeMote,     // 12 boss charge
    WhiteOut,       // 13
    OpeningStreak,  // 14 section opening streaks
    StreakAcross,   // 15 section opening, first streak
    StageTitle,     // 16 section opening, stage title
    StreakDown,     // 17 section opening, second streak
    StartTitle,     // 18 section opening, start title
    Unused,         // 19
    Wisp,           // 20 item sparkle
    HealBurst,      // 21 healing, the eight sparks
    HealSparkle,    // 22 healing, the sparkles after
    Slash,          // 23 the heroine's slash trails
    BossSlash,      // 24 the boss's slashes
    Light,          // 25 light flash
    Wind,           // 26 stage-3 wind
    Pillar,         // 27 the fifth boss's pillar
};
static_assert(std::size(effect_kinds) == kEffectKindCount);
