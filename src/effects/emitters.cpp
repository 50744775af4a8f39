// Emitters: sequences that create effects over many frames. Each rule reads the age before this
// frame's count.
#include <cmath>
#include <iterator>

#include "effects/effects_internal.h"
#include "platform/game_math.h"

namespace {

constexpr double kStreakSpread = 0.196349539375;  // pi / 16

void StartEmitter(int kind, double x, double y) {
    for (EffectEmitter& emitter : effect_emitters) {
        if (emitter.active != 0) continue;
        emitter.active = 1;
        emitter.age = 0;
        emitter.kind = kind;
        emitter.x = x;
        emitter.y = y;
        return;
    }
}

// Fragments for a second, then two bursts and a ring.
void BossDefeat(EffectEmitter& em, const EffectAnchors&) {
    const int a = em.age;
    if (a % 2 == 0 && a <= 58) {
        if (Effect* e = EffectSpawn(EFFECT_FRAGMENT, fragment_picture, em.x, em.y, 200)) {
            e->scale = 0.5;
            e->speed = Uniform(4, 8);
            e->angle = AnyAngle();
        }
    }
    if (a == 65) {
        for (int i = 0; i < 2; ++i) {
            if (Effect* e = EffectSpawn(EFFECT_BURST, burst_picture, em.x, em.y, 200)) {
                e->scale = 0.5;
                e->angle = AnyAngle();
            }
        }
        EffectSpawn(EFFECT_BURST, ring_picture, em.x, em.y, 200);
    }
    if (a > 110) em.active = 0;
}

// Motes from all around fly at where the boss stood; 22 of them, six frames apart.
void BossCharge(EffectEmitter& em, const EffectAnchors&) {
    const int a = em.age;
    if (a % 6 == 0) {
        // Placed once a slot is found, so a full pool draws no random numbers.
        if (Effect* e = EffectSpawn(EFFECT_CHARGE_MOTE, charge_mote_picture, 0, 0, 50)) {
            const double alpha = AnyAngle();
            const double beta = AnyAngle();
            e->x = em.x + 300 * MathSin(alpha);
            e->y = em.y + 300 * MathCos(beta);
            e->speed = 10;
            e->angle = MathAtan2(em.y - e->y, em.x - e->x);
            e->lifetime = 120;
        }
    }
    if (a + 1 > 130) em.active = 0;
}

Effect* OpeningPanel(int kind, int picture, double x, double y, double width, double height, int blend) {
    Effect* e = EffectSpawn(kind, picture, x, y, 255);
    if (e == nullptr) return nullptr;
    e->draw_type = DRAW_RECT;
    e->width = width;
    e->height = height;
    e->blend = blend;
    e->lifetime = 120;
    return e;
}

// A streak across, the stage title, a streak down and the start title, with loose streaks
// drifting about the middle all along.
void SectionOpening(EffectEmitter& em, const EffectAnchors&) {
    const int a = em.age;
    if (a == 0) OpeningPanel(EFFECT_STREAK_ACROSS, streak_picture, 0, 295, 16, 16, EFFECT_BLEND_ADD);
    if (a == 10) OpeningPanel(EFFECT_STAGE_TITLE, stage_title_picture, 300, 300, 200, 0, EFFECT_BLEND_ALPHA);
    if (a % 10 == 0 && a <= 350) {
        if (Effect* e = EffectSpawn(EFFECT_OPENING_STREAK, streak_picture, 0, 0, 255)) {
            e->x = Uniform(300, 500);
            e->y = Uniform(280, 320);
            e->scale = Uniform(0.5, 1.5);
            e->lifetime = 120;
            // First away to the lower right, then falling more steeply.
            if (a < 30) {
                e->speed = Uniform(2, 4);
                e->angle = 0.39269907875 + Uniform(-kStreakSpread, kStreakSpread);
            } else {
                e->speed = Uniform(1, 3);
                e->angle = 1.17809723625 + Uniform(-kStreakSpread, kStreakSpread);
            }
        }
    }
    if (a == 180) OpeningPanel(EFFECT_STREAK_DOWN, streak_picture, 400, 0, 16, 16, EFFECT_BLEND_ADD);
    if (a == 190) OpeningPanel(EFFECT_START_TITLE, start_title_picture, 400, 270, 0, 40, EFFECT_BLEND_ALPHA);
    if (a + 1 > 350) em.active = 0;
}

// Eight sparks round her at once, then a sparkle every five frames; it follows her, not where
// it started.
void Heal(EffectEmitter& em, const EffectAnchors& anchors) {
    const int a = em.age;
    if (a == 0) {
        for (int i = 0; i < 8; ++i) {
            if (Effect* e = EffectSpawn(EFFECT_HEAL_BURST, power_picture, anchors.heroine_x,
                                        anchors.heroine_y, 255)) {
                e->angle = i * 0.7853981575;
                e->speed = 5;
            }
        }
    }
    if (a >= 30 && a <= 95 && a % 5 == 0) {
        if (Effect* e = EffectSpawn(EFFECT_HEAL_SPARKLE, power_picture, 0, 0, 255)) {
            e->x = anchors.heroine_x + Uniform(-40, 40);
            e->y = anchors.heroine_y + Uniform(-40, 40);
            e->angle = AnyAngle();
        }
    }
    if (a + 1 > 599) em.active = 0;
}

}  // namespace

const EmitterRule emitter_kinds[kEmitterKindCount] = {
    BossDefeat,      // 0
    BossCharge,      // 1
    SectionOpening,  // 2
    Heal,            // 3
};
static_assert(std::size(emitter_kinds) == kEmitterKindCount);

void StartBossDefeatEmitter(double x, double y) {
    StartEmitter(EMITTER_BOSS_DEFEAT, x, y);
}

void StartBossChargeEmitter(double x, double y) {
    StartEmitter(EMITTER_BOSS_CHARGE, x, y);
}

void StartSectionOpeningEmitter() {
    StartEmitter(EMITTER_SECTION_OPENING, 0, 0);  // its place is fixed on the screen
}

void StartHealEmitter(double x, double y) {
    StartEmitter(EMITTER_HEAL, x, y);
}
