// The small drawing kit every picture of the pack is painted with: colours, outlined shapes,
// tapered limbs, glows, text through the IPA fonts and a deterministic random source.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour Hex(uint32_t rgb, double a = 1.0) {
    return Colour{((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}
Colour Mix(Colour a, Colour b, double t);
Colour Darker(Colour c, double amount = 0.45);   // towards a deep tone of the same hue
Colour Lighter(Colour c, double amount = 0.35);  // towards white
Colour WithAlpha(Colour c, double a);

void SetColour(cairo_t* cr, Colour c);
// Fills the current path with `fill` and strokes it with `line` (width w), clearing the path.
void FillOutline(cairo_t* cr, Colour fill, Colour line, double w);
// Fills with `fill` and outlines in a dark tone of the same colour.
void FillAuto(cairo_t* cr, Colour fill, double w = 1.6);

// Fills the current path with a linear gradient from `a` at (x0, y0) to `b` at (x1, y1) and
// outlines it with `line` (width w), clearing the path.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour a, Colour b, Colour line,
                double w);

// Paths (they only add to the current path).
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A limb: the hull of a circle of radius ra at a and one of radius rb at b.
void PathCapsule(cairo_t* cr, double ax, double ay, double bx, double by, double ra, double rb);
// A star or burst with `points` spikes between radii r_in and r_out.
void PathStar(cairo_t* cr, double cx, double cy, int points, double r_in, double r_out, double rot);
void PathPolygon(cairo_t* cr, const double* xy, int points);

// Soft round glow: white-hot core fading through `colour` to nothing.
void Glow(cairo_t* cr, double cx, double cy, double r, Colour colour, double core = 0.25,
          double strength = 1);
// A band of light w wide over rows y..y+h, soft at its top and bottom edges; it fades in over the
// first `ramp_in` and out over the last `ramp_out` of its width (fractions), from strength
// `alpha_in` to `alpha_out` in between.
void SoftBand(cairo_t* cr, double w, double y, double h, Colour c, double ramp_in, double ramp_out,
              double alpha_in, double alpha_out);
// Vertical gradient over a rectangle, from `top` to `bottom`.
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom);
// Vertical gradient with a middle stop at `mid_at` (0..1).
void VerticalGradient3(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour mid,
                       double mid_at, Colour bottom);

// Text through the IPA fonts, drawn as outlined paths.
enum FontFace : int { FONT_GOTHIC = 0, FONT_MINCHO = 1 };
enum TextAlign : int { ALIGN_LEFT = 0, ALIGN_CENTRE = 1, ALIGN_RIGHT = 2 };
struct TextStyle {
    FontFace face = FONT_GOTHIC;
    double size = 20;
    Colour fill = Hex(0xffffff);
    Colour fill_bottom = Hex(0xffffff);  // vertical gradient across the glyph height
    Colour outline = Hex(0x202030);
    double outline_w = 3;
    double shadow = 0;   // offset of a soft dark shadow, 0 for none
    double spacing = 0;  // extra pixels between glyphs
    double bold = 0;     // strokes the glyphs in their own fill to thicken thin faces
};
// A style in one line: size, a vertical fill gradient, the outline and its width.
TextStyle Lettering(double size, Colour top, Colour bottom, Colour outline, double outline_w,
                    FontFace face = FONT_GOTHIC);
// Draws `text` (UTF-8) with its baseline at y; returns the advance width.
double DrawText(cairo_t* cr, const char* text, double x, double y, TextAlign align, const TextStyle& style);
double TextWidth(const char* text, const TextStyle& style);
void FontsRelease();

// Words painted into pictures come from the game's catalogue (po/): a painter marks each of its
// texts as Word("日本語") (the mark the template is made from, scripts/po-update.sh) and paints
// Translated(text), the translation of the language being painted, or the text itself in the
// game's own language and wherever the catalogue has no translation yet.
constexpr const char* Word(const char* text) {
    return text;
}
const char* Translated(const char* text);
// The language being painted: none (nullptr, the game's own) or a catalogue's entries.
struct PoEntry;
void PaintLanguage(const std::vector<PoEntry>* entries);
bool PaintingTranslation();
// Whether Translated was asked since the last reset: the picture has words.
bool WordsAsked();
void WordsForget();

// Deterministic random numbers (xorshift), one stream per picture.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t Next();
    double Unit();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
};

constexpr double kPi = 3.14159265358979323846;
constexpr double Rad(double degrees) {
    return degrees * kPi / 180.0;
}
