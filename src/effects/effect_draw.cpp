// Drawing the effects, kind after kind: smoothed, blended as each asks, moved by the screen shake.
#include <cmath>
#include <iterator>

#include "effects/effects_internal.h"
#include "platform/game_math.h"
#include "platform/kit.h"

namespace {

constexpr int kSlashSheetFrames = 4;

int SheetFrame(const FrameHandles& sheet, int frame, int count) {
    return frame >= 0 && frame < count ? sheet[static_cast<size_t>(frame)] : -1;
}

int SlashPicture(const Effect& e, const EffectDrawSources& sources) {
    if (e.picture < 0 || e.picture >= ATTACK_KIND_COUNT) return -1;
    return SheetFrame(sources.slash_sheets[e.picture], SlashFrame(e.age, e.lifetime), kSlashSheetFrames);
}

int SpinPicture(const Effect& e, const EffectDrawSources& sources) {
    return SheetFrame(sources.slash_sheets[ATTACK_SPINNING_SLASH], 5 - (e.age % 18) / 3, 6);
}

int BossSlashPicture(const Effect& e, const EffectDrawSources& sources) {
    const int frame = 3 - (e.age % 20) / 5;
    return frame >= 0 && frame < 4 ? sources.boss_slash_frames[frame] : -1;
}

// The picture stretched opaque along a band of the given length and thickness from (x, y).
void DrawBeam(const Effect& e) {
    const double c = MathCos(e.angle);
    const double s = MathSin(e.angle);
    const double x0 = e.x + shake_x;
    const double y0 = e.y + shake_y;
    const double l = e.width;
    const double t = e.height;
    GfxDrawQuad(static_cast<float>(x0 + t * s / 2), static_cast<float>(y0 - t * c / 2),
                static_cast<float>(x0 + l * c + t * s / 2), static_cast<float>(y0 + l * s - t * c / 2),
                static_cast<float>(x0 + l * c - t * s / 2), static_cast<float>(y0 + l * s + t * c / 2),
                static_cast<float>(x0 - t * s / 2), static_cast<float>(y0 + t * c / 2), e.picture,
                DRAW_OPAQUE);
}

void DrawRect(double left, double top, double right, double bottom, int picture) {
    const float l = static_cast<float>(left + shake_x);
    const float t = static_cast<float>(top + shake_y);
    const float r = static_cast<float>(right + shake_x);
    const float b = static_cast<float>(bottom + shake_y);
    GfxDrawQuad(l, t, r, t, r, b, l, b, picture, DRAW_TRANSPARENT);
}

void DrawCentred(const Effect& e, int picture, double dx, double dy) {
    GfxDrawRotated(static_cast<float>(e.x + shake_x + dx), static_cast<float>(e.y + shake_y + dy), e.scale,
                   e.angle, picture, DRAW_TRANSPARENT, e.mirror == 1 ? 1 : 0);
}

void DrawEffect(const Effect& e, const EffectDrawSources& sources) {
    switch (e.draw_type) {
        case DRAW_BEAM:
            DrawBeam(e);
            break;
        case DRAW_RECT:
            DrawRect(e.x, e.y, e.x + e.width, e.y + e.height, e.picture);
            break;
        case DRAW_BOX:
            DrawRect(e.rect_left, e.rect_top, e.rect_right, e.rect_bottom, e.picture);
            break;
        case DRAW_SLASH:
            DrawCentred(e, SlashPicture(e, sources), 0, 0);
            break;
        case DRAW_SPIN:
            DrawCentred(e, SpinPicture(e, sources), 0, 0);
            break;
        case DRAW_BOSS_SLASH:
            DrawCentred(e, BossSlashPicture(e, sources), sources.boss_draw_dx, sources.boss_draw_dy);
            break;
        default:
            DrawCentred(e, e.picture, 0, 0);
            break;
    }
}

}  // namespace

// Counts down 3, 2, 1, 0 over the swing and starts again at its last frames. Where the quarter
// of the swing does not divide evenly the count reaches -1 for a frame or three (dash, plunging
// and rising slashes): those ages show frame 0, the end of the swing, as the next frames do.
int SlashFrame(int age, int lifetime) {
    if (age >= lifetime) return 0;
    const int quarter = (lifetime - 1) / 4;
    if (quarter <= 0) return 0;  // too short a swing to split in four
    const int frame = 3 - (age % (lifetime - 1)) / quarter;
    return frame < 0 ? 0 : frame;
}

namespace {

void DrawBlended(const Effect& e, int slot, const EffectDrawSources& sources) {
    GfxSetFilter(FILTER_BILINEAR);
    const int level = FlashDrawLevel(e, slot);
    if (e.blend == EFFECT_BLEND_ADD) {
        GfxSetBlend(BLEND_ADD, level);
    } else if (e.blend == EFFECT_BLEND_ALPHA) {
        GfxSetBlend(BLEND_ALPHA, level);
    }
    DrawEffect(e, sources);
    if (e.blend == EFFECT_BLEND_ADD || e.blend == EFFECT_BLEND_ALPHA) GfxSetBlend(BLEND_NONE, 0);
    GfxSetFilter(FILTER_NEAREST);
}

constexpr int kPoolSize = static_cast<int>(std::size(EffectsState{}.effects));

}  // namespace

// Kind by kind, each kind in pool order: a counting sort of the live effects, so that the
// pool is swept twice rather than once per kind.
void EffectsDrawAllPasses(const EffectDrawSources& sources) {
    static short order[kPoolSize];
    int start[kEffectPasses + 1] = {};
    for (const Effect& e : effects) {
        if (e.active == 1 && e.kind >= 0 && e.kind < kEffectPasses) ++start[e.kind + 1];
    }
    for (int kind = 0; kind < kEffectPasses; ++kind) start[kind + 1] += start[kind];
    const int live = start[kEffectPasses];
    for (int i = 0; i < kPoolSize; ++i) {
        const Effect& e = effects[i];
        if (e.active == 1 && e.kind >= 0 && e.kind < kEffectPasses)
            order[start[e.kind]++] = static_cast<short>(i);
    }
    FlashLimitFrame();
    for (int n = 0; n < live; ++n) DrawBlended(effects[order[n]], order[n], sources);
}
