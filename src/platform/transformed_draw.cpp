// Rotated, scaled and mirrored pictures drawn straight into an in-memory back buffer in one pass:
// every covered pixel maps back into the picture, is sampled (nearest or bilinear), tinted and
// blended where it lands. No temporary picture is made, nothing is allocated.
#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"

namespace {

// x * y / 255 for bytes, rounded.
inline uint32_t MulDiv255(uint32_t x, uint32_t y) {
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

struct Sampler {
    const uint32_t* pixels;
    int pitch;
    int width;
    int height;

    uint32_t Nearest(double u, double v) const {
        const int x = std::clamp(static_cast<int>(u), 0, width - 1);
        const int y = std::clamp(static_cast<int>(v), 0, height - 1);
        return pixels[y * pitch + x];
    }

    // Each channel apart (straight alpha), the neighbours beyond the edge being the edge itself.
    uint32_t Bilinear(double u, double v) const {
        const double fu = u - 0.5;
        const double fv = v - 0.5;
        const double x_floor = std::floor(fu);
        const double y_floor = std::floor(fv);
        const uint32_t wx = static_cast<uint32_t>((fu - x_floor) * 256.0);
        const uint32_t wy = static_cast<uint32_t>((fv - y_floor) * 256.0);
        const int x0 = std::clamp(static_cast<int>(x_floor), 0, width - 1);
        const int x1 = std::clamp(static_cast<int>(x_floor) + 1, 0, width - 1);
        const int y0 = std::clamp(static_cast<int>(y_floor), 0, height - 1);
        const int y1 = std::clamp(static_cast<int>(y_floor) + 1, 0, height - 1);
        const uint32_t p00 = pixels[y0 * pitch + x0];
        const uint32_t p01 = pixels[y0 * pitch + x1];
        const uint32_t p10 = pixels[y1 * pitch + x0];
        const uint32_t p11 = pixels[y1 * pitch + x1];
        if ((p00 == p01) & (p10 == p11) & (p00 == p10)) return p00;
        const uint32_t w00 = (256 - wx) * (256 - wy);
        const uint32_t w01 = wx * (256 - wy);
        const uint32_t w10 = (256 - wx) * wy;
        const uint32_t w11 = wx * wy;
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const uint32_t c = ((p00 >> shift) & 255) * w00 + ((p01 >> shift) & 255) * w01 +
                               ((p10 >> shift) & 255) * w10 + ((p11 >> shift) & 255) * w11;
            out |= ((c + 32768) >> 16) << shift;
        }
        return out;
    }
};

// Tints the source pixel and puts it over the destination pixel.
inline void Blend(const TransformedDraw& draw, uint32_t src, uint32_t* dst) {
    uint32_t sa = src >> 24;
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
    switch (draw.blend) {
        case SDL_BLENDMODE_NONE:
            *dst = sa << 24 | sr << 16 | sg << 8 | sb;
            return;
        case SDL_BLENDMODE_ADD: {
            if (sa == 0) return;
            const uint32_t r = std::min(255u, ((d >> 16) & 255) + MulDiv255(sr, sa));
            const uint32_t g = std::min(255u, ((d >> 8) & 255) + MulDiv255(sg, sa));
            const uint32_t b = std::min(255u, (d & 255) + MulDiv255(sb, sa));
            *dst = (d & 0xFF000000u) | r << 16 | g << 8 | b;
            return;
        }
        default: {  // SDL_BLENDMODE_BLEND
            if (sa == 0) return;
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
            return;
        }
    }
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

    auto* rows = static_cast<unsigned char*>(target->pixels);
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - draw.centre_y;
        // At the centre of pixel x: u = u0 + du_dx x, v = v0 + dv_dx x.
        const double dx0 = 0.5 - draw.centre_x;
        const double u0 = dx0 * du_dx + dy * du_dy + source.w / 2.0;
        const double v0 = dx0 * dv_dx + dy * dv_dy + source.h / 2.0;
        double first = left_limit;
        double last = right_limit;
        SolveSpan(u0, du_dx, 0.0, source.w, &first, &last);
        SolveSpan(v0, dv_dx, 0.0, source.h, &first, &last);
        const int x_first = std::max(left_limit, static_cast<int>(std::ceil(first)));
        const int x_last = std::min(right_limit, static_cast<int>(std::ceil(last)) - 1);
        if (x_first > x_last) continue;
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<ptrdiff_t>(y) * target->pitch);
        double u = u0 + du_dx * x_first;
        double v = v0 + dv_dx * x_first;
        for (int x = x_first; x <= x_last; ++x, u += du_dx, v += dv_dx) {
            const uint32_t texel = draw.bilinear ? sampler.Bilinear(u, v) : sampler.Nearest(u, v);
            Blend(draw, texel, &row[x]);
        }
    }
}
