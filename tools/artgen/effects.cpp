// Effects, all made to be added to the screen (black adds nothing): the heroine's slash sheets,
// bursts, flashes, rings, sparkles, the section-opening titles, wind and the pillar of light.
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "figure.h"
#include "painters.h"

namespace {

// A crescent swept from angle a0 to a1 (radians, cairo's convention) around (cx, cy), flattened
// vertically by `squash`; brightest at the leading end a1, thickest in its middle.
void Crescent(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double thick, double squash,
              Colour c, double alpha) {
    constexpr int kPoints = 32;
    const double rr = r + thick * 0.2;
    const double x0 = cx + rr * std::cos(a0), y0 = cy + rr * std::sin(a0) * squash;
    const double x1 = cx + rr * std::cos(a1), y1 = cy + rr * std::sin(a1) * squash;
    for (int pass = 0; pass < 3; ++pass) {
        const double widen = pass == 0 ? 2.2 : (pass == 1 ? 1.0 : 0.35);
        const Colour col = pass == 2 ? Hex(0xffffff) : c;
        const double pass_alpha = alpha * (pass == 0 ? 0.3 : (pass == 1 ? 0.75 : 0.95));
        cairo_new_path(cr);
        for (int i = 0; i <= kPoints; ++i) {
            const double b = a0 + (a1 - a0) * i / kPoints;
            cairo_line_to(cr, cx + rr * std::cos(b), cy + rr * std::sin(b) * squash);
        }
        for (int i = kPoints; i >= 0; --i) {
            const double t = static_cast<double>(i) / kPoints;
            const double b = a0 + (a1 - a0) * t;
            const double w = thick * widen * std::sin(kPi * (0.15 + 0.85 * t));
            cairo_line_to(cr, cx + (rr - w) * std::cos(b), cy + (rr - w) * std::sin(b) * squash);
        }
        cairo_close_path(cr);
        // Brightest at the leading end of the sweep.
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, pass_alpha * 0.1);
        cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, pass_alpha);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// One frame of a sweeping slash: the arc grows over the first frames and fades in the last.
void SweepFrame(cairo_t* cr, int step, int steps, double cx, double cy, double r, double a0, double a1,
                double thick, double squash, Colour c) {
    const double reach = std::min(1.0, (step + 1.0) / (steps - 1.0));
    const double fade = step == steps - 1 ? 0.45 : 1.0;
    const double tail = step == steps - 1 ? 0.45 : 0.0;
    Crescent(cr, cx, cy, r, a0 + (a1 - a0) * tail, a0 + (a1 - a0) * reach, thick, squash, c, fade);
}

constexpr Colour kHeroineSlash = Hex(0x7ad8ff);

void Streak(cairo_t* cr, double x0, double y, double x1, double w, Colour c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, alpha);
    cairo_set_source(cr, g);
    PathEllipse(cr, (x0 + x1) / 2, y, std::fabs(x1 - x0) / 2, w);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Burst(cairo_t* cr, double c, double r, Colour col, int points, double rot) {
    Glow(cr, c, c, r, col, 0.15, 0.9);
    PathStar(cr, c, c, points, r * 0.22, r * 0.95, rot);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.4, col.r, col.g, col.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Ring(cairo_t* cr, double c, double r, double w, Colour col) {
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, r - w, c, c, r + w);
    cairo_pattern_add_color_stop_rgba(p, 0, col.r, col.g, col.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.75, col.r, col.g, col.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, col.r, col.g, col.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, c, c, r + w, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Title(cairo_t* cr, const char* text, Colour tint) {
    // A complete title card within its 200 x 40 picture: a dark plate that melts away at its ends,
    // gold rules above and below, diamonds either side of the word. Nothing touches the border, so
    // the card opens cleanly while the opening stretches it into place.
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, 0, 200, 0);
    cairo_pattern_add_color_stop_rgba(plate, 0, 0.03, 0.04, 0.12, 0);
    cairo_pattern_add_color_stop_rgba(plate, 0.2, 0.03, 0.04, 0.12, 0.7);
    cairo_pattern_add_color_stop_rgba(plate, 0.8, 0.03, 0.04, 0.12, 0.7);
    cairo_pattern_add_color_stop_rgba(plate, 1, 0.03, 0.04, 0.12, 0);
    cairo_set_source(cr, plate);
    cairo_rectangle(cr, 2, 4, 196, 32);
    cairo_fill(cr);
    cairo_pattern_destroy(plate);
    for (double y : {2.0, 37.0}) {
        cairo_pattern_t* rule = cairo_pattern_create_linear(2, 0, 198, 0);
        cairo_pattern_add_color_stop_rgba(rule, 0, 0.95, 0.8, 0.45, 0);
        cairo_pattern_add_color_stop_rgba(rule, 0.5, 1, 0.9, 0.6, 1);
        cairo_pattern_add_color_stop_rgba(rule, 1, 0.95, 0.8, 0.45, 0);
        cairo_set_source(cr, rule);
        cairo_rectangle(cr, 2, y, 196, 1.5);
        cairo_fill(cr);
        cairo_pattern_destroy(rule);
    }
    TextStyle st = Lettering(36, Hex(0xffffff), tint, Hex(0x0a0c24), 3.5);
    st.spacing = 4;
    const double w = TextWidth(text, st);
    const double sx = w > 150 ? 150 / w : 1;
    cairo_save(cr);
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, sx, 1);
    DrawText(cr, text, 0, 34, ALIGN_CENTRE, st);
    cairo_restore(cr);
    for (int side = -1; side <= 1; side += 2) {
        const double cx = 100 + side * (w * sx / 2 + 12);
        const double diamond[] = {cx, 14, cx + 5, 20, cx, 26, cx - 5, 20};
        PathPolygon(cr, diamond, 4);
        FillOutline(cr, Hex(0xffe090), Hex(0x4a3010), 1.2);
    }
}

void PillarLayer(cairo_t* cr, int layer) {
    // Stretched up to 720 x 700: only the horizontal profile matters. A smooth bell (many stops,
    // so the stretch shows no bands) that reaches black well inside the picture's sides.
    const Colour cols[3] = {Hex(0xffb040), Hex(0xffe070), Hex(0xffffff)};
    const double widths[3] = {0.42, 0.3, 0.16};
    const Colour c = cols[layer];
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 64, 0);
    constexpr int kStops = 33;
    for (int i = 0; i < kStops; ++i) {
        const double u = static_cast<double>(i) / (kStops - 1);
        const double d = (u - 0.5) / widths[layer];
        const double bell = std::exp(-2.2 * d * d) * std::clamp(1.0 - std::fabs(u - 0.5) * 2.0, 0.0, 1.0);
        const Colour col = Mix(c, Hex(0xffffff), std::exp(-8 * d * d));
        cairo_pattern_add_color_stop_rgba(p, u, col.r, col.g, col.b, bell);
    }
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Wind(cairo_t* cr) {
    // Long curling streaks; eight copies 200 pixels apart cross the whole screen. The gust is
    // added at about a fifth of its strength for most of its life, so the streaks are painted
    // white-hot with a soft sheath, bright enough to read as wind even then.
    Rng rng(31);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 22; ++i) {
        const double y = rng.Range(30, 570);
        const double x = rng.Range(10, 70);
        const double len = rng.Range(110, 160);
        const bool curl = rng.Unit() < 0.4;
        const double width = rng.Range(2.5, 4.5);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + len * 0.4, y - 6, x + len * 0.7, y + 4, x + len, y - 2);
            if (curl) cairo_curve_to(cr, x + len + 12, y - 6, x + len + 6, y - 16, x + len - 4, y - 11);
            cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + len, 0);
            const double a = pass == 0 ? 0.35 : 1.0;
            cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0);
            cairo_pattern_add_color_stop_rgba(g, 0.35, 0.9, 0.97, 1, a);
            cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, a);
            cairo_set_source(cr, g);
            cairo_set_line_width(cr, pass == 0 ? width * 3 : width);
            cairo_stroke(cr);
            cairo_pattern_destroy(g);
        }
    }
}

}  // namespace

void PaintSlash(cairo_t* cr, int frame, int sheet) {
    // Frames are 120 x 120 centred 20 pixels in front of the heroine; posed facing right here, so
    // she stands at (40, 60). Shown from the rightmost frame to the leftmost.
    const int frames = sheet == SLASH_SPIN ? 6 : 4;
    const int step = frames - 1 - frame;
    if (sheet == SLASH_SPIN) {
        // Centred on the heroine: a full ring around her, its bright head turning.
        const double head = Rad(-90 + step * 60.0);
        Crescent(cr, 60, 60, 52, head - Rad(200), head, 12, 0.5, kHeroineSlash, 1);
        Crescent(cr, 60, 60, 44, head - Rad(120) + kPi, head + kPi, 7, 0.5, Hex(0xb0f0ff), 0.5);
        return;
    }
    FaceLeft(cr, 120);
    switch (sheet) {
        case SLASH_COMBO1 + 0:  // diagonal down-cut
            SweepFrame(cr, step, 4, 44, 52, 46, Rad(-120), Rad(55), 14, 1, kHeroineSlash);
            break;
        case SLASH_COMBO1 + 1:  // rising cut
            SweepFrame(cr, step, 4, 44, 58, 46, Rad(60), Rad(-100), 14, 1, kHeroineSlash);
            break;
        case SLASH_COMBO1 + 2:  // horizontal sweep
            SweepFrame(cr, step, 4, 44, 56, 56, Rad(180), Rad(400), 16, 0.4, kHeroineSlash);
            break;
        case SLASH_COMBO1 + 3: {  // thrust
            const double reach = 60 + 20 * std::min(step, 2);
            const double a = step == 3 ? 0.45 : 1.0;
            Streak(cr, 40, 56, 40 + reach, 7, kHeroineSlash, a);
            Streak(cr, 50, 50, 30 + reach, 2.5, Hex(0xffffff), a * 0.7);
            Streak(cr, 50, 62, 30 + reach, 2.5, Hex(0xffffff), a * 0.7);
            if (step >= 1) {
                cairo_save(cr);
                cairo_translate(cr, 40 + reach - 12, 44);
                Burst(cr, 12, 12 * a + 2, kHeroineSlash, 4, 0);
                cairo_restore(cr);
            }
            break;
        }
        case SLASH_COMBO1 + 4:  // overhead finisher, with an impact at the end
            SweepFrame(cr, step, 4, 44, 50, 54, Rad(-150), Rad(100), 20, 1, Hex(0x9ae0ff));
            if (step >= 2) {
                cairo_save(cr);
                cairo_translate(cr, 60, 80);
                Burst(cr, 18, step == 2 ? 18 : 12, Hex(0xbff0ff), 8, 0.2);
                cairo_restore(cr);
            }
            break;
        case SLASH_RISING:
            SweepFrame(cr, step, 4, 48, 64, 50, Rad(70), Rad(-110), 16, 1, Hex(0x8ae8ff));
            break;
        case SLASH_PLUNGE:
            SweepFrame(cr, step, 4, 44, 56, 50, Rad(-40), Rad(150), 16, 1, Hex(0x8ae8ff));
            break;
        default: {  // dash slash: long horizontal blur across the whole frame
            const double a = step == 3 ? 0.5 : 1.0;
            Streak(cr, 0, 60, 118, 9, kHeroineSlash, a);
            Streak(cr, 10, 46 + step * 2, 110, 2, Hex(0xffffff), a * 0.8);
            Streak(cr, 6, 74 - step * 2, 114, 2, Hex(0xffffff), a * 0.8);
            SweepFrame(cr, step, 4, 60, 60, 50, Rad(-60), Rad(60), 10, 0.35, kHeroineSlash);
            break;
        }
    }
}

void PaintEffect(cairo_t* cr, int, int picture) {
    switch (picture) {
        case EFFECT_BURST:
            Burst(cr, 64, 62, Hex(0xffa040), 12, 0.1);
            Glow(cr, 64, 64, 30, Hex(0xfff0a0), 0.3, 1);
            break;
        case EFFECT_RING:
            Ring(cr, 64, 52, 9, Hex(0x80c8ff));
            break;
        case EFFECT_FRAGMENT:
            Glow(cr, 32, 32, 30, Hex(0xc070ff), 0.2, 0.8);
            PathStar(cr, 32, 32, 4, 4, 16, 0.4);
            SetColour(cr, Hex(0xffffff, 0.9));
            cairo_fill(cr);
            break;
        case EFFECT_HEROINE_DEATH:
            Burst(cr, 80, 76, Hex(0xff7a9a), 16, 0);
            Ring(cr, 80, 60, 6, Hex(0xffb0c8));
            break;
        case EFFECT_HIT_FLASH:
            Burst(cr, 64, 60, Hex(0xffe080), 8, 0.3);
            Burst(cr, 64, 40, Hex(0xffffff), 4, 0);
            break;
        case EFFECT_HIT_SPARK:
            Streak(cr, 2, 12, 94, 5, Hex(0xffd070), 1);
            break;
        case EFFECT_FLASH_SLASH:
            Streak(cr, 0, 24, 280, 10, Hex(0xb080ff), 1);
            Streak(cr, 560, 24, 280, 10, Hex(0xb080ff), 1);
            cairo_rectangle(cr, 0, 22.5, 560, 3);
            SetColour(cr, Hex(0xffffff, 0.9));
            cairo_fill(cr);
            break;
        case EFFECT_CHARGE_MOTE:
            Glow(cr, 24, 24, 22, Hex(0xb070ff), 0.25, 1);
            PathStar(cr, 24, 24, 4, 2, 12, 0);
            SetColour(cr, Hex(0xffffff, 0.8));
            cairo_fill(cr);
            break;
        case EFFECT_WHITE:
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            break;
        case EFFECT_STREAK: {
            // A soft star: a round glow crossed by two spikes. The opening stretches this picture
            // from the screen's left edge to the right (and from its top edge down), so only its
            // left column (top row) is seen along those beams: the left and upper spikes keep
            // their full light up to the border on the centre line, where the picture meets the
            // screen's own edge; everything else fades out inside the picture, so a twinkle drawn
            // small shows no square.
            Glow(cr, 16, 16, 14, Hex(0x8ac8ff), 0.12, 0.75);
            for (int axis = 0; axis < 2; ++axis) {
                cairo_save(cr);
                if (axis == 1) {
                    // The vertical spike is the horizontal one mirrored about the diagonal.
                    cairo_matrix_t swap = {0, 1, 1, 0, 0, 0};
                    cairo_transform(cr, &swap);
                }
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 12.5);
                cairo_line_to(cr, 16, 12.5);
                cairo_curve_to(cr, 24, 14, 29, 15.5, 31, 16);
                cairo_curve_to(cr, 29, 16.5, 24, 18, 16, 19.5);
                cairo_line_to(cr, 0, 19.5);
                cairo_close_path(cr);
                cairo_pattern_t* across = cairo_pattern_create_linear(0, 12.5, 0, 19.5);
                cairo_pattern_add_color_stop_rgba(across, 0, 0.5, 0.8, 1, 0);
                cairo_pattern_add_color_stop_rgba(across, 0.3, 0.65, 0.88, 1, 0.5);
                cairo_pattern_add_color_stop_rgba(across, 0.5, 1, 1, 1, 1);
                cairo_pattern_add_color_stop_rgba(across, 0.7, 0.65, 0.88, 1, 0.5);
                cairo_pattern_add_color_stop_rgba(across, 1, 0.5, 0.8, 1, 0);
                cairo_set_source(cr, across);
                cairo_fill(cr);
                cairo_pattern_destroy(across);
                cairo_restore(cr);
            }
            break;
        }
        case EFFECT_STAGE_TITLE:
            // TRANSLATORS: the two cards of a section's opening, shown one after the other (36 px,
            // squeezed to fit 150 px).
            Title(cr, Translated(Word("STAGE")), Hex(0x9ad0ff));
            break;
        case EFFECT_START_TITLE:
            // TRANSLATORS: the second card of a section's opening, after "STAGE".
            Title(cr, Translated(Word("START")), Hex(0xffd070));
            break;
        case EFFECT_WISP:
            // The healing item's sparkle: a white-hot heart in a rose-pink halo with a four-point
            // glint, unlike the yellow sparks of a hit; the cloud of them reads as one thing to take.
            Glow(cr, 12, 12, 10, Hex(0xff70b0), 0.35, 1);
            PathStar(cr, 12, 12, 4, 1.6, 9, 0);
            SetColour(cr, Hex(0xffffff));
            cairo_fill(cr);
            Glow(cr, 12, 12, 4, Hex(0xffffff), 0.6, 1);
            break;
        case EFFECT_POWER:
            Glow(cr, 24, 24, 22, Hex(0x7affa0), 0.25, 1);
            PathStar(cr, 24, 24, 4, 2.5, 14, 0.785);
            SetColour(cr, Hex(0xf0fff0, 0.9));
            cairo_fill(cr);
            break;
        case EFFECT_GUARD: {
            Glow(cr, 48, 48, 44, Hex(0xffc060), 0.1, 0.6);
            double hex[12];
            for (int i = 0; i < 6; ++i) {
                hex[2 * i] = 48 + 34 * std::cos(i * kPi / 3);
                hex[2 * i + 1] = 48 + 34 * std::sin(i * kPi / 3);
            }
            PathPolygon(cr, hex, 6);
            cairo_set_line_width(cr, 4);
            SetColour(cr, Hex(0xfff0c0));
            cairo_stroke(cr);
            Burst(cr, 48, 22, Hex(0xffe090), 6, 0.5);
            break;
        }
        case EFFECT_LIGHT:
            Burst(cr, 48, 46, Hex(0xfff080), 8, 0);
            Ring(cr, 48, 30, 4, Hex(0xffe070));
            break;
        case EFFECT_WIND:
            Wind(cr);
            break;
        case EFFECT_PILLAR1:
            PillarLayer(cr, 0);
            break;
        case EFFECT_PILLAR2:
            PillarLayer(cr, 1);
            break;
        default:
            PillarLayer(cr, 2);
            break;
    }
}
