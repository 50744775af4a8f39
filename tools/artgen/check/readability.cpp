/*
 * Scores how well a sprite's outline stands out from a stage, and how far effect pictures still
 * show at their borders. ComposeStage loads a backdrop, blends the ground over it and stores the
 * Lab value of each pixel; MeasureContrast then slides the outline band of each shown frame over
 * that stage and reduces the colour differences to a weak and a worst figure. A stage therefore
 * has to be composed, or at least passed through ComputeStageLab, before it is measured against.
 * OuterRingPeak works on a picture alone and needs no stage. The tables in the middle say which
 * sheets, stages and effects take part.
 */
#include "readability.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One bit for each of the six stages, so a seventh stage needs a wider mask here as well as a new
// enum value and a new row in kStageViews.
constexpr unsigned kAllStages = 0x3f;
// Turns a stage index into its mask bit: VOLCANO is 4, so its bit is 1 << 4 = 16. The caller
// undoes this with stages >> s & 1.
constexpr unsigned Stage(int s) {
    return 1u << s;
}
// These values double as indices into kStageViews, so both must keep the same order; otherwise a
// sheet would be measured against the wrong stage.
enum : int { FOREST = 0, MANSION, CLOCK_HALL, HIGHLAND, VOLCANO, SUMMIT };
constexpr unsigned kSectionStages =
    Stage(FOREST) | Stage(MANSION) | Stage(HIGHLAND) | Stage(VOLCANO) | Stage(SUMMIT);

// A pixel is part of the silhouette from half coverage on; the edge band reaches this far inside.
constexpr int kSolidAlpha = 128;
constexpr int kBand = 2;
// Centres of the placements: the play field above the ground line and a little into it.
constexpr int kGridStepX = 80, kGridStepY = 50;
// With a step of 50 the centres run 60, 110 and so on to 460, nine rows; 470 is only a limit and
// is not itself a centre.
constexpr int kGridTop = 60, kGridBottom = 470;

struct Lab {
    double l, a, b;
};

// Undoes the sRGB transfer curve, giving 0 to 1. Codes up to 10 (10 / 255 = 0.039) fall on the
// straight part and 11 (0.043) is the first to use the power.
double Linear(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Built once, on the first call, and then shared. Every ToLab call needs three of these values,
// and a lookup spares it a pow for each.
const std::array<double, 256>& LinearTable() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = Linear(i);
        return t;
    }();
    return table;
}

// Expects three sRGB bytes, with any alpha already blended in. White (255, 255, 255) comes out at
// l = 100 with a and b practically 0, and black at 0, 0, 0.
Lab ToLab(const unsigned char* rgb) {
    const auto& lin = LinearTable();
    const double r = lin[rgb[0]], g = lin[rgb[1]], b = lin[rgb[2]];
    // sRGB (D65) to XYZ, normalised by the white point.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // There is no division here because the white point's y is 1.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is too steep near black, so a straight line replaces it there. Both branches
    // give 6/29 at t = 216/24389, so the curve has no jump.
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Degrees(double rad) {
    return rad * 180.0 / M_PI;
}
double Radians(double deg) {
    return deg * M_PI / 180.0;
}

// Four multiplications in place of a pow call; the colour difference needs a seventh power twice
// for each pair.
double Pow7(double x) {
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

// The CIEDE2000 difference with all three parametric weights at 1. It is symmetric in p and q, and
// 0 for equal colours.
double DeltaE2000Lab(const Lab& p, const Lab& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double c_mean = (c1 + c2) / 2.0;
    const double c7 = Pow7(c_mean);
    // Stretches the a axis for dull colours: g is 0.5 when both are grey, about 0.15 at a mean
    // chroma of 25, and close to 0 for vivid ones. Chroma and hue below must use the stretched a1
    // and a2, not the raw values.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + 6103515625.0)));  // 25^7
    const double a1 = (1.0 + g) * p.a, a2 = (1.0 + g) * q.a;
    const double cp1 = std::hypot(a1, p.b), cp2 = std::hypot(a2, q.b);
    // Hue angle in degrees from 0 up to 360. A pure grey has no hue and gets 0 as a placeholder,
    // which the cp1 * cp2 tests below keep out of the result.
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    const double dl = q.l - p.l, dc = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        // Takes the short way round the hue circle: from 350 to 10 the raw difference is -340,
        // which becomes 20.
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    // Turns the hue angle into a distance that grows with chroma, so the same angle counts for
    // little between two dull colours. It is 0 when either one is grey.
    const double dhh = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));
    const double l_mean = (p.l + q.l) / 2.0, cp_mean = (cp1 + cp2) / 2.0;
    // With a grey on one side the sum is kept undivided, so the mean is simply the other colour's
    // hue: 0 and 200 give 200, not 100.
    double h_mean = h1 + h2;
    if (cp1 * cp2 != 0) {
        // Puts the mean on the short arc between the hues. For 300 and 20 the sum 320 becomes 680
        // and the mean 340; for 350 and 10 the sum 360 becomes 0 and the mean 0. A plain average
        // would land on the opposite side of the circle.
        if (std::fabs(h1 - h2) > 180) h_mean += h1 + h2 < 360 ? 360 : -360;
        h_mean /= 2.0;
    }
    const double t = 1 - 0.17 * std::cos(Radians(h_mean - 30)) + 0.24 * std::cos(Radians(2 * h_mean)) +
                     0.32 * std::cos(Radians(3 * h_mean + 6)) - 0.20 * std::cos(Radians(4 * h_mean - 63));
    const double l50 = (l_mean - 50) * (l_mean - 50);
    // Lightness steps count in full around l = 50 and less towards both ends: at a mean of 100 sl
    // is about 1.75. In the same way sc and sh discount differences between vivid colours.
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cp_mean;
    const double sh = 1 + 0.015 * cp_mean * t;
    const double cpm7 = Pow7(cp_mean);
    // Couples chroma and hue for saturated blues. It peaks at a mean hue of 275, where it nears
    // -1.73, and dies away within a few tens of degrees. Its size stays below 2, so the sum under
    // the final root cannot go negative.
    const double rt = -2.0 * std::sqrt(cpm7 / (cpm7 + 6103515625.0)) *
                      std::sin(Radians(60.0 * std::exp(-((h_mean - 275) / 25) * ((h_mean - 275) / 25))));
    const double tl = dl / sl, tc = dc / sc, th = dhh / sh;
    return std::sqrt(tl * tl + tc * tc + th * th + rt * tc * th);
}

// One frame's silhouette band: its solid pixels within kBand of a pixel that is not solid.
struct BandPixel {
    // Kept relative to the frame rather than the sheet, so that one traced band can be placed
    // anywhere on the stage by adding an offset.
    int x, y;   // inside the frame
    int alpha;  // kSolidAlpha..255
    unsigned char rgb[3];
};

// Collects the band of the frame that starts at sheet column x0. The window is square, so diagonal
// neighbours count: a solid 10 x 10 block keeps an inner 6 x 6 out and yields 64 pixels. A frame
// with no solid pixel gives an empty band.
std::vector<BandPixel> TraceBand(const RgbaImage& sheet, int x0, int w, int h) {
    // Everything beyond the frame counts as not solid. The neighbouring frame in the sheet can't
    // leak in, and a figure cut off by its frame has a band along the cut.
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && sheet.At(x0 + x, y)[3] >= kSolidAlpha;
    };
    std::vector<BandPixel> band;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!solid(x, y)) continue;
            bool near_outside = false;
            for (int dy = -kBand; dy <= kBand && !near_outside; ++dy) {
                for (int dx = -kBand; dx <= kBand && !near_outside; ++dx)
                    near_outside = !solid(x + dx, y + dy);
            }
            if (!near_outside) continue;
            const unsigned char* p = sheet.At(x0 + x, y);
            band.push_back({x, y, p[3], {p[0], p[1], p[2]}});
        }
    }
    return band;
}

// Picks the value at rank q * size without a full sort, and leaves v reordered. With 20 values and
// q = 0.10 it returns the third smallest; with an even count the median is the upper of the middle
// two. An empty list gives 0.
double Percentile(std::vector<double>& v, double q) {
    if (v.empty()) return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// The placement's score: the median difference over the band pixels that land on the screen.
double PlacementScore(const std::vector<BandPixel>& band, const StageLook& stage, int left, int top,
                      std::vector<double>& diffs) {
    const RgbaImage& img = stage.image;
    // The buffer belongs to the caller and is only emptied here, so its storage is reused from one
    // placement to the next.
    diffs.clear();
    for (const BandPixel& p : band) {
        const int sx = left + p.x, sy = top + p.y;
        if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
        const unsigned char* bg = img.At(sx, sy);
        // The colour as it appears on screen, since band pixels may be partly transparent. Adding
        // 127 rounds the division: 200 at alpha 128 over 100 gives 38427 / 255 = 150.
        unsigned char seen[3];
        for (int c = 0; c < 3; ++c)
            seen[c] = static_cast<unsigned char>((p.rgb[c] * p.alpha + bg[c] * (255 - p.alpha) + 127) / 255);
        const float* behind = &stage.lab[(static_cast<size_t>(sy) * img.width + sx) * 3];
        diffs.push_back(DeltaE2000Lab(ToLab(seen), Lab{behind[0], behind[1], behind[2]}));
    }
    // Exactly half on screen still counts: of 100 band pixels 50 are enough and 49 are not. A real
    // difference is never negative, so -1 can't be mistaken for a score.
    if (diffs.size() * 2 < band.size()) return -1.0;  // mostly off screen: not a placement
    return Percentile(diffs, 0.5);
}

bool ReadInto(const std::string& file, RgbaImage* out) {
    return ReadRgbaPng(file, out);
}

}  // namespace

// Indexed by the stage enum above. The clock hall shares the mansion's ground picture and differs
// only in its backdrop.
const StageView kStageViews[kStageViewCount] = {
    {"forest", "dat/img/stage1/back.png", "dat/img/stage1/block1.png"},
    {"mansion", "dat/img/stage2/back1.png", "dat/img/stage2/block1.png"},
    {"clock hall", "dat/img/stage2/back2.png", "dat/img/stage2/block1.png"},
    {"highland", "dat/img/stage3/back.png", "dat/img/stage3/block1.png"},
    {"volcano", "dat/img/stage4/back.png", "dat/img/stage4/block1.png"},
    {"summit", "dat/img/stage5/back.png", "dat/img/stage5/block1.png"},
};

// The heroine and the fliers meet every stage (fliers join every boss fight as reinforcements);
// the knight walks in the sections; each boss, its ball and the hazards stay on their own stage.
const std::vector<ActorSheet> kActorSheets = {
    {PictureRowOf("dat/img/char/m00.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m01.png"), "heroine", 6, kAllStages},
    {PictureRowOf("dat/img/char/m02.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m03.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m05-0.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m05-1.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m05-2.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m05-3.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m05-4.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m06-0.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m06-1.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m06-2.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m06-3.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m06-4.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m07.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m08.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m09.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/char/m10.png"), "heroine", 6, kAllStages},
    {PictureRowOf("dat/img/char/m11.png"), "heroine", 4, kAllStages},
    {PictureRowOf("dat/img/enemy/yousei1.png"), "green flier", 4, kAllStages},
    {PictureRowOf("dat/img/enemy/yousei2.png"), "blue flier", 4, kAllStages},
    {PictureRowOf("dat/img/enemy/yousei3.png"), "red flier", 4, kAllStages},
    {PictureRowOf("dat/img/enemy/yoroi.png"), "knight", 4, kSectionStages},
    {PictureRowOf("dat/img/stage1/k00.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k01.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k02.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k03.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k05.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k06.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage1/k07.png"), "boss 1", 4, Stage(FOREST)},
    {PictureRowOf("dat/img/stage2/teishi.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/damage.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/tame.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/dash.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/jump.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/kiru.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/jumpgiri.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage2/jikanteishi.png"), "boss 2", 4, Stage(CLOCK_HALL)},
    {PictureRowOf("dat/img/stage3/teishi.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/damage.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/tame.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/dash.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/kiri.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/dashgiri.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage3/gurd.png"), "boss 3", 4, Stage(HIGHLAND)},
    {PictureRowOf("dat/img/stage4/teishi.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/damage.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/guruguru.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/dash.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/jump.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/nage.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/gurd.png"), "boss 4", 4, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/hashiru.png"), "boss 4", 6, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/furimawashi.png"), "boss 4", 8, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage4/tekkyuu.png"), "boss 4 ball", 1, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage5/teishi.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/damage.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/tame.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/tateidou.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/yokoidou.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/shot01.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage5/shot02.png"), "boss 5", 4, Stage(SUMMIT)},
    {PictureRowOf("dat/img/stage4/yougan.png"), "lava blob", 1, Stage(VOLCANO)},
    {PictureRowOf("dat/img/stage5/iwa.png"), "rock", 1, Stage(SUMMIT)},
};

// The white-out is left out: it covers the whole screen exactly, so its border is the screen's.
const std::vector<EffectPicture> kEffectPictures = {
    {PictureRowOf("dat/img/eff/baku_eff.png")},       {PictureRowOf("dat/img/eff/ring_eff1.png")},
    {PictureRowOf("dat/img/eff/b_death_eff.png")},    {PictureRowOf("dat/img/eff/ch_death.png")},
    {PictureRowOf("dat/img/eff/dam_eff.png")},        {PictureRowOf("dat/img/eff/slash_eff2.png")},
    {PictureRowOf("dat/img/eff/velka_issen4.png")},   {PictureRowOf("dat/img/eff/velka_tame1.png")},
    {PictureRowOf("dat/img/eff/lazer_body1.png"), 4}, {PictureRowOf("dat/img/eff/stage.png")},
    {PictureRowOf("dat/img/eff/start.png")},          {PictureRowOf("dat/img/eff/wispen.png")},
    {PictureRowOf("dat/img/eff/power_up.png")},       {PictureRowOf("dat/img/eff/gurd2_eff.png")},
    {PictureRowOf("dat/img/eff/hikari_eff.png")},     {PictureRowOf("dat/img/eff/wind.png")},
    {PictureRowOf("dat/img/stage5/kakuhou.png")},     {PictureRowOf("dat/img/stage5/kakuhou2.png")},
    {PictureRowOf("dat/img/stage5/kakuhou3.png")},    {PictureRowOf("dat/img/char/kiri01_ef.png")},
    {PictureRowOf("dat/img/char/kiri02_ef.png")},     {PictureRowOf("dat/img/char/kiri03_ef.png")},
    {PictureRowOf("dat/img/char/kiri04_ef.png")},     {PictureRowOf("dat/img/char/kiri05_ef.png")},
    {PictureRowOf("dat/img/char/kiriage_ef.png")},    {PictureRowOf("dat/img/char/kirioroshi_ef.png")},
    {PictureRowOf("dat/img/char/dashgiri_ef.png")},   {PictureRowOf("dat/img/char/kaitengiri_ef.png")},
    {PictureRowOf("dat/img/stage1/k04.png")},         {PictureRowOf("dat/img/stage1/ke00.png")},
    {PictureRowOf("dat/img/stage2/se.png")},          {PictureRowOf("dat/img/stage3/pellar_kiri.png")},
    {PictureRowOf("dat/img/stage5/ub00.png")},
};

// Reads a PNG into tightly packed rows of 8-bit RGBA, four bytes a pixel. If the file can't be
// opened as a PNG, out is left as it was; if decoding fails later, its size and buffer have
// already changed, so callers must not use it after false.
bool ReadRgbaPng(const std::string& file, RgbaImage* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    // The format has to be set between the two libpng calls: it makes the library convert whatever
    // the file holds, and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// Returns false when either picture can't be read, and out may then be half filled, with no
// matching Lab data.
bool ComposeStage(const std::string& data_dir, const StageView& view, StageLook* out) {
    RgbaImage& img = out->image;
    RgbaImage ground;
    if (!ReadInto(data_dir + "/" + view.backdrop, &img) || !ReadInto(data_dir + "/" + view.ground, &ground))
        return false;
    // The ground starts at row 500 and is repeated across the width by the modulo; rows that would
    // fall below the backdrop are cut off. The backdrop's own alpha is ignored.
    for (int y = 500; y < std::min(img.height, 500 + ground.height); ++y) {
        for (int x = 0; x < img.width; ++x) {
            const unsigned char* g = ground.At(x % ground.width, y - 500);
            unsigned char* d = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<unsigned char>((g[c] * g[3] + d[c] * (255 - g[3]) + 127) / 255);
        }
    }
    // Must come after the blending, or scores near the ground would be taken against the bare
    // backdrop.
    ComputeStageLab(out);
    return true;
}

// Fills three floats a pixel, in the order l, a, b and row by row, which is the layout
// PlacementScore indexes. Call it again whenever the image changes.
void ComputeStageLab(StageLook* look) {
    const RgbaImage& img = look->image;
    look->lab.resize(static_cast<size_t>(img.width) * img.height * 3);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const Lab lab = ToLab(img.At(x, y));
            float* d = &look->lab[(static_cast<size_t>(y) * img.width + x) * 3];
            d[0] = static_cast<float>(lab.l);
            d[1] = static_cast<float>(lab.a);
            d[2] = static_cast<float>(lab.b);
        }
    }
}

// Pools the scores of all shown frames, so one hard-to-see frame can pull the weak figure down.
// Frames are read from the left edge of the sheet, and those beyond layout.shown are not looked
// at.
Contrast MeasureContrast(const RgbaImage& sheet, const ActorSheet& layout, const StageLook& stage) {
    std::vector<double> scores, diffs;
    for (int f = 0; f < layout.shown; ++f) {
        const std::vector<BandPixel> band =
            TraceBand(sheet, f * layout.frame_w, layout.frame_w, layout.frame_h);
        if (band.empty()) continue;
        const int half_w = layout.frame_w / 2, half_h = layout.frame_h / 2;
        for (int cy = kGridTop; cy <= kGridBottom; cy += kGridStepY) {
            // Centres start half a step in: 40, 120, 200 and so on. Frames near the sides may hang
            // off the screen, which PlacementScore deals with.
            for (int cx = kGridStepX / 2; cx < stage.image.width; cx += kGridStepX) {
                const double score = PlacementScore(band, stage, cx - half_w, cy - half_h, diffs);
                if (score >= 0) scores.push_back(score);
            }
        }
    }
    Contrast c;
    c.placements = static_cast<int>(scores.size());
    // With nothing measured only the placement count is set, to 0; the other fields keep the
    // values Contrast starts with.
    if (scores.empty()) return c;
    c.worst = *std::min_element(scores.begin(), scores.end());
    // The tenth percentile rather than the minimum, so a few unlucky spots don't decide the
    // result; those show up in worst.
    c.weak = Percentile(scores, 0.10);
    return c;
}

// Returns the strongest value, 0 to 255, on the one-pixel border of any frame; 0 means each frame
// fades out completely.
int OuterRingPeak(const RgbaImage& picture, const EffectPicture& layout) {
    const int fw = picture.width / layout.frames;
    int peak = 0;
    // A beam is meant to run on past its picture, so the stretch where it leaves is exempt. With a
    // height of 40 and beam_half 4, rows 16 to 24 of column 0 are skipped.
    auto look = [&](int x, int y) {
        const bool beam_end =
            layout.beam_half > 0 && ((x == 0 && std::abs(y - picture.height / 2) <= layout.beam_half) ||
                                     (y == 0 && std::abs(x - fw / 2) <= layout.beam_half));
        if (beam_end) return;
        const unsigned char* p = picture.At(x, y);
        // Additive pictures are judged by their brightest channel, because black adds nothing to
        // the screen whatever its alpha.
        peak =
            std::max(peak, layout.blend == PICTURE_ADDITIVE ? static_cast<int>(std::max({p[0], p[1], p[2]}))
                                                            : static_cast<int>(p[3]));
    };
    // Each frame is cut out and drawn by itself, so its inner sides in the strip are borders too.
    // Corners are visited twice, which doesn't alter a maximum.
    for (int f = 0; f < layout.frames; ++f) {
        const int x0 = f * fw, x1 = x0 + fw - 1;
        for (int x = x0; x <= x1; ++x) {
            look(x, 0);
            look(x, picture.height - 1);
        }
        for (int y = 0; y < picture.height; ++y) {
            look(x0, y);
            look(x1, y);
        }
    }
    return peak;
}

double DeltaE2000(const unsigned char* a, const unsigned char* b) {
    return DeltaE2000Lab(ToLab(a), ToLab(b));
}

// Takes plain arrays in the order l, a, b because the Lab type is private to this source. Wrapping
// them in Lab selects the overload above, so this does not call itself.
double DeltaE2000Lab(const double* lab1, const double* lab2) {
    return DeltaE2000Lab(Lab{lab1[0], lab1[1], lab1[2]}, Lab{lab2[0], lab2[1], lab2[2]});
}
