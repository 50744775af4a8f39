// Rotated, scaled and mirrored pictures drawn straight into an in-memory back buffer in one pass:
// every covered pixel maps back into the picture, is sampled (nearest or bilinear), tinted and
// blended where it lands. No temporary picture is made, nothing is allocated.
//
// Where the processor has SSE2 (every 64-bit PC), four pixels are tinted and blended at once in
// 16-bit lanes with the very integer arithmetic of the one-pixel path, so both give the same bits;
// the one-pixel path serves everywhere else (the browser) and is what the wide path is tested
// against.
#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gfx/transformed_draw.h"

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

    // The four texels round a point and its weights between them (0..255 towards the second),
    // the neighbours beyond the edge being the edge itself.
    struct Square {
        uint32_t top_left, top_right, bottom_left, bottom_right;
        uint32_t wx, wy;
    };
    [[gnu::always_inline]] Square SquareAt(int64_t u, int64_t v) const {
        const int64_t fu = u - kOne / 2;
        const int64_t fv = v - kOne / 2;
        const int x_floor = static_cast<int>(fu >> kFractionBits);
        const int y_floor = static_cast<int>(fv >> kFractionBits);
        const int x0 = std::clamp(x_floor, 0, width - 1);
        const int x1 = std::clamp(x_floor + 1, 0, width - 1);
        const uint32_t* row0 = pixels + std::clamp(y_floor, 0, height - 1) * pitch;
        const uint32_t* row1 = pixels + std::clamp(y_floor + 1, 0, height - 1) * pitch;
        return {row0[x0],
                row0[x1],
                row1[x0],
                row1[x1],
                static_cast<uint32_t>(fu >> (kFractionBits - 8)) & 255u,
                static_cast<uint32_t>(fv >> (kFractionBits - 8)) & 255u};
    }

    // Each channel apart (straight alpha): along the rows first, then between them.
    [[gnu::always_inline]] uint32_t Bilinear(int64_t u, int64_t v) const {
        const Square q = SquareAt(u, v);
        return Lerp(Lerp(q.top_left, q.top_right, q.wx), Lerp(q.bottom_left, q.bottom_right, q.wx), q.wy);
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
void DrawRun(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u,
             int64_t v, int64_t du, int64_t dv) {
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        const uint32_t texel = kBilinear ? sampler.Bilinear(u, v) : sampler.Nearest(u, v);
        Blend<kBlend>(draw, texel, &out[i]);
    }
}

#if defined(__SSE2__)
// ---------------------------------------------------------------- four pixels at once
// A pixel 0xAARRGGBB unpacks to the 16-bit lanes B, G, R, A; a register holds two pixels.
struct WideTint {
    __m128i colour;  // the brightness per lane: blue, green, red, and 255 for alpha
    __m128i alpha;   // the draw's opacity in every lane
};

WideTint WideTintOf(const TransformedDraw& draw) {
    const uint32_t r = draw.tinted ? draw.red : 255;
    const uint32_t g = draw.tinted ? draw.green : 255;
    const uint32_t b = draw.tinted ? draw.blue : 255;
    const auto lane = [](uint32_t v) { return static_cast<short>(v); };
    return {_mm_setr_epi16(lane(b), lane(g), lane(r), 255, lane(b), lane(g), lane(r), 255),
            _mm_set1_epi16(lane(draw.alpha))};
}

// MulDiv255 in every lane: x * y / 255 rounded, for x and y up to 255; times 255 leaves x as it is
// and times 0 gives 0, so untinted and fully opaque draws go through it unchanged.
[[gnu::always_inline]] inline __m128i MulDiv255Wide(__m128i x, __m128i y) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels' new values in 16-bit lanes (for an additive draw: what is added to the screen).
template <SDL_BlendMode kBlend>
[[gnu::always_inline]] inline __m128i BlendPair(__m128i src, __m128i dst, const WideTint& tint) {
    const __m128i alpha_lanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    // Each pixel's alpha in its four lanes, then with the draw's opacity.
    __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    sa = MulDiv255Wide(sa, tint.alpha);
    const __m128i colour = MulDiv255Wide(src, tint.colour);
    if constexpr (kBlend == SDL_BLENDMODE_NONE) {
        return _mm_or_si128(_mm_andnot_si128(alpha_lanes, colour), _mm_and_si128(alpha_lanes, sa));
    } else if constexpr (kBlend == SDL_BLENDMODE_ADD) {
        // The alpha lane is times 0: the screen keeps its own alpha.
        return MulDiv255Wide(colour, _mm_andnot_si128(alpha_lanes, sa));
    } else {
        // Colour times alpha over the screen times what is left; the alpha lane is 255 times alpha
        // (the alpha itself) over the screen's alpha times what is left.
        const __m128i opaque_colour = _mm_or_si128(colour, _mm_and_si128(alpha_lanes, _mm_set1_epi16(255)));
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), sa);
        return _mm_add_epi16(MulDiv255Wide(opaque_colour, sa), MulDiv255Wide(dst, keep));
    }
}

// Four texels over four screen pixels; sums above 255 are held at 255 as the one-pixel path does.
template <SDL_BlendMode kBlend>
[[gnu::always_inline]] inline __m128i BlendFour(__m128i texels, __m128i dst, const WideTint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low =
        BlendPair<kBlend>(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(dst, zero), tint);
    const __m128i high =
        BlendPair<kBlend>(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(dst, zero), tint);
    const __m128i packed = _mm_packus_epi16(low, high);
    if constexpr (kBlend == SDL_BLENDMODE_ADD) return _mm_adds_epu8(dst, packed);
    return packed;
}

// Whether all four texels are fully see-through: blended or added, they leave the screen as it is.
[[gnu::always_inline]] inline bool AllClear(__m128i texels) {
    const __m128i alpha = _mm_and_si128(texels, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
}

// Where the run steps through the picture one texel a pixel along a row (upright at its natural
// size, mirrored or not), the texels are read four at a time.
struct Texels {
    const Sampler& sampler;
    int64_t u, v, du, dv;
    const uint32_t* row = nullptr;  // the row read straight along, or null
    int step = 0;                   // +1 or -1 along that row

    Texels(const Sampler& s, int64_t u0, int64_t v0, int64_t du0, int64_t dv0, int count, bool bilinear)
        : sampler(s), u(u0), v(v0), du(du0), dv(dv0) {
        if (bilinear || dv != 0 || (du != kOne && du != -kOne)) return;
        const int64_t first = u >> kFractionBits;
        const int64_t last = (u + du * (count - 1)) >> kFractionBits;
        const int64_t y = v >> kFractionBits;
        if (std::min(first, last) < 0 || std::max(first, last) >= s.width || y < 0 || y >= s.height) return;
        row = s.pixels + y * s.pitch + first;
        step = du > 0 ? 1 : -1;
    }

    template <bool kBilinear>
    [[gnu::always_inline]] uint32_t Next() {
        const uint32_t texel = kBilinear ? sampler.Bilinear(u, v) : sampler.Nearest(u, v);
        u += du;
        v += dv;
        return texel;
    }

    template <bool kBilinear>
    [[gnu::always_inline]] __m128i NextFour() {
        if (row != nullptr) {
            __m128i four;
            if (step > 0) {
                four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
            } else {
                four = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row - 3)), 0x1B);
            }
            row += 4 * step;
            return four;
        }
        if constexpr (kBilinear) {
            const __m128i first = BilinearPair();
            return _mm_packus_epi16(first, BilinearPair());
        }
        const uint32_t a = Next<kBilinear>();
        const uint32_t b = Next<kBilinear>();
        const uint32_t c = Next<kBilinear>();
        const uint32_t d = Next<kBilinear>();
        return _mm_setr_epi32(static_cast<int>(a), static_cast<int>(b), static_cast<int>(c),
                              static_cast<int>(d));
    }

    // The next two pixels' bilinear samples in 16-bit lanes, with Lerp's arithmetic per lane:
    // a + (b - a) w / 256 is (a (256 - w) + b w) / 256, which never passes 16 bits.
    [[gnu::always_inline]] __m128i BilinearPair() {
        const Sampler::Square p = sampler.SquareAt(u, v);
        const Sampler::Square q = sampler.SquareAt(u + du, v + dv);
        u += 2 * du;
        v += 2 * dv;
        const __m128i zero = _mm_setzero_si128();
        const auto pair = [&zero](uint32_t a, uint32_t b) {
            return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                                                        _mm_cvtsi32_si128(static_cast<int>(b))),
                                     zero);
        };
        const auto weights = [](uint32_t a, uint32_t b) {
            const __m128i both = _mm_cvtsi32_si128(static_cast<int>(a | b << 16));
            return _mm_unpacklo_epi64(_mm_shufflelo_epi16(both, 0x00), _mm_shufflelo_epi16(both, 0x55));
        };
        const __m128i all = _mm_set1_epi16(256);
        const __m128i wx = weights(p.wx, q.wx);
        const __m128i wy = weights(p.wy, q.wy);
        const __m128i rest_x = _mm_sub_epi16(all, wx);
        const __m128i top =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(p.top_left, q.top_left), rest_x),
                                         _mm_mullo_epi16(pair(p.top_right, q.top_right), wx)),
                           8);
        const __m128i bottom =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(p.bottom_left, q.bottom_left), rest_x),
                                         _mm_mullo_epi16(pair(p.bottom_right, q.bottom_right), wx)),
                           8);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(top, _mm_sub_epi16(all, wy)), _mm_mullo_epi16(bottom, wy)), 8);
    }

    template <bool kBilinear>
    [[gnu::always_inline]] uint32_t NextOne() {
        if (row != nullptr) {
            const uint32_t texel = *row;
            row += step;
            return texel;
        }
        return Next<kBilinear>();
    }
};

template <bool kBilinear, SDL_BlendMode kBlend>
void DrawRunWide(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u,
                 int64_t v, int64_t du, int64_t dv) {
    const WideTint tint = WideTintOf(draw);
    Texels texels(sampler, u, v, du, dv, count, kBilinear);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i four = texels.template NextFour<kBilinear>();
        if (kBlend != SDL_BLENDMODE_NONE && AllClear(four)) continue;
        auto* dst = reinterpret_cast<__m128i*>(out + i);
        _mm_storeu_si128(dst, BlendFour<kBlend>(four, _mm_loadu_si128(dst), tint));
    }
    if (i == count) return;
    // The last one to three pixels go through the same four-wide arithmetic from a copy.
    alignas(16) uint32_t src[4] = {0, 0, 0, 0};
    alignas(16) uint32_t dst[4] = {0, 0, 0, 0};
    const int rest = count - i;
    for (int k = 0; k < rest; ++k) {
        src[k] = texels.template NextOne<kBilinear>();
        dst[k] = out[i + k];
    }
    const __m128i blended = BlendFour<kBlend>(_mm_load_si128(reinterpret_cast<const __m128i*>(src)),
                                              _mm_load_si128(reinterpret_cast<const __m128i*>(dst)), tint);
    _mm_store_si128(reinterpret_cast<__m128i*>(dst), blended);
    for (int k = 0; k < rest; ++k) out[i + k] = dst[k];
}
#endif

// A run of pixels, four at a time where the processor allows (kWide), else one at a time.
template <bool kWide, bool kBilinear, SDL_BlendMode kBlend>
void DrawRunWith(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u,
                 int64_t v, int64_t du, int64_t dv) {
#if defined(__SSE2__)
    if constexpr (kWide) {
        DrawRunWide<kBilinear, kBlend>(sampler, draw, out, count, u, v, du, dv);
        return;
    }
#endif
    DrawRun<kBilinear, kBlend>(sampler, draw, out, count, u, v, du, dv);
}

template <bool kWide, bool kBilinear>
void DrawRunAny(const Sampler& sampler, const TransformedDraw& draw, uint32_t* out, int count, int64_t u,
                int64_t v, int64_t du, int64_t dv) {
    switch (draw.blend) {
        case SDL_BLENDMODE_NONE:
            DrawRunWith<kWide, kBilinear, SDL_BLENDMODE_NONE>(sampler, draw, out, count, u, v, du, dv);
            break;
        case SDL_BLENDMODE_ADD:
            DrawRunWith<kWide, kBilinear, SDL_BLENDMODE_ADD>(sampler, draw, out, count, u, v, du, dv);
            break;
        default:
            DrawRunWith<kWide, kBilinear, SDL_BLENDMODE_BLEND>(sampler, draw, out, count, u, v, du, dv);
            break;
    }
}

int64_t Fixed(double value) {
    return static_cast<int64_t>(std::llround(value * static_cast<double>(kOne)));
}

template <bool kWide>
void DrawTransformedWith(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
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
    const bool bilinear =
        draw.bilinear && !(s == 0.0 && c == 1.0 && draw.width == source.w && draw.height == source.h);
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
            DrawRunAny<kWide, true>(sampler, draw, row + x_first, count, u, v, du, dv);
        } else {
            DrawRunAny<kWide, false>(sampler, draw, row + x_first, count, u, v, du, dv);
        }
    }
}

}  // namespace

void DrawTransformed(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
                     const TransformedDraw& draw) {
    DrawTransformedWith<true>(target, pixels, pitch, source, draw);
}

void DrawTransformedOnePixelAtATime(SDL_Surface* target, const uint32_t* pixels, int pitch,
                                    const SDL_Rect& source, const TransformedDraw& draw) {
    DrawTransformedWith<false>(target, pixels, pitch, source, draw);
}
