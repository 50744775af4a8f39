// The kit's drawing on a busy but realistic frame, headless (SDL's software renderer, as tests
// and screenshots draw) or in a window, and PNG loading.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

// A scratch data folder with the pictures a busy frame uses, and a headless kit.
struct BenchKit {
    std::string dir;
    int background = -1;
    int sprite = -1;
    int glow[4] = {-1, -1, -1, -1};  // 32, 64, 96, 120 pixels
    int bar = -1;
    int font = -1;
};

uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
           static_cast<uint32_t>(b);
}

// A sky-like gradient with some texture, so it compresses like a painted background.
std::vector<uint32_t> Background(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = static_cast<int>((seed >> 16) & 7);
            px[static_cast<size_t>(y) * w + x] =
                Argb(255, 40 + y * 100 / h + grain, 60 + x * 80 / w + grain, 150 + (x + y) % 60 + grain);
        }
    }
    return px;
}

// A round body with soft edges, like a character frame.
std::vector<uint32_t> Sprite(int size) {
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            const int a = d < 0.8 ? 255 : d < 1.0 ? static_cast<int>((1.0 - d) * 5 * 255) : 0;
            px[static_cast<size_t>(y) * size + x] = Argb(a, 200, 120 + x, 80 + y);
        }
    }
    return px;
}

// A glow fading from the centre, as effects draw additively.
std::vector<uint32_t> Glow(int size) {
    std::vector<uint32_t> px(static_cast<size_t>(size) * size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::min(1.0, std::hypot(x + 0.5 - r, y + 0.5 - r) / r);
            px[static_cast<size_t>(y) * size + x] = Argb(static_cast<int>((1.0 - d) * 255), 255, 200, 120);
        }
    }
    return px;
}

int WriteAndLoad(const std::string& dir, const std::string& name, int w, int h,
                 const std::vector<uint32_t>& px) {
    KitWritePng((dir + "/dat/" + name).c_str(), px.data(), w, h);
    return GfxLoad(("dat/" + name).c_str(), 0);
}

BenchKit& Kit() {
    static BenchKit kit = [] {
        BenchKit k;
        char dir_template[] = "/tmp/kitbenchXXXXXX";
        k.dir = mkdtemp(dir_template);
        std::system(("mkdir -p '" + k.dir + "/dat'").c_str());
        KitOptions options;
        // KIT_BENCH_WINDOW=1 measures a window instead (its presents wait for the 60 Hz pace).
        options.headless = std::getenv("KIT_BENCH_WINDOW") == nullptr;
        options.data_dir = k.dir;
        KitConfigure(options);
        ScreenSetWindowed(1);
        if (MediaInit() != 0 || ScreenSetTarget(-2) != 0) std::abort();
        k.background = WriteAndLoad(k.dir, "back.png", 800, 600, Background(800, 600));
        k.sprite = WriteAndLoad(k.dir, "sprite.png", 64, 64, Sprite(64));
        const int sizes[4] = {32, 64, 96, 120};
        for (int i = 0; i < 4; ++i) {
            k.glow[i] =
                WriteAndLoad(k.dir, "glow" + std::to_string(i) + ".png", sizes[i], sizes[i], Glow(sizes[i]));
        }
        k.bar = WriteAndLoad(k.dir, "bar.png", 4, 13, std::vector<uint32_t>(4 * 13, Argb(255, 230, 40, 40)));
        k.font = FontCreate("ＭＳ Ｐゴシック", 20, -1, 3, -1, -1, 0, -1, -1);
        return k;
    }();
    return kit;
}

struct Placement {
    float x, y;
    double scale, angle;
    int bright;
};

std::vector<Placement> Placements(int count, double min_scale, double max_scale, uint32_t seed) {
    std::vector<Placement> out(static_cast<size_t>(count));
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (Placement& p : out) {
        p.x = static_cast<float>(next() * 800);
        p.y = static_cast<float>(next() * 600);
        p.scale = min_scale + next() * (max_scale - min_scale);
        p.angle = next() * 6.28318;
        p.bright = 128 + static_cast<int>(next() * 127);
    }
    return out;
}

// The parts of a busy frame, each drawable alone to see what it costs.
enum : int { PART_BACKGROUND, PART_SPRITES, PART_EFFECTS, PART_BARS, PART_SHADE, PART_COUNT };

void DrawPart(const BenchKit& kit, int part) {
    static const std::vector<Placement> sprites = Placements(60, 1.0, 1.0, 1);
    static const std::vector<Placement> effects = Placements(150, 0.2, 1.5, 2);
    switch (part) {
        case PART_BACKGROUND:
            GfxDraw(0, 0, kit.background, DRAW_OPAQUE);
            break;
        case PART_SPRITES:  // 60 rotated 64 x 64 alpha sprites with brightness
            for (const Placement& p : sprites) {
                GfxSetBright(p.bright, p.bright, 255);
                GfxDrawRotated(p.x, p.y, p.scale, p.angle, kit.sprite, DRAW_TRANSPARENT, p.bright & 1);
            }
            GfxSetBright(255, 255, 255);
            break;
        case PART_EFFECTS:  // 150 additive, bilinear, 32..120 px at scales 0.2..1.5
            GfxSetFilter(FILTER_BILINEAR);
            GfxSetBlend(BLEND_ADD, 200);
            for (size_t i = 0; i < effects.size(); ++i) {
                const Placement& p = effects[i];
                GfxDrawRotated(p.x, p.y, p.scale, p.angle, kit.glow[i % 4], DRAW_TRANSPARENT, MIRROR_NONE);
            }
            GfxSetBlend(BLEND_NONE, 0);
            GfxSetFilter(FILTER_NEAREST);
            break;
        case PART_BARS: {  // 600 thin quads, as the boss's hit points draw them
            const float slice = 181.0f / 600;
            for (int i = 0; i < 600; ++i) {
                const float left = 535 + slice * i;
                const float right = 535 + slice * (i + 1);
                GfxDrawQuad(left, 567, right, 567, right, 580, left, 580, kit.bar, DRAW_TRANSPARENT);
            }
            break;
        }
        case PART_SHADE:  // a full-screen alpha box
            GfxSetBlend(BLEND_ALPHA, 96);
            GfxDrawBox(0, 0, 800, 600, GfxColour(0, 0, 40), 1);
            GfxSetBlend(BLEND_NONE, 0);
            break;
        default:
            break;
    }
}

void BM_BusyFrame(benchmark::State& state) {
    BenchKit& kit = Kit();
    for (auto _ : state) {
        ScreenClear();
        for (int part = 0; part < PART_COUNT; ++part) DrawPart(kit, part);
        ScreenPresent();
        benchmark::DoNotOptimize(KitReadPixel(400, 300));
    }
    state.SetLabel(KitRendererName());
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

// One part of the frame: 0 background, 1 sprites, 2 effects, 3 bar quads, 4 shade box.
void BM_FramePart(benchmark::State& state) {
    BenchKit& kit = Kit();
    const int part = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DrawPart(kit, part);
        benchmark::DoNotOptimize(KitReadPixel(400, 300));
    }
}
BENCHMARK(BM_FramePart)->DenseRange(0, PART_COUNT - 1)->Unit(benchmark::kMillisecond);

// The same text every frame: rasterised once, then a cached copy.
// 40 pictures stretched onto upright rectangles, added and tinted, as the effects draw their
// glowing bands.
void BM_StretchedRectangles(benchmark::State& state) {
    const BenchKit& kit = Kit();
    static const std::vector<Placement> bands = Placements(40, 0.5, 3.0, 3);
    for (auto _ : state) {
        GfxDraw(0, 0, kit.background, DRAW_OPAQUE);
        GfxSetBlend(BLEND_ADD, 180);
        for (size_t i = 0; i < bands.size(); ++i) {
            const Placement& p = bands[i];
            GfxSetBright(p.bright, 255, p.bright);
            const float w = static_cast<float>(40 * p.scale);
            const float h = static_cast<float>(120 * p.scale);
            GfxDrawQuad(p.x, p.y, p.x + w, p.y, p.x + w, p.y + h, p.x, p.y + h, kit.glow[i % 4],
                        DRAW_TRANSPARENT);
        }
        GfxSetBright(255, 255, 255);
        GfxSetBlend(BLEND_NONE, 0);
        benchmark::DoNotOptimize(KitReadPixel(400, 300));
    }
}
BENCHMARK(BM_StretchedRectangles)->Unit(benchmark::kMillisecond);

void BM_CachedText(benchmark::State& state) {
    BenchKit& kit = Kit();
    for (auto _ : state) {
        FontDrawText(300, 280, GfxColour(255, 255, 255), kit.font, "ゲームに戻る %d", 3);
        benchmark::DoNotOptimize(KitReadPixel(300, 290));
    }
}
BENCHMARK(BM_CachedText)->Unit(benchmark::kMicrosecond);

// Decoding a picture and making its texture: an 800 x 600 background, a 64 x 64 sprite.
void BM_PngLoad(benchmark::State& state) {
    BenchKit& kit = Kit();
    const int side = static_cast<int>(state.range(0));
    const std::string name = side == 800 ? "dat/back.png" : "dat/sprite.png";
    (void)kit;
    for (auto _ : state) {
        const int picture = GfxLoad(name.c_str(), 0);
        benchmark::DoNotOptimize(picture);
        GfxDelete(picture);
    }
}
BENCHMARK(BM_PngLoad)->Arg(800)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
