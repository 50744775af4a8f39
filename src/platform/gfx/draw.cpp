// Drawing pictures and boxes into the back buffer under the global draw state (blend mode and
// its parameter, per-channel brightness, filtering). Every draw is one pass: one renderer call,
// which an accelerated window's renderer batches, or one walk over the covered pixels in memory;
// with --no-draw every draw returns at once.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/gfx/display.h"
#include "platform/gfx/draw_state.h"
#include "platform/gfx/picture_table.h"
#include "platform/gfx/transformed_draw.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

DrawState draw_state;

namespace {

// What a draw may ask of SDL. Positions and angles far beyond any screen, and drawn sizes beyond
// any picture of the game, only come from values gone wrong (a damaged data file, a speed that
// ran away); SDL's renderers do integer arithmetic and size temporary surfaces by them, so such a
// draw draws nothing instead of crashing or allocating gigabytes.
constexpr double kDrawCoordinateLimit = 1e6;
constexpr double kDrawSizeLimit = 4096;

// True when every value is a finite number within +-limit.
bool WithinLimit(std::initializer_list<double> values, double limit = kDrawCoordinateLimit) {
    for (const double v : values) {
        if (!(std::fabs(v) <= limit)) return false;  // also false for nan
    }
    return true;
}

SDL_BlendMode BlendFor(int transparent) {
    if (draw_state.blend_mode == BLEND_ADD) return SDL_BLENDMODE_ADD;
    if (draw_state.blend_mode == BLEND_ALPHA || transparent != 0) return SDL_BLENDMODE_BLEND;
    return SDL_BLENDMODE_NONE;
}

Uint8 Opacity() {
    return static_cast<Uint8>(draw_state.blend_mode == BLEND_NONE ? 255 : draw_state.blend_param);
}

// The picture, ready to draw, or false when there is nothing to draw.
bool Prepare(int handle, int transparent, PictureView* view) {
    if (!KitFrameDrawn() || !PictureFind(handle, view)) return false;
    DrawStateApply(view->texture, transparent);
    return true;
}

// The whole picture stretched onto four corners (top-left, top-right, bottom-right, bottom-left)
// as two textured triangles; mirrored, its left edge goes to the right-hand corners.
void DrawTexturedCorners(const PictureView& view, const SDL_FPoint corners[4], bool mirror) {
    // Geometry is tinted by its vertex colours, not by the texture's modulation.
    SDL_SetTextureColorMod(view.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(view.texture, 255);
    const SDL_Color tint{static_cast<Uint8>(draw_state.bright_r), static_cast<Uint8>(draw_state.bright_g),
                         static_cast<Uint8>(draw_state.bright_b), Opacity()};
    float u0 = static_cast<float>(view.source.x) / view.texture_width;
    const float v0 = static_cast<float>(view.source.y) / view.texture_height;
    float u1 = static_cast<float>(view.source.x + view.source.w) / view.texture_width;
    const float v1 = static_cast<float>(view.source.y + view.source.h) / view.texture_height;
    if (mirror) std::swap(u0, u1);
    const SDL_Vertex vertices[4] = {
        {corners[0], tint, {u0, v0}},
        {corners[1], tint, {u1, v0}},
        {corners[2], tint, {u1, v1}},
        {corners[3], tint, {u0, v1}},
    };
    static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(kit_display.renderer, view.texture, vertices, 4, kTriangles, 6);
}

}  // namespace

bool KitDrawEnabled() {
    return !KitGetOptions().no_draw;
}

void DrawStateReset() {
    draw_state = DrawState{};
}

void DrawStateApply(SDL_Texture* texture, int transparent) {
    SDL_SetTextureColorMod(texture, static_cast<Uint8>(draw_state.bright_r),
                           static_cast<Uint8>(draw_state.bright_g), static_cast<Uint8>(draw_state.bright_b));
    SDL_SetTextureAlphaMod(texture, Opacity());
    SDL_SetTextureBlendMode(texture, BlendFor(transparent));
    SDL_SetTextureScaleMode(texture, draw_state.filter != 0 ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void GfxSetBlend(int mode, int param) {
    draw_state.blend_mode = mode == BLEND_ALPHA || mode == BLEND_ADD ? mode : BLEND_NONE;
    draw_state.blend_param = std::clamp(param, 0, 255);
}

void GfxSetBright(int red, int green, int blue) {
    draw_state.bright_r = std::clamp(red, 0, 255);
    draw_state.bright_g = std::clamp(green, 0, 255);
    draw_state.bright_b = std::clamp(blue, 0, 255);
}

void GfxSetFilter(int mode) {
    draw_state.filter = mode != FILTER_NEAREST ? FILTER_BILINEAR : FILTER_NEAREST;
}

unsigned GfxColour(int red, int green, int blue) {
    return (static_cast<unsigned>(std::clamp(red, 0, 255)) << 16) |
           (static_cast<unsigned>(std::clamp(green, 0, 255)) << 8) |
           static_cast<unsigned>(std::clamp(blue, 0, 255));
}

void GfxDraw(int x, int y, int handle, int transparent) {
    if (!WithinLimit({static_cast<double>(x), static_cast<double>(y)})) return;
    PictureView view;
    if (!Prepare(handle, transparent, &view)) return;
    const SDL_Rect dst{x, y, view.source.w, view.source.h};
    SDL_RenderCopy(kit_display.renderer, view.texture, &view.source, &dst);
}

// Rotated, scaled or mirrored: one pass, with no temporary picture. In memory the kit samples
// the picture itself; an accelerated renderer gets the turned rectangle as two textured triangles.
namespace {

// A picture turned, scaled or stretched onto `dst` (the rectangle it fills before turning) in
// memory, with the draw state's filter, blend and brightness.
void DrawInMemory(const PictureView& view, const SDL_Rect& dst, double angle, bool mirror, int transparent) {
    TransformedDraw draw{dst.x + dst.w / 2.0f,
                         dst.y + dst.h / 2.0f,
                         static_cast<double>(dst.w),
                         static_cast<double>(dst.h),
                         angle,
                         mirror,
                         draw_state.filter != 0,
                         BlendFor(transparent),
                         false,
                         static_cast<uint32_t>(draw_state.bright_r),
                         static_cast<uint32_t>(draw_state.bright_g),
                         static_cast<uint32_t>(draw_state.bright_b),
                         Opacity()};
    draw.tinted = (draw.red & draw.green & draw.blue) != 255;
    DrawTransformed(kit_display.surface, view.pixels, view.texture_width, view.source, draw);
}

}  // namespace

void GfxDrawRotated(float x, float y, double scale, double angle, int handle, int transparent, int mirror) {
    if (!WithinLimit({x, y, angle}) || !WithinLimit({scale}, kDrawSizeLimit)) return;
    PictureView view;
    if (!Prepare(handle, transparent, &view)) return;
    if (!WithinLimit({view.source.w * scale, view.source.h * scale}, kDrawSizeLimit)) return;
    if (angle == 0.0 && mirror == 0 && scale == 1.0) {
        const float w = static_cast<float>(view.source.w);
        const float h = static_cast<float>(view.source.h);
        const SDL_FRect dst{x - w / 2, y - h / 2, w, h};
        SDL_RenderCopyF(kit_display.renderer, view.texture, &view.source, &dst);
        return;
    }
    const double w = view.source.w * scale;
    const double h = view.source.h * scale;
    if (view.pixels != nullptr) {
        SDL_RenderFlush(kit_display.renderer);  // what was drawn before lies underneath
        // Placed as SDL's software renderer places a copy: the corner and the size cut to whole
        // pixels, so turned, scaled and mirrored pictures sit where they always did.
        const float wf = static_cast<float>(w);
        const float hf = static_cast<float>(h);
        const int left = static_cast<int>(x - wf / 2);
        const int top = static_cast<int>(y - hf / 2);
        DrawInMemory(view, SDL_Rect{left, top, static_cast<int>(wf), static_cast<int>(hf)}, angle,
                     mirror != 0, transparent);
        return;
    }
    // The corners turn clockwise for a positive angle about (x, y).
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    SDL_FPoint corners[4];
    const double offsets[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = static_cast<float>(x + offsets[i][0] * c - offsets[i][1] * s);
        corners[i].y = static_cast<float>(y + offsets[i][0] * s + offsets[i][1] * c);
    }
    DrawTexturedCorners(view, corners, mirror != 0);
}

void GfxDrawRotatedInt(int x, int y, double scale, double angle, int handle, int transparent, int mirror) {
    GfxDrawRotated(static_cast<float>(x), static_cast<float>(y), scale, angle, handle, transparent, mirror);
}

void GfxDrawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
                 int transparent) {
    if (!WithinLimit({x1, y1, x2, y2, x3, y3, x4, y4})) return;
    const auto [left_most, right_most] = std::minmax({x1, x2, x3, x4});
    const auto [top_most, bottom_most] = std::minmax({y1, y2, y3, y4});
    if (!WithinLimit({right_most - left_most, bottom_most - top_most}, kDrawSizeLimit)) return;
    PictureView view;
    if (!Prepare(handle, transparent, &view)) return;
    // An upright rectangle (a bar, a stretched picture, perhaps flipped) is one plain copy: faster,
    // filtered like every other copy, and flipped correctly by every renderer.
    if (x1 == x4 && x2 == x3 && y1 == y2 && y3 == y4) {
        // A pixel is covered when its centre lies inside, so slices narrower than a pixel laid
        // side by side (a bar of many hit points) still tile into a solid bar without gaps.
        const int left = static_cast<int>(std::ceil(std::min(x1, x2) - 0.5f));
        const int right = static_cast<int>(std::ceil(std::max(x1, x2) - 0.5f));
        const int top = static_cast<int>(std::ceil(std::min(y1, y4) - 0.5f));
        const int bottom = static_cast<int>(std::ceil(std::max(y1, y4) - 0.5f));
        if (right <= left || bottom <= top) return;
        const SDL_Rect dst{left, top, right - left, bottom - top};
        const int flip = (x2 < x1 ? SDL_FLIP_HORIZONTAL : 0) | (y4 < y1 ? SDL_FLIP_VERTICAL : 0);
        if (view.pixels != nullptr && (flip & SDL_FLIP_VERTICAL) == 0) {
            // In memory the kit stretches it itself, four pixels at a time, onto the same pixels.
            SDL_RenderFlush(kit_display.renderer);  // what was drawn before lies underneath
            DrawInMemory(view, dst, 0.0, flip != 0, transparent);
            return;
        }
        if (flip == 0) {
            SDL_RenderCopy(kit_display.renderer, view.texture, &view.source, &dst);
        } else {
            SDL_RenderCopyEx(kit_display.renderer, view.texture, &view.source, &dst, 0.0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    const SDL_FPoint corners[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    DrawTexturedCorners(view, corners, false);
}

void GfxDrawPart(int x, int y, int src_x, int src_y, int width, int height, int handle, int transparent,
                 int mirror) {
    if (!WithinLimit({static_cast<double>(x), static_cast<double>(y), static_cast<double>(src_x),
                      static_cast<double>(src_y), static_cast<double>(width), static_cast<double>(height)}))
        return;
    PictureView view;
    if (!Prepare(handle, transparent, &view)) return;
    // Only the part inside the picture is drawn, where it would have been.
    const int left = std::max(src_x, 0);
    const int top = std::max(src_y, 0);
    const int right = std::min(src_x + width, view.source.w);
    const int bottom = std::min(src_y + height, view.source.h);
    if (right <= left || bottom <= top) return;
    const SDL_Rect source{view.source.x + left, view.source.y + top, right - left, bottom - top};
    // Mirrored, the part's right edge lands on x.
    const int dst_x = mirror != 0 ? x + (src_x + width - right) : x + (left - src_x);
    const SDL_Rect dst{dst_x, y + (top - src_y), source.w, source.h};
    if (mirror != 0) {
        SDL_RenderCopyEx(kit_display.renderer, view.texture, &source, &dst, 0.0, nullptr,
                         SDL_FLIP_HORIZONTAL);
    } else {
        SDL_RenderCopy(kit_display.renderer, view.texture, &source, &dst);
    }
}

// The box covers x1..x2-1 and y1..y2-1; brightness scales its colour as it does a picture's.
void GfxDrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled) {
    if (!KitFrameDrawn() || kit_display.renderer == nullptr) return;
    if (!WithinLimit({static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                      static_cast<double>(y2)}))
        return;
    const SDL_Rect rect{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    if (rect.w == 0 || rect.h == 0) return;
    SDL_Renderer* renderer = kit_display.renderer;
    const auto channel = [](unsigned value, int bright) {
        return static_cast<Uint8>((value & 255u) * bright / 255);
    };
    SDL_SetRenderDrawColor(renderer, channel(colour >> 16, draw_state.bright_r),
                           channel(colour >> 8, draw_state.bright_g), channel(colour, draw_state.bright_b),
                           Opacity());
    SDL_SetRenderDrawBlendMode(renderer, BlendFor(0));
    if (filled != 0) {
        SDL_RenderFillRect(renderer, &rect);
    } else {
        SDL_RenderDrawRect(renderer, &rect);
    }
}
