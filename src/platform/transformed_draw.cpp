// Rotated, scaled and mirrored pictures drawn straight into an in-memory back buffer in one pass:
// every covered pixel maps back into the picture, is sampled (nearest or bilinear), tinted and
// blended where it lands. No temporary picture is made, nothing is allocated.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gfx_internal.h"

namespace {

// x * y / 255 for bytes, rounded.
[[gnu::always_inline]] inline uint32_t MulDiv255(uint32_t x, uint32_t y) {
    const uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// The pixels with the centres x in [first, last] for which lo <= start + step * x < hi.
void SolveSpan(double start, double step, double lo, double hi, double* first, double* last) {
    if (step == 0.0) {
        if (start < lo || start >= hi) *last = -1.0e300;
        return;
    }
    double a = (lo - start) / step;
    double b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    *first = std::max(*first, a);
    *last = std::min(*last, b);
}

// Positions in the picture are fixed point, 16 bits of fraction.
constexpr int kFractionBits = 16;
constexpr int64_t kOne = int64_t{1} << kFractionBits;

// a + (b - a) * w / 256 on the four channels at once, two at a time.
[[gnu::always_inline]] inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
    const uint32_t ag = (((a >> 8) & 0xFF00FFu) * (256 - w) + ((b >> 8) & 0xFF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

struct Sampler {
    const uint32_t* pixels;
    int pitch;
    int width;
    int height;

    [[gnu::always_inline]] uint32_t Nearest(int64_t u, int64_t v) const {
        const int x = std::clamp(static_cast<int>(u >> kFractionBits), 0, width - 1);
        const int y = std::clamp(static_cast<int>(v >> kFractionBits), 0, height - 1);
        return pixels[y * pitch + x];
    }

    // Each channel apart (straight alpha), the neighbours beyond the edge being the edge itself.
    [[gnu::always_inline]] uint32_t Bilinear(int64_t u, int64_t v) const {
        const int64_t fu = u - kOne / 2;
        const int64_t fv = v - kOne / 2;
        const int x_floor = static_cast<int>(fu >> kFractionBits);
        const int y_floor = static_cast<int>(fv >> kFractionBits);
        const uint32_t wx = static_cast<uint32_t>(fu >> (kFractionBits - 8)) & 255u;
        const uint32_t wy = static_cast<uint32_t>(fv >> (kFractionBits - 8)) & 255u;
        const int x0 = std::clamp(x_floor, 0, width - 1);
        const int x1 = std::clamp(x_floor + 1, 0, width - 1);
        const uint32_t* row0 = pixels + std::clamp(y_floor, 0, height - 1) * pitch;
        const uint32_t* row1 = pixels + std::clamp(y_floor + 1, 0, height - 1) * pitch;
        return Lerp(Lerp(row0[x0], row0[x1], wx), Lerp(row1[x0], row1[x1], wx), wy);
    }
};

// Tints the source pixel and puts it over the destination pixel.
template <SDL_BlendMode kBlend>
[[gnu::always_inline]] inline void Blend(const TransformedDraw& draw, uint32_t src, uint32_t* dst) {
    uint32_t sa = src >> 24;
    if (kBlend != SDL_BLENDMODE_NONE && sa == 0) return;
    if (draw.alpha != 255) sa = MulDiv255(sa, draw.alpha);
    uint32_t sr = (src >> 16) & 255;
    uint32_t sg = (src >> 8) & 255;
    uint32_t sb = src & 255;
    if (draw.tinted) {
        sr = MulDiv255(sr, draw.red);
        sg = MulDiv255(sg, draw.green);
        sb = MulDiv255(sb, draw.blue);
    }
    const uint32_t d = *dst;
    if constexpr (kBlend == SDL_BLENDMODE_NONE) {
        *dst = sa << 24 | sr << 16 | sg << 8 | sb;
    } else if constexpr (kBlend == SDL_BLENDMODE_ADD) {
        const uint32_t r = std::min(255u, ((d >> 16) & 255) + MulDiv255(sr, sa));
        const uint32_t g = std::min(255u, ((d >> 8) & 255) + MulDiv255(sg, sa));
        const uint32_t b = std::min(255u, (d & 255) + MulDiv255(sb, sa));
        *dst = (d & 0xFF000000u) | r << 16 | g << 8 | b;
    } else {
        if (sa == 255) {
            *dst = 0xFF000000u | sr << 16 | sg << 8 | sb;
            return;
        }
        const uint32_t keep = 255 - sa;
        const uint32_t r = MulDiv255(sr, sa) + MulDiv255((d >> 16) & 255, keep);
        const uint32_t g = MulDiv255(sg, sa) + MulDiv255((d >> 8) & 255, keep);
        const uint32_t b = MulDiv255(sb, sa) + MulDiv255(d & 255, keep);
        const uint32_t a = sa + MulDiv255(d >> 24, keep);
        *dst = std::min(a, 255u) << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
    }
}

// One run of pixels along a row, stepping through the picture.
template <bool kBilinear, SDL_BlendMode kBlend>
void DrawRun(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u, int64_t v,
             int64_t du, int64_t dv) {
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const uint32_t texel = kBilinear ? sampler.Bilinear(u, v) : sampler.Nearest(u, v);
        Blend<kBlend>(draw, texel, &out[i]);
    }
}

template <bool kBilinear>
void DrawRunIn(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u, int64_t v,
               int64_t du, int64_t dv) {
    switch (draw.blend) {
        case SDL_BLENDMODE_NONE:
            DrawRun<kBilinear, SDL_BLENDMODE_NONE>(sampler, draw, out, count, u, v, du, dv);
            break;
        case SDL_BLENDMODE_ADD:
            DrawRun<kBilinear, SDL_BLENDMODE_ADD>(sampler, draw, out, count, u, v, du, dv);
            break;
        default:
            DrawRun<kBilinear, SDL_BLENDMODE_BLEND>(sampler, draw, out, count, u, v, du, dv);
            break;
    }
}

int64_t Fixed(double value) {
    return static_cast<int64_t>(std::llround(value * static_cast<double>(kOne)));
}

}  // namespace

void DrawTransformed(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
                     const TransformedDraw& draw) {
    if (target == nullptr || pixels == nullptr || source.w <= 0 || source.h <= 0) return;
    if (!(draw.width > 0.0) || !(draw.height > 0.0)) return;
    const Sampler sampler{pixels + source.y * pitch + source.x, pitch, source.w, source.h};
    const double c = std::cos(draw.angle);
    const double s = std::sin(draw.angle);
    // Picture pixels per screen pixel, along the picture's own axes.
    const double kx = source.w / draw.width;
    const double ky = source.h / draw.height;
    // A screen offset (dx, dy) from the centre turns back by the angle into the picture:
    // u = (dx c + dy s) kx + w / 2, v = (-dx s + dy c) ky + h / 2; mirrored, u runs the other way.
    const double mirror = draw.mirror ? -1.0 : 1.0;
    const double du_dx = c * kx * mirror;
    const double du_dy = s * kx * mirror;
    const double dv_dx = -s * ky;
    const double dv_dy = c * ky;
    const double half_w = draw.width / 2;
    const double half_h = draw.height / 2;
    const double reach_x = std::abs(half_w * c) + std::abs(half_h * s);
    const double reach_y = std::abs(half_w * s) + std::abs(half_h * c);
    const int top = std::max(0, static_cast<int>(std::floor(draw.centre_y - reach_y)));
    const int bottom = std::min(target->h - 1, static_cast<int>(std::ceil(draw.centre_y + reach_y)));
    const int left_limit = std::max(0, static_cast<int>(std::floor(draw.centre_x - reach_x)));
    const int right_limit = std::min(target->w - 1, static_cast<int>(std::ceil(draw.centre_x + reach_x)));
    if (top > bottom || left_limit > right_limit) return;

    // Upright at its natural size every pixel centre falls on a picture pixel's centre, where
    // bilinear sampling gives that pixel alone.
    const bool bilinear = draw.bilinear && !(s == 0.0 && c == 1.0 && draw.width == source.w &&
                                             draw.height == source.h);
    auto* rows = static_cast<unsigned char*>(target->pixels);
    const int64_t du = Fixed(du_dx);
    const int64_t dv = Fixed(dv_dx);
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - draw.centre_y;
        // At the centre of pixel x: u = u0 + du_dx x, v = v0 + dv_dx x.
        const double dx0 = 0.5 - draw.centre_x;
        const double u0 = dx0 * du_dx + dy * du_dy + source.w / 2.0;
        const double v0 = dx0 * dv_dx + dy * dv_dy + source.h / 2.0;
        double first = left_limit;
        double last = right_limit + 1.0;  // one past the last pixel
        SolveSpan(u0, du_dx, 0.0, source.w, &first, &last);
        SolveSpan(v0, dv_dx, 0.0, source.h, &first, &last);
        if (!(first < last)) continue;  // the row misses the picture (an empty span may be far out)
        const int x_first = std::max(left_limit, static_cast<int>(std::ceil(first)));
        const int x_last = std::min(right_limit, static_cast<int>(std::ceil(last)) - 1);
        if (x_first > x_last) continue;
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * target->pitch);
        const int64_t u = Fixed(u0 + du_dx * x_first);
        const int64_t v = Fixed(v0 + dv_dx * x_first);
        const int count = x_last - x_first + 1;
        if (bilinear) {
            DrawRunIn<true>(sampler, draw, row + x_first, count, u, v, du, dv);
        } else {
            DrawRunIn<false>(sampler, draw, row + x_first, count, u, v, du, dv);
        }
    }
}
