/*
 * Paints shapes, light and lettering on a cairo context, and supplies the words and random numbers
 * that go into pictures. A shape takes two steps: path helpers append to the context's current
 * path, then a fill helper paints that path and empties it for the next shape. Lettering is turned
 * from UTF-8 into glyph outlines by one routine, run once on a scratch surface to measure and
 * again to draw. Font handles, the chosen catalogue and the words flag are file-wide state without
 * locks, so concurrent callers would have to serialise their calls.
 */
#include "draw.h"

#include <cairo-ft.h>
#include <ft2build.h>

#include "platform/po_read.h"
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>

Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The amount is scaled by 1.6 and capped at 1: the default 0.45 goes 72% of the way to the deep
// tone, and from 0.625 up the result is the deep tone itself. Alpha is kept.
Colour Darker(Colour c, double amount) {
    // Shade towards a deep, slightly cool tone of the colour itself, never pure black.
    const Colour deep{c.r * 0.25, c.g * 0.22, c.b * 0.3 + 0.04, c.a};
    return Mix(c, deep, amount * 1.6 > 1 ? 1 : amount * 1.6);
}

Colour Lighter(Colour c, double amount) {
    // White takes the colour's own alpha, so lightening never changes how opaque it is.
    return Mix(c, Colour{1, 1, 1, c.a}, amount);
}

Colour WithAlpha(Colour c, double a) {
    c.a = a;
    return c;
}

void SetColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void FillOutline(cairo_t* cr, Colour fill, Colour line, double w) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    if (w > 0) {
        SetColour(cr, line);
        cairo_set_line_width(cr, w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        // Without a stroke nothing has consumed the preserved path yet; left in place, it would be
        // painted again with the next shape.
        cairo_new_path(cr);
    }
}

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Colour a, Colour b, Colour line,
                double w) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can go as soon as the fill is
    // done.
    cairo_pattern_destroy(g);
    SetColour(cr, line);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void FillAuto(cairo_t* cr, Colour fill, double w) {
    FillOutline(cr, fill, Darker(fill, 0.6), w);
}

// Adds a unit circle under a moved, turned and scaled matrix. Both radii must be non-zero, because
// cairo refuses a scale of 0 and puts the context into an error state.
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Starts a fresh piece; otherwise cairo_arc would draw a line from the current point to the
    // start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The matrix is restored before anyone strokes the path, so the outline keeps an even width
    // instead of being stretched by rx and ry. The points already added stay where they are.
    cairo_restore(cr);
}

// The four arcs run clockwise on screen, and cairo_arc itself adds the straight sides between
// them. Keep r within half of w and of h, or neighbouring corners overlap.
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void PathCapsule(cairo_t* cr, double ax, double ay, double bx, double by, double ra, double rb) {
    const double dx = bx - ax, dy = by - ay;
    const double d = std::sqrt(dx * dx + dy * dy);
    // One circle lies inside the other, so the hull is just the larger one. This also keeps the
    // acos below within -1..1 and avoids dividing by a zero distance.
    if (d < 1e-6 || d <= std::fabs(ra - rb)) {
        const bool a_big = ra >= rb;
        cairo_new_sub_path(cr);
        cairo_arc(cr, a_big ? ax : bx, a_big ? ay : by, a_big ? ra : rb, 0, 2 * kPi);
        cairo_close_path(cr);
        return;
    }
    const double base = std::atan2(dy, dx);
    // Angle between the axis and the points where the common tangents touch. With ra 5, rb 3 and d
    // 4 it is acos(0.5), 60 degrees: the arc at a spans 240 degrees round the back, the one at b
    // the remaining 120, and the lines joining them are the tangents.
    const double off = std::acos((ra - rb) / d);
    cairo_new_sub_path(cr);
    cairo_arc(cr, ax, ay, ra, base + off, base - off + 2 * kPi);
    cairo_arc(cr, bx, by, rb, base - off, base + off);
    cairo_close_path(cr);
}

// Corners alternate between the outer and inner radius, starting with a spike at angle rot. Five
// points give ten corners 36 degrees apart; as y grows downwards, a rot of -kPi / 2 points the
// first spike up.
void PathStar(cairo_t* cr, double cx, double cy, int points, double r_in, double r_out, double rot) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rot + i * kPi / points;
        const double r = (i % 2 == 0) ? r_out : r_in;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void PathPolygon(cairo_t* cr, const double* xy, int points) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

// The colour's own alpha is ignored; strength sets the opacity. With core 0.25 the stops fall at
// 0, 0.25, 0.5875 and 1. The current path should be empty on entry, since whatever it holds is
// filled along with the disc.
void Glow(cairo_t* cr, double cx, double cy, double r, Colour colour, double core, double strength) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    const Colour white = Lighter(colour, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0, white.r, white.g, white.b, strength);
    cairo_pattern_add_color_stop_rgba(p, core, colour.r, colour.g, colour.b, 0.85 * strength);
    cairo_pattern_add_color_stop_rgba(p, core + (1 - core) * 0.45, colour.r, colour.g, colour.b,
                                      0.3 * strength);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void SoftBand(cairo_t* cr, double w, double y, double h, Colour c, double ramp_in, double ramp_out,
              double alpha_in, double alpha_out) {
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(across, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(across, ramp_in, c.r, c.g, c.b, alpha_in);
    // The ramps are measured from opposite ends, so together they should not exceed 1. With 0.2
    // and 0.3 the band holds between 0.2 and 0.7 of its width.
    cairo_pattern_add_color_stop_rgba(across, 1 - ramp_out, c.r, c.g, c.b, alpha_out);
    cairo_pattern_add_color_stop_rgba(across, 1, c.r, c.g, c.b, 0);
    cairo_pattern_t* down = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(down, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(down, 0.5, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(down, 1, 0, 0, 0, 0);
    cairo_set_source(cr, across);
    // The mask multiplies the two gradients, using only the alpha of the vertical one. Both are
    // fully transparent at their ends and continue that way outside, so no clip or rectangle is
    // needed.
    cairo_mask(cr, down);
    cairo_pattern_destroy(down);
    cairo_pattern_destroy(across);
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour bottom) {
    VerticalGradient3(cr, x, y, w, h, top, Mix(top, bottom, 0.5), 0.5, bottom);
}

void VerticalGradient3(cairo_t* cr, double x, double y, double w, double h, Colour top, Colour mid,
                       double mid_at, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, mid_at, mid.r, mid.g, mid.b, mid.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---------------------------------------------------------------- text

namespace {

// Indexed by FontFace, like the two handle arrays below, so the order must match the enum.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
};

FT_Library ft_library = nullptr;
FT_Face ft_faces[2] = {nullptr, nullptr};
cairo_font_face_t* cairo_faces[2] = {nullptr, nullptr};

// Opens a font on first use and caches it. A failure ends the whole process, so callers never have
// to handle a missing face.
cairo_font_face_t* Face(FontFace face) {
    if (cairo_faces[face] != nullptr) return cairo_faces[face];
    if (ft_library == nullptr && FT_Init_FreeType(&ft_library) != 0) {
        std::fprintf(stderr, "artgen: FreeType did not start\n");
        std::exit(1);
    }
    if (FT_New_Face(ft_library, kFontFiles[face], 0, &ft_faces[face]) != 0) {
        std::fprintf(stderr, "artgen: cannot open font %s\n", kFontFiles[face]);
        std::exit(1);
    }
    cairo_faces[face] = cairo_ft_font_face_create_for_ft_face(ft_faces[face], 0);
    return cairo_faces[face];
}

// Hinting is off so that advances are not rounded to whole pixels; a width measured on the scratch
// surface then also fits text drawn under a scaled matrix.
void SelectFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, Face(style.face));
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// Adds the glyph outlines of `text` to the path, one glyph at a time so that spacing applies.
double TextPathAt(cairo_t* cr, const char* text, double x, double y, const TextStyle& style) {
    double pen = x;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        int len = 1;
        // The lead byte gives the length of the UTF-8 sequence: 0xE3, which begins the kana, means
        // three bytes.
        if (*p >= 0xF0) {
            len = 4;
        } else if (*p >= 0xE0) {
            len = 3;
        } else if (*p >= 0xC0) {
            len = 2;
        }
        char glyph[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < len && p[i] != 0; ++i) glyph[i] = static_cast<char>(p[i]);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, glyph, &ext);
        cairo_move_to(cr, pen, y);
        cairo_text_path(cr, glyph);
        pen += ext.x_advance + style.spacing;
        p += len;
    }
    // Spacing belongs between glyphs, so the one after the last is taken off: three glyphs of
    // advance 20 with spacing 2 move the pen by 66 and return 64.
    return pen - x - style.spacing;
}

}  // namespace

TextStyle Lettering(double size, Colour top, Colour bottom, Colour outline, double outline_w, FontFace face) {
    TextStyle st;
    st.face = face;
    st.size = size;
    st.fill = top;
    st.fill_bottom = bottom;
    st.outline = outline;
    st.outline_w = outline_w;
    return st;
}

double TextWidth(const char* text, const TextStyle& style) {
    // The tiny surface only provides a context to measure with; the path built on it is never
    // painted.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    SelectFont(cr, style);
    const double w = TextPathAt(cr, text, 0, 0, style);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

double DrawText(cairo_t* cr, const char* text, double x, double y, TextAlign align, const TextStyle& style) {
    const double w = TextWidth(text, style);
    double left = x;
    if (align == ALIGN_CENTRE) left = x - w / 2;
    if (align == ALIGN_RIGHT) left = x - w;
    cairo_save(cr);
    SelectFont(cr, style);
    // cairo_save does not cover the path, so a path the caller had begun is dropped here.
    cairo_new_path(cr);
    if (style.shadow > 0) {
        cairo_save(cr);
        cairo_translate(cr, style.shadow, style.shadow);
        TextPathAt(cr, text, left, y, style);
        cairo_set_source_rgba(cr, 0.02, 0.02, 0.08, 0.55);
        cairo_set_line_width(cr, style.outline_w + 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    TextPathAt(cr, text, left, y, style);
    if (style.outline_w > 0) {
        SetColour(cr, style.outline);
        cairo_set_line_width(cr, style.outline_w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline goes down before the fill, which then covers its inner half: an opaque fill
        // leaves about 1.5 pixels visible of a width of 3, and less when bold is set.
        cairo_stroke_preserve(cr);
    }
    // Spans roughly the glyph height around the baseline: at size 20, from 17 above y to 2 below
    // it.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - style.size * 0.85, 0, y + style.size * 0.1);
    cairo_pattern_add_color_stop_rgba(p, 0, style.fill.r, style.fill.g, style.fill.b, style.fill.a);
    cairo_pattern_add_color_stop_rgba(p, 1, style.fill_bottom.r, style.fill_bottom.g, style.fill_bottom.b,
                                      style.fill_bottom.a);
    cairo_set_source(cr, p);
    if (style.bold > 0) {
        cairo_set_line_width(cr, style.bold);
        cairo_stroke_preserve(cr);
    }
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    return w;
}

// Taken apart in reverse order of creation, since a cairo face uses its FreeType face, which
// belongs to the library. Clearing the pointers lets Face open the fonts again later.
void FontsRelease() {
    for (int i = 0; i < 2; ++i) {
        if (cairo_faces[i] != nullptr) cairo_font_face_destroy(cairo_faces[i]);
        if (ft_faces[i] != nullptr) FT_Done_Face(ft_faces[i]);
        cairo_faces[i] = nullptr;
        ft_faces[i] = nullptr;
    }
    if (ft_library != nullptr) FT_Done_FreeType(ft_library);
    ft_library = nullptr;
}

// ---------------------------------------------------------------- random

uint64_t Rng::Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

double Rng::Unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd, so
    // the result stays below 1.
    return static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

// ---------------------------------------------------------------- words

namespace {

// Borrowed, not owned: the entries must outlive the painting, or until another language is set.
const std::vector<PoEntry>* painted_language = nullptr;
bool words_asked = false;

}  // namespace

const char* Translated(const char* text) {
    // Set before the language is looked at, so pictures with words are also recognised when
    // painting in the game's own language.
    words_asked = true;
    if (painted_language == nullptr) return text;
    for (const PoEntry& entry : *painted_language) {
        // Entries with a context, fuzzy ones and untranslated ones are passed over. The pointer
        // returned below reaches into the entry, so it is valid only while the catalogue is
        // unchanged.
        if (entry.context.empty() && entry.id == text && !entry.fuzzy && !entry.translation.empty()) {
            return entry.translation.c_str();
        }
    }
    return text;
}

void PaintLanguage(const std::vector<PoEntry>* entries) {
    painted_language = entries;
}

bool PaintingTranslation() {
    return painted_language != nullptr;
}

bool WordsAsked() {
    return words_asked;
}

// Call before a picture is painted and read WordsAsked afterwards; otherwise the flag still
// reports words from an earlier one.
void WordsForget() {
    words_asked = false;
}
