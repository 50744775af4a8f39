#include "rim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "painters.h"

namespace {

// Character rims, by who they are: an aqua edge like her blade's glow for the heroine, each flier's own glow,
// each boss's signature colour, a storm-lit edge for the rolling rock (the lava
// blob paints its own bright skin).
constexpr RimLight kNoRim{Colour{}, 0};
constexpr RimLight kHeroineRim{Hex(0x60ffc0, 0.95), 1.6};
constexpr RimLight kFlierRims[3] = {
    {Hex(0xf0ff60, 0.95), 1.6},  // green: a sunny yellow edge
    {Hex(0xb8ff50, 0.95), 1.6},  // blue: an electric lime edge, nothing like the heroine's
    {Hex(0xffd040, 0.95), 1.6},  // red: a golden edge
};
constexpr RimLight kRockRim{Hex(0xffe0a0, 0.9), 1.4};  // lit by the storm, unlike the boulders
constexpr RimLight kKnightRim{Hex(0xffc050, 0.9), 1.8};
constexpr RimLight kBossRims[5] = {
    {Hex(0x70f0ff, 0.95), 1.8},  // ghostly cyan fire
    {Hex(0xff80ff, 0.95), 1.6},  // magenta against the clock hall's browns and creams
    {Hex(0xfff4c0, 0.9), 1.6},   // warm white
    {Hex(0x80e0ff, 0.95), 1.8},  // cold steel-blue glint against the fire
    {Hex(0xffd040, 0.95), 1.6},  // her own gold, bright against the storm
};

}  // namespace

RimLight RimOf(const PictureLayout& layout, int variant) {
    if (layout.blend != PICTURE_ALPHA) return kNoRim;
    if (layout.paint == PaintHeroine) return kHeroineRim;
    if (layout.paint == PaintFairy) return kFlierRims[std::clamp(variant, 0, 2)];
    if (layout.paint == PaintKnight) return kKnightRim;
    if (layout.paint == PaintRock) return kRockRim;
    const Painter bosses[5] = {PaintBoss1, PaintBoss2, PaintBoss3, PaintBoss4, PaintBoss5};
    for (int i = 0; i < 5; ++i) {
        if (layout.paint == bosses[i]) return kBossRims[i];
    }
    return kNoRim;
}

void AddRim(cairo_surface_t* surface, int x0, int y0, int w, int h, const RimLight& rim) {
    if (rim.width <= 0) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto pixel = [&](int x, int y) { return reinterpret_cast<uint32_t*>(data + (y0 + y) * stride) + x0 + x; };
    std::vector<double> alpha(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = (*pixel(x, y) >> 24) / 255.0;
    }
    // Offsets of the disk, each weighted by how much of its pixel lies inside the radius.
    struct Tap {
        int dx, dy;
        double weight;
    };
    std::vector<Tap> taps;
    const int reach = static_cast<int>(std::ceil(rim.width + 0.5));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double weight = std::clamp(rim.width + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            if (weight > 0) taps.push_back({dx, dy, weight});
        }
    }
    // The rim never reaches below the figure's lowest solid row: the soles stay on the floor row.
    int lowest = -1;
    for (int i = 0; i < w * h; ++i) {
        if (alpha[static_cast<size_t>(i)] > 0.5) lowest = i / w;
    }
    for (int y = 0; y <= std::min(lowest, h - 1); ++y) {
        for (int x = 0; x < w; ++x) {
            double grown = 0;
            for (const Tap& t : taps) {
                const int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                grown = std::max(grown, alpha[static_cast<size_t>(sy) * w + sx] * t.weight);
            }
            const double under = grown * rim.colour.a;
            if (under <= 0) continue;
            uint32_t* p = pixel(x, y);
            const double over = alpha[static_cast<size_t>(y) * w + x];
            // Premultiplied: figure over rim.
            const double keep = 1 - over;
            const double a = over + under * keep;
            const double r = ((*p >> 16) & 255) / 255.0 + rim.colour.r * under * keep;
            const double g = ((*p >> 8) & 255) / 255.0 + rim.colour.g * under * keep;
            const double b = (*p & 255) / 255.0 + rim.colour.b * under * keep;
            auto byte = [](double v) {
                return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
            };
            *p = byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

bool FadesAtBorder(const PictureLayout& layout, int variant) {
    const bool own_border =
        layout.paint == PaintEffect && (variant == EFFECT_WHITE || variant == EFFECT_STREAK);
    return layout.blend == PICTURE_ADDITIVE && !own_border;
}

void FadeBorder(cairo_surface_t* surface, int x0, int y0, int w, int h, double width) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int d = std::min({x, y, w - 1 - x, h - 1 - y});
            if (d >= width) continue;
            const double t = d / width;
            const double keep = t * t * (3 - 2 * t);  // smooth, and 0 on the outermost ring
            uint32_t* p = reinterpret_cast<uint32_t*>(data + (y0 + y) * stride) + x0 + x;
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const double v = ((*p >> shift) & 255) * keep;  // premultiplied: every channel scales
                out |= static_cast<uint32_t>(std::lround(v)) << shift;
            }
            *p = out;
        }
    }
    cairo_surface_mark_dirty(surface);
}
