// The five stage themes: backdrops (800 x 600; the ground strip covers the lower 100 pixels),
// ground tiles that repeat every 100 pixels, platform blocks and the hazards of stages 4 and 5.
#include <cmath>

#include "draw.h"
#include "painters.h"

namespace {

// A ridge line across the screen: a random walk smoothed into a filled silhouette down to `bottom`.
void Ridge(cairo_t* cr, Rng& rng, double base, double rough, double step, double bottom, Colour c,
           bool jagged) {
    // The outline starts and ends outside the screen. The step should still bring the last point
    // to x 800 or beyond, since the line drops towards (820, bottom) after it: a step of 30 ends
    // exactly at 800, while 31 would end at 796 and leave a sliver open.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, bottom);
    double y = base;
    for (double x = -10; x <= 820; x += step) {
        y += rng.Range(-rough, rough);
        y += (base - y) * 0.15;
        if (jagged) {
            cairo_line_to(cr, x, y);
        } else {
            // The swell is added to the drawn point alone and not to y, so it doesn't feed back
            // into the walk.
            cairo_line_to(cr, x, y + std::sin(x * 0.02) * rough * 0.3);
        }
    }
    cairo_line_to(cr, 820, bottom);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Seven flat ellipses collected in one path and filled once, so a translucent colour has the same
// strength where they overlap. The centres spread over the full width w but stay within 8 percent
// of it in height, which keeps the cloud long and low.
void Cloud(cairo_t* cr, Rng& rng, double x, double y, double w, Colour c) {
    for (int i = 0; i < 7; ++i) {
        const double cx = x + rng.Range(-w / 2, w / 2);
        const double cy = y + rng.Range(-w * 0.08, w * 0.06);
        PathEllipse(cr, cx, cy, w * rng.Range(0.15, 0.3), w * rng.Range(0.07, 0.12));
    }
    SetColour(cr, c);
    cairo_fill(cr);
}

// Small glows across the whole width between y0 and y1. The colour and the height range decide
// what they look like: yellow-green ones low in the forest, orange embers high over the volcano.
void Fireflies(cairo_t* cr, Rng& rng, int count, double y0, double y1, Colour c) {
    for (int i = 0; i < count; ++i) {
        Glow(cr, rng.Range(0, 800), rng.Range(y0, y1), rng.Range(3, 7), c, 0.2, rng.Range(0.5, 0.9));
    }
}

// The outer stops are the same colour at alpha 0, so the band has no edges and only its opacity
// varies. It is strongest halfway down: y 340 with height 160 peaks at 420 and is gone at 500.
void Haze(cairo_t* cr, double y, double h, Colour c) {
    VerticalGradient3(cr, 0, y, 800, h, WithAlpha(c, 0), WithAlpha(c, c.a), 0.5, WithAlpha(c, 0));
}

void TreeLayer(cairo_t* cr, Rng& rng, int count, double ground, double height, Colour c) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(-40, 840);
        const double h = height * rng.Range(0.7, 1.2);
        const double trunk = h * 0.05 + 3;
        // The trunk reaches 10 pixels below the ground line, so the tree does not appear to float
        // over uneven scenery in front of it.
        cairo_rectangle(cr, x - trunk / 2, ground - h * 0.6, trunk, h * 0.6 + 10);
        SetColour(cr, c);
        cairo_fill(cr);
        // Tiered canopy of soft blobs.
        for (int k = 0; k < 6; ++k) {
            // Six blobs climb the trunk and shrink as they go. For a tree of 200 the lowest is
            // centred 90 above the ground with radius 44, the highest 190 above with radius 19; a
            // sideways shift of up to 0.4 of the radius breaks the symmetry.
            const double cy = ground - h * (0.45 + 0.1 * k);
            const double r = h * (0.22 - 0.025 * k);
            PathEllipse(cr, x + rng.Range(-r * 0.4, r * 0.4), cy, r, r * 0.8);
        }
        SetColour(cr, c);
        cairo_fill(cr);
    }
}

void Conifers(cairo_t* cr, Rng& rng, int count, double ground, double height, Colour c) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(-30, 830);
        const double h = height * rng.Range(0.7, 1.25);
        const double w = h * 0.36;
        cairo_rectangle(cr, x - h * 0.02, ground - h * 0.25, h * 0.04, h * 0.25 + 20);
        for (int k = 0; k < 4; ++k) {
            // Four triangles, each starting 0.2 h above the one below but 0.38 h tall, so they
            // overlap into a jagged cone. For h 200 the bases lie 30, 70, 110 and 150 above the
            // ground and the tip reaches 226, a little more than h itself.
            const double base = ground - h * (0.15 + 0.2 * k);
            const double half = w * (1 - 0.2 * k) * 0.5;
            cairo_move_to(cr, x - half, base);
            cairo_line_to(cr, x, base - h * 0.38);
            cairo_line_to(cr, x + half, base);
            cairo_close_path(cr);
        }
        SetColour(cr, c);
        cairo_fill(cr);
    }
}

void Forest(cairo_t* cr) {
    // A fixed seed makes the scene the same on every run. All the scatter below uses this one
    // sequence, so adding or removing a draw also shifts everything painted after it; the other
    // scenes work alike.
    Rng rng(1);
    cairo_set_source_rgb(cr, 0.13, 0.11, 0.2);
    // Covers the whole canvas first, because the sky gradient stops at y 520 and would leave the
    // strip beneath it unpainted.
    cairo_paint(cr);
    VerticalGradient3(cr, 0, 0, 800, 520, Hex(0x232658), Hex(0x7a5688), 0.55, Hex(0xf0a862));
    Glow(cr, 470, 410, 200, Hex(0xffb868), 0.1, 0.6);
    for (int i = 0; i < 50; ++i) {
        Glow(cr, rng.Range(0, 800), rng.Range(0, 170), rng.Range(1, 2.2), Hex(0xfff2d0), 0.3, 0.8);
    }
    Cloud(cr, rng, 180, 140, 260, Hex(0x9a6a90, 0.35));
    Cloud(cr, rng, 640, 100, 220, Hex(0x9a6a90, 0.3));
    // Depth comes from the order: small pale trees, a veil of haze, taller and darker trees, then
    // haze again. Painting the haze last would dim the near trees as much as the far ones.
    Conifers(cr, rng, 34, 470, 170, Hex(0x7a6494));
    Haze(cr, 340, 160, Hex(0xe8a890, 0.4));
    Conifers(cr, rng, 22, 490, 250, Hex(0x54467a));
    TreeLayer(cr, rng, 5, 500, 230, Hex(0x4a3e6c));
    Haze(cr, 410, 120, Hex(0xc88a98, 0.3));
    // Shafts of evening light between the trunks.
    for (int i = 0; i < 5; ++i) {
        const double x = 300 + i * 70;
        // A shaft is 40 wide at the top and 60 at the bottom and leans left: the first runs from x
        // 300..340 down to 180..240. The five are filled together after the loop.
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 40, 0);
        cairo_line_to(cr, x - 60, 520);
        cairo_line_to(cr, x - 120, 520);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xffd8a0, 0.07));
    cairo_fill(cr);
    // Two great trunks frame the clearing; their crowns close over the top corners.
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 40 : 735;
        cairo_move_to(cr, x - 26, 520);
        cairo_curve_to(cr, x - 14, 300, x - 18, 150, x - 10, 0);
        cairo_line_to(cr, x + 22, 0);
        cairo_curve_to(cr, x + 16, 150, x + 20, 300, x + 34, 520);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x231c36));
        cairo_fill(cr);
        for (int k = 0; k < 9; ++k) {
            // The crown's ellipses spread up to 90 pixels either side of the trunk and as high as
            // y -20, above the canvas, so the foliage is cut by the top edge and seems to go on
            // beyond it.
            PathEllipse(cr, x + rng.Range(-90, 90), rng.Range(-20, 90), rng.Range(50, 80), rng.Range(30, 50));
        }
        SetColour(cr, Hex(0x1f1932));
        cairo_fill(cr);
    }
    // Foreground bushes along the path.
    for (int i = 0; i < 22; ++i) {
        // Bushes stand every 40 pixels with some jitter, centred at y 505. The ground strip starts
        // at 500, so just their upper parts rise above it.
        PathEllipse(cr, i * 40 + rng.Range(-10, 10), 505, rng.Range(25, 45), rng.Range(16, 26));
    }
    SetColour(cr, Hex(0x2c2440));
    cairo_fill(cr);
    Fireflies(cr, rng, 30, 280, 490, Hex(0xc8ff7a));
}

void Window(cairo_t* cr, double x, double y, double w, double h) {
    // A tall arched window with moonlight behind its panes.
    cairo_new_path(cr);
    // The arch is a half circle of radius w / 2 whose top is at y, so h has to be larger than w /
    // 2 for the sides to have any length. The window of 90 x 290 at y 60 has straight sides from y
    // 105 down to 350.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    FillLinear(cr, 0, y, 0, y + h, Colour{0.32, 0.42, 0.7, 1}, Colour{0.12, 0.16, 0.36, 1}, Hex(0x2a1a1e), 6);
    // No colour is set for the bars, so they take the source that FillLinear leaves behind; a call
    // placed in between could recolour them.
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    for (int i = 1; i < 5; ++i) {
        // The cross bars divide the part below the arch into five equal rows: for the 90 x 290
        // window the spacing is (290 - 45) / 5 = 49 pixels.
        cairo_move_to(cr, x, y + w / 2 + i * (h - w / 2) / 5);
        cairo_line_to(cr, x + w, y + w / 2 + i * (h - w / 2) / 5);
    }
    cairo_stroke(cr);
}

// The point given is the foot of the stand, and everything is built upwards from it: the stand
// takes 30 pixels, the candles end 46 above and the flames glow 50 above. ClockHall uses the same
// drawing for its chandeliers.
void Candle(cairo_t* cr, double x, double y) {
    cairo_rectangle(cr, x - 2, y - 30, 4, 30);
    SetColour(cr, Hex(0x8a6a3a));
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_rectangle(cr, x + i * 10 - 1.5, y - 46, 3, 12);
        SetColour(cr, Hex(0xe8e0c8));
        cairo_fill(cr);
        Glow(cr, x + i * 10, y - 50, 14, Hex(0xffb050), 0.15, 0.9);
    }
}

// Shared by Mansion and ClockHall, which differ in the wall colour they pass; the woodwork below
// has fixed colours. It fills the whole canvas with an opaque colour, so it has to run before
// anything else in the scene.
void MansionWalls(cairo_t* cr, Colour wall) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    SetColour(cr, wall);
    cairo_fill(cr);
    // Damask stripes.
    for (int x = 0; x < 800; x += 40) {
        cairo_rectangle(cr, x + 18, 0, 4, 600);
        SetColour(cr, WithAlpha(Lighter(wall, 0.15), 0.5));
        cairo_fill(cr);
    }
    // Wainscot.
    cairo_rectangle(cr, 0, 380, 800, 120);
    SetColour(cr, Hex(0x3a2220));
    cairo_fill(cr);
    for (int x = 10; x < 800; x += 80) {
        // Panels 60 wide every 80 pixels, starting at 10, end at x 790, which leaves the same
        // margin of 10 at both sides of the screen.
        PathRoundRect(cr, x, 395, 60, 90, 4);
        FillOutline(cr, Hex(0x462a26), Hex(0x2a1614), 2);
    }
    // The rail covers y 372..382 and is painted last, so it hides the seam at y 380 where the wall
    // meets the wainscot.
    cairo_rectangle(cr, 0, 372, 800, 10);
    SetColour(cr, Hex(0x6a4430));
    cairo_fill(cr);
}

void Mansion(cairo_t* cr) {
    Rng rng(2);
    MansionWalls(cr, Hex(0x3e2a48));
    for (int i = 0; i < 4; ++i) {
        const double x = 40 + i * 200;
        Window(cr, x, 60, 90, 290);
        // Moonlight falling across the corridor.
        cairo_new_path(cr);
        // The patch of light starts at the sill with the window's width of 90 and widens to 110 on
        // the floor while sliding to the right, as light falling in at a slant would.
        cairo_move_to(cr, x, 350);
        cairo_line_to(cr, x + 90, 350);
        cairo_line_to(cr, x + 150, 500);
        cairo_line_to(cr, x + 40, 500);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x9ab0ff, 0.12));
        cairo_fill(cr);
        Candle(cr, x + 145, 250);
    }
    // Lies inside the fourth window, which spans x 640..730, and is painted over its panes as the
    // moon shining in.
    Glow(cr, 700, 110, 50, Hex(0xdde6ff), 0.4, 0.5);
    // Pillars between the windows.
    for (int i = 0; i < 5; ++i) {
        // Pillars are centred on multiples of 200, so the first and the last are cut in half by
        // the screen's edges and the corridor seems to go on. The light stop at 0.4 gives the flat
        // rectangle a rounded look.
        const double x = i * 200 - 12;
        cairo_rectangle(cr, x, 0, 24, 500);
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 24, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.25, 0.3);
        cairo_pattern_add_color_stop_rgb(g, 0.4, 0.5, 0.38, 0.42);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.13, 0.18);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // Red carpet running along the corridor.
    cairo_rectangle(cr, 0, 470, 800, 30);
    SetColour(cr, Hex(0x8a1c28));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 470, 800, 3);
    SetColour(cr, Hex(0xd8a84a));
    cairo_fill(cr);
    Fireflies(cr, rng, 10, 60, 360, Hex(0xb8c8ff, 0.6));
}

void ClockHall(cairo_t* cr) {
    Rng rng(3);
    MansionWalls(cr, Hex(0x2c2238));
    Glow(cr, 400, 230, 330, Hex(0x6a5aa0), 0.1, 0.35);
    // Gears behind the dial.
    const double gears[][3] = {{180, 160, 70}, {640, 180, 85}, {560, 60, 45}, {240, 330, 50}};
    for (const auto& g : gears) {
        PathStar(cr, g[0], g[1], 14, g[2] * 0.86, g[2], 0);
        PathEllipse(cr, g[0], g[1], g[2] * 0.45, g[2] * 0.45);
        // With the even-odd rule the area covered by both the toothed outline and the inner
        // ellipse stays empty, which cuts the hub hole. A gear of radius 70 has teeth between 60.2
        // and 70 and a hole of 31.5. The rule persists in the context and must be put back, or
        // later overlapping shapes would get holes too.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillOutline(cr, Hex(0x5a4628), Hex(0x2e2214), 2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    // The great clock face.
    PathEllipse(cr, 400, 220, 170, 170);
    FillOutline(cr, Hex(0x7a5a2a), Hex(0x3a2a14), 4);
    PathEllipse(cr, 400, 220, 150, 150);
    cairo_pattern_t* face = cairo_pattern_create_radial(370, 190, 10, 400, 220, 150);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.95, 0.92, 0.82);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.72, 0.66, 0.55);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    const char* numerals[] = {"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    const TextStyle st = Lettering(22, Hex(0x3a2a1a), Hex(0x3a2a1a), Hex(0x202030), 0, FONT_MINCHO);
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points right and grows clockwise, so 90 degrees are taken off to bring the first
        // numeral to the top. III, at index 3, gets angle 0 and lands at x 522.
        const double a = Rad(i * 30.0 - 90);
        DrawText(cr, numerals[i], 400 + 122 * std::cos(a), 228 + 122 * std::sin(a), ALIGN_CENTRE, st);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, Hex(0x2a1a10));
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 400, 220);
    // The short hand at -150 degrees points at X, whose index 10 gives 300 - 90 = 210, the same
    // direction. The long hand at -80 is 10 degrees past the top, so the clock reads shortly after
    // ten.
    cairo_line_to(cr, 400 + 70 * std::cos(Rad(-150)), 220 + 70 * std::sin(Rad(-150)));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 400, 220);
    cairo_line_to(cr, 400 + 110 * std::cos(Rad(-80)), 220 + 110 * std::sin(Rad(-80)));
    cairo_stroke(cr);
    PathEllipse(cr, 400, 220, 9, 9);
    FillAuto(cr, Hex(0xc8a040));
    // Chandeliers.
    for (int i = 0; i < 2; ++i) Candle(cr, 120 + i * 560, 120);
    Fireflies(cr, rng, 14, 20, 380, Hex(0xffd890, 0.5));
}

void Highland(cairo_t* cr) {
    Rng rng(4);
    // The sky ends at y 520; the ridges painted later reach down to 600 and fill the rest. Volcano
    // and Summit depend on their ridges in the same way.
    VerticalGradient3(cr, 0, 0, 800, 520, Hex(0x8fb6d8), Hex(0xc8dcea), 0.6, Hex(0xe8eee6));
    // Streaking clouds, stretched by the wind.
    for (int i = 0; i < 9; ++i) {
        const double y = rng.Range(30, 260);
        const double x = rng.Range(0, 800);
        // Ellipses many times wider than tall, tilted by 4 degrees. They are filled one at a time,
        // so the translucent white builds up where streaks cross.
        PathEllipse(cr, x, y, rng.Range(90, 180), rng.Range(6, 14), Rad(-4));
        SetColour(cr, Hex(0xffffff, 0.55));
        cairo_fill(cr);
    }
    Ridge(cr, rng, 300, 14, 20, 600, Hex(0x9aaec4), true);
    Ridge(cr, rng, 360, 10, 25, 600, Hex(0x7f9a8e), false);
    // Ruins on the far hill: an arch and broken columns, lit from the left.
    const Colour ruin = Hex(0x74848a);
    const double heights[] = {92, 92, 64, 40, 70};
    for (int i = 0; i < 5; ++i) {
        const double x = 520 + i * 34, h = heights[i];
        // The columns all stand on y 372 and differ in height. The cap is 2 pixels wider on both
        // sides and overlaps the shaft by 1 pixel so no gap shows between them.
        cairo_rectangle(cr, x, 372 - h, 14, h);
        FillLinear(cr, x, 0, x + 14, 0, Lighter(ruin, 0.25), Darker(ruin, 0.25), Darker(ruin, 0.4), 1);
        cairo_rectangle(cr, x - 2, 372 - h - 4, 18, 5);
        SetColour(cr, Lighter(ruin, 0.1));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // Half a ring: the outer arc goes over the top and the inner one returns the other way, so the
    // path closes into a band 9 pixels thick. It rests on the first two columns, whose outer edges
    // at x 520 and 568 give the centre 544 and radius 24, and whose caps start at y 276. Move them
    // together.
    cairo_arc(cr, 544, 276, 24, kPi, 2 * kPi);
    cairo_arc_negative(cr, 544, 276, 15, 2 * kPi, kPi);
    cairo_close_path(cr);
    FillLinear(cr, 520, 0, 568, 0, Lighter(ruin, 0.25), Darker(ruin, 0.2), Darker(ruin, 0.4), 1);
    Ridge(cr, rng, 420, 8, 30, 600, Hex(0x6d8f5c), false);
    // Bent grass, all leaning with the wind.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 380; ++i) {
        const double x = rng.Range(-20, 820);
        const double y = rng.Range(430, 510);
        // Blades further down the picture are nearer and therefore longer. The factor rises from
        // 0.6 at y 430 to 1.4 at y 510, so lengths go from 6..15.6 at the back to 14..36.4 in
        // front.
        const double h = rng.Range(10, 26) * (0.6 + (y - 430) / 100);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + h * 0.2, y - h * 0.6, x + h * 0.5, y - h * 0.8, x + h * 0.9, y - h * 0.85);
        SetColour(cr, Mix(Hex(0x4f7a3a), Hex(0xb6cf7a), rng.Unit()));
        cairo_set_line_width(cr, rng.Range(1.2, 2.4));
        cairo_stroke(cr);
    }
}

void Volcano(cairo_t* cr) {
    Rng rng(5);
    VerticalGradient3(cr, 0, 0, 800, 520, Hex(0x1a0c14), Hex(0x5a1a14), 0.6, Hex(0xb0401a));
    Glow(cr, 420, 150, 260, Hex(0xff6a20), 0.05, 0.35);
    // The cone with lava running down it.
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 520);
    cairo_line_to(cr, 360, 170);
    cairo_line_to(cr, 470, 165);
    cairo_line_to(cr, 700, 520);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x2a1a1c));
    cairo_fill(cr);
    // Lava running down the flanks in winding streams.
    const double flows[][4] = {{385, -40, 30, 250}, {415, 15, -25, 440}, {445, 50, 40, 600}};
    for (const auto& f : flows) {
        cairo_move_to(cr, f[0], 172);
        // The two control points swing to opposite sides, which bends the stream like an S. The
        // first one starts at x 385, is drawn towards 345 and then 455, and ends at (385 + 250) /
        // 2 - 40 = 277.5, still within the cone's foot.
        cairo_curve_to(cr, f[0] + f[1], 250, f[0] + f[2] - f[1], 360, (f[0] + f[3]) / 2 + f[1], 520);
        cairo_set_line_width(cr, 6);
        SetColour(cr, Hex(0xff6a1a, 0.85));
        // The wide orange stroke keeps the path, so the thin yellow one runs along exactly the
        // same curve as its hot centre.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 2);
        SetColour(cr, Hex(0xffe070));
        cairo_stroke(cr);
    }
    Glow(cr, 415, 160, 80, Hex(0xff9a30), 0.15, 0.8);
    // A leaning column of smoke, drifting with the wind.
    for (int i = 0; i < 26; ++i) {
        const double t = i / 25.0;
        // As t goes from 0 to 1 the puffs move from the crater at (420, 150) to about (580, 0) and
        // grow from 26 x 18 to 66 x 40, while their colour thins out. Separate fills let
        // overlapping puffs thicken the column.
        PathEllipse(cr, 420 + t * 160 + rng.Range(-25, 25), 150 - t * 150 + rng.Range(-12, 12), 26 + t * 40,
                    18 + t * 22);
        SetColour(cr, Mix(Hex(0x3a2020, 0.3), Hex(0x2a1a20, 0.18), t));
        cairo_fill(cr);
    }
    // Painted after the cone and the lava so that it hides their straight lower ends.
    Ridge(cr, rng, 420, 18, 25, 600, Hex(0x1c1216), true);
    // Glowing cracks in the basalt foreground.
    for (int i = 0; i < 9; ++i) {
        double x = rng.Range(0, 800), y = rng.Range(440, 500);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 5; ++k) {
            // The uneven limits make a crack wander mostly right and slightly down, by 3 and 1
            // pixels a step on average, instead of curling up on the spot.
            x += rng.Range(-12, 18);
            y += rng.Range(-6, 8);
            cairo_line_to(cr, x, y);
        }
        SetColour(cr, Hex(0xff6a1a, 0.9));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    Haze(cr, 380, 160, Hex(0xff4a20, 0.18));
    // Embers drift high above the field; the lower air stays calm behind the lava blobs.
    Fireflies(cr, rng, 18, 40, 260, Hex(0xff9a3a, 0.6));
}

// Walks down in steps of 22 pixels with a random sidestep of up to 18. A length of 220 takes ten
// steps, so a bolt from y 60 ends at y 280. One path is stroked twice: wide and faint for the
// glow, then thin and bright.
void Lightning(cairo_t* cr, Rng& rng, double x, double y, double len) {
    cairo_move_to(cr, x, y);
    for (double t = 0; t < len; t += 22) {
        x += rng.Range(-18, 18);
        y += 22;
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 8);
    SetColour(cr, Hex(0x9a8aff, 0.3));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, Hex(0xf4f0ff));
    cairo_stroke(cr);
}

void Summit(cairo_t* cr) {
    Rng rng(6);
    VerticalGradient3(cr, 0, 0, 800, 520, Hex(0x2a2438), Hex(0x5a5068), 0.6, Hex(0x8a8090));
    for (int i = 0; i < 14; ++i) {
        Cloud(cr, rng, rng.Range(0, 800), rng.Range(20, 220), rng.Range(160, 320),
              Mix(Hex(0x3a3248, 0.8), Hex(0x6a6078, 0.7), rng.Unit()));
    }
    // Stands between the clouds and the ridges in the order of painting, so the bolt shows in
    // front of the clouds and the mountains cover it wherever they meet.
    Lightning(cr, rng, 610, 60, 220);
    Glow(cr, 600, 140, 120, Hex(0xa89aff), 0.05, 0.3);
    Ridge(cr, rng, 330, 30, 30, 600, Hex(0x4a4452), true);
    Ridge(cr, rng, 400, 22, 28, 600, Hex(0x3a3540), true);
    // Boulders on the slope.
    for (int i = 0; i < 12; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(430, 500), r = rng.Range(14, 36);
        PathEllipse(cr, x, y, r * 1.2, r * 0.85, rng.Range(-0.3, 0.3));
        // Kept close to the slope's own tone so the rolling rocks stand out in front of them.
        FillOutline(cr, Hex(0x4a4454), Hex(0x34303e), 1.5);
        // The pale patch sits up and to the left of the centre and scales with r, so boulders of
        // all sizes are lit from the same side.
        PathEllipse(cr, x - r * 0.3, y - r * 0.35, r * 0.5, r * 0.25);
        SetColour(cr, Hex(0x6a6474, 0.4));
        cairo_fill(cr);
    }
    // Slanting rain.
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 140; ++i) {
        // The streaks lean 8 pixels to the left, so some start beyond the right edge to keep that
        // side from looking dry. They are stroked as one path, which keeps crossings from getting
        // brighter.
        const double x = rng.Range(0, 820), y = rng.Range(0, 500);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 8, y + 22);
    }
    SetColour(cr, Hex(0xc8c8e8, 0.25));
    cairo_stroke(cr);
}

// Stage palettes for the ground and the blocks: surface, body, detail.
struct Ground {
    // The top colours the walking surface, body the mass beneath it, detail the stones and the
    // upper part of the blocks, and seam the joints between the planks.
    Colour top, body, detail, seam;
};
// Indexed by stage, 0 to 4. PaintGround and PaintBlock also test the stage number directly for
// planks, lava and grass, so the rows cannot be reordered without changing those tests.
constexpr Ground kGrounds[5] = {
    {Hex(0x5d9a3a), Hex(0x5a3e2c), Hex(0x7a5a3e), Hex(0x3a281e)},  // mossy soil
    {Hex(0xb07a48), Hex(0x6a3e24), Hex(0x8a5634), Hex(0x3a2012)},  // polished wood
    {Hex(0x88a860), Hex(0x7a7a74), Hex(0x9a9a92), Hex(0x4a4a48)},  // stone
    {Hex(0x3a3034), Hex(0x2a2226), Hex(0x4a3e42), Hex(0xff7a2a)},  // basalt, glowing seams
    {Hex(0x8a8690), Hex(0x5a5660), Hex(0x74707a), Hex(0x38343e)},  // grey rock
};

// Draws `f` at x and at x +/- 100 so features crossing an edge continue on the next tile.
template <typename F>
void Wrapped(cairo_t* cr, F f) {
    // Calls f three times, so f must not draw random numbers or the copies would differ and the
    // tiles would no longer match. A stone at x 97 reappears at -3 and completes itself at the
    // left edge. Restoring the context does not discard the path, so f may also just add outlines
    // for the caller to stroke afterwards.
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * 100, 0);
        f();
        cairo_restore(cr);
    }
}

}  // namespace

void PaintBackdrop(cairo_t* cr, int, int backdrop) {
    switch (backdrop) {
        case BACK_FOREST:
            Forest(cr);
            break;
        case BACK_MANSION:
            Mansion(cr);
            break;
        case BACK_CLOCK_HALL:
            ClockHall(cr);
            break;
        case BACK_HIGHLAND:
            Highland(cr);
            break;
        case BACK_VOLCANO:
            Volcano(cr);
            break;
        // Catches the summit along with any value that is not named above, so a new backdrop needs
        // a case of its own or it will show this one.
        default:
            Summit(cr);
            break;
    }
}

// Expects a stage from 0 to 4. The tile must match itself at x 0 and x 100, which decides how its
// features are made: they run level across, pass through Wrapped, or stay inside the edges.
void PaintGround(cairo_t* cr, int, int stage) {
    const Ground& g = kGrounds[stage];
    Rng rng(100 + stage);
    VerticalGradient(cr, 0, 0, 100, 100, g.body, Darker(g.body, 0.4));
    // The wooden floor is finished here and returns early, so it gets neither stones nor a ragged
    // lip.
    if (stage == 1) {
        // Planks with a polished sheen.
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, 0, 10 + i * 18, 100, 1.5);
            SetColour(cr, g.seam);
            cairo_fill(cr);
            // The joints are staggered from row to row, at x 0, 37, 74, 11 and 48. They are as
            // tall as a row, 18 pixels, and reuse the seam colour set above.
            cairo_rectangle(cr, (i * 37) % 100, 10 + i * 18, 1.5, 18);
            cairo_fill(cr);
        }
        VerticalGradient(cr, 0, 0, 100, 10, Lighter(g.top, 0.3), g.top);
        cairo_rectangle(cr, 0, 2, 100, 2);
        SetColour(cr, Hex(0xffe0b0, 0.6));
        cairo_fill(cr);
        return;
    }
    // Stones or clods in the body.
    for (int i = 0; i < 7; ++i) {
        // Drawn once, outside the lambda, so that all three copies get the same stone. With y at
        // least 22 and a half height of at most 8.8 the stones stay below the lip, whose teeth
        // reach y 13.
        const double x = rng.Range(0, 100), y = rng.Range(22, 92), r = rng.Range(5, 11);
        Wrapped(cr, [&] {
            PathEllipse(cr, x, y, r * 1.3, r * 0.8);
            FillOutline(cr, g.detail, Darker(g.detail, 0.5), 1.2);
        });
    }
    if (stage == 3) {
        // A few thin seams of glowing lava through the basalt, kept calm below the play field.
        Wrapped(cr, [&] {
            // The first seam enters and leaves at y 52 with nearly the same slope, so it runs on
            // unbroken through a row of tiles. The lambda just builds the path; both strokes
            // happen after it, once for all copies.
            cairo_move_to(cr, 0, 52);
            cairo_curve_to(cr, 30, 48, 60, 58, 100, 52);
            cairo_move_to(cr, 35, 100);
            cairo_curve_to(cr, 45, 88, 60, 84, 72, 78);
        });
        cairo_set_line_width(cr, 4);
        SetColour(cr, Hex(0xff5a1a, 0.3));
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        SetColour(cr, Hex(0xffa050, 0.9));
        cairo_stroke(cr);
    }
    // The walking surface: a grassy or rocky lip along the top edge.
    // Only the lower, ragged edge of the lip is outlined, so neighbouring tiles join seamlessly.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 100, 0);
    cairo_line_to(cr, 100, 9);
    // Alternates between y 9 at even tens and 13 at odd ones. Both x 100 and x 0 come out at 9, so
    // the teeth of neighbouring tiles meet. The outline below repeats the same formula and must be
    // changed with it.
    for (int x = 100; x >= 0; x -= 10) cairo_line_to(cr, x, 9 + ((x / 10) % 2 ? 4 : 0));
    cairo_close_path(cr);
    SetColour(cr, g.top);
    cairo_fill(cr);
    cairo_move_to(cr, 100, 9);
    for (int x = 100; x >= 0; x -= 10) cairo_line_to(cr, x, 9 + ((x / 10) % 2 ? 4 : 0));
    SetColour(cr, Darker(g.top, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, 100, 2);
    SetColour(cr, Lighter(g.top, 0.35));
    cairo_fill(cr);
    if (stage == 0 || stage == 2) {
        cairo_set_line_width(cr, 1.3);
        for (int i = 0; i < 14; ++i) {
            // Fourteen blades with roots from x 2 to 94.3, leaning 2 pixels left, so the tips stay
            // between 0 and 92.3 and need no wrapping. They rise from y 2 across the top edge to y
            // -6.
            const double x = i * 7.1 + 2;
            cairo_move_to(cr, x, 2);
            cairo_line_to(cr, x - 2, -6);
        }
        SetColour(cr, Lighter(g.top, 0.15));
        cairo_stroke(cr);
    }
}

void PaintBlock(cairo_t* cr, int, int stage) {
    const Ground& g = kGrounds[stage];
    PathRoundRect(cr, 1, 1, 98, 34, 5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 36);
    // Stage 1 takes grey stone in place of its wood colours; the others derive the block from
    // their ground palette. The outline and joints are darkened from the bottom colour, so they
    // follow whatever is chosen here.
    const Colour top = stage == 1 ? Hex(0x8a8290) : Lighter(g.detail, 0.1);
    const Colour bottom = Darker(stage == 1 ? Hex(0x5a5462) : g.body, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Darker(bottom, 0.5));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Joints between the stones, laid like bricks, and a bright top edge: the surface she stands on.
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Darker(bottom, 0.3));
    // One level joint at y 19 separates two courses. The upright joints are at x 38 and 72 above
    // it and at 20 and 56 below, so none line up. The upper ones start at y 7, just under the
    // bright strip that ends at 6.
    cairo_move_to(cr, 4, 19);
    cairo_line_to(cr, 96, 19);
    cairo_move_to(cr, 38, 7);
    cairo_line_to(cr, 38, 19);
    cairo_move_to(cr, 72, 7);
    cairo_line_to(cr, 72, 19);
    cairo_move_to(cr, 20, 19);
    cairo_line_to(cr, 20, 34);
    cairo_move_to(cr, 56, 19);
    cairo_line_to(cr, 56, 34);
    cairo_stroke(cr);
    cairo_rectangle(cr, 3, 1, 94, 5);
    // Orange on the volcano, the ground's own surface colour on the two grassy stages, and a
    // lighter version of the block's top on the other two.
    SetColour(cr, stage == 3 ? Hex(0xff8a3a) : (stage == 0 || stage == 2 ? g.top : Lighter(top, 0.35)));
    cairo_fill(cr);
}

void PaintLava(cairo_t* cr, int, int) {
    // A molten blob: a white-hot core, a yellow-orange body crossed by a ring of dark crust, and a
    // bright yellow skin, so it reads against the dark basalt and the orange haze of the volcano.
    Glow(cr, 20, 20, 20, Hex(0xffe070), 0.2, 0.3);
    // Seven shallow points between radius 13 and 16 give a lumpy outline, and the rounded joins
    // set for the stroke below soften its corners.
    PathStar(cr, 20, 20, 7, 13, 16, 0.3);
    cairo_pattern_t* p = cairo_pattern_create_radial(17, 17, 1, 20, 20, 16);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 0.88, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.55, 0.1);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xfff4a0));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The crust: a broken dark ring inside the skin, and a few clots.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5 + 0.4;
        // Five arcs of 0.8 radians start about 1.26 apart, which leaves the breaks in the ring. At
        // radius 10.5 and width 3 they cover 9 to 12, inside the skin's inner radius of 13.
        cairo_arc(cr, 20, 20, 10.5, a, a + 0.8);
        SetColour(cr, Hex(0x2a0a06, 0.95));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    const double clots[][3] = {{25, 15, 1.6}, {15, 24, 1.4}};
    for (const auto& c : clots) {
        PathEllipse(cr, c[0], c[1], c[2], c[2] * 0.7);
        SetColour(cr, Hex(0x3a0c08, 0.9));
        cairo_fill(cr);
    }
}

void PaintRock(cairo_t* cr, int, int) {
    // A rough boulder filling its 64-pixel circle; it rolls, so the facets turn with it.
    Rng rng(77);
    double pts[22];
    for (int i = 0; i < 11; ++i) {
        // The corners are at even angles and only their distance from the centre is random, so the
        // outline is uneven but can never cross itself. The fixed seed gives the same boulder each
        // time.
        const double a = i * 2 * kPi / 11;
        const double r = rng.Range(26, 31);
        pts[2 * i] = 32 + r * std::cos(a);
        pts[2 * i + 1] = 32 + r * std::sin(a);
    }
    PathPolygon(cr, pts, 11);
    // Warm ochre sandstone, unlike the cold grey boulders of the summit, with a near-black edge.
    cairo_pattern_t* p = cairo_pattern_create_radial(24, 22, 3, 32, 32, 32);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.8, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 0.8, 0.52, 0.26);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.42, 0.24, 0.12);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0x1c0e08));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, Hex(0x4a2812));
    // One crack bends at (30, 30), and a second branch starts from that same point, so the two
    // join into a fork; the third stands alone near the top.
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 30, 30);
    cairo_line_to(cr, 26, 44);
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 46, 34);
    cairo_move_to(cr, 40, 14);
    cairo_line_to(cr, 44, 24);
    cairo_stroke(cr);
    PathEllipse(cr, 22, 20, 7, 4, -0.6);
    SetColour(cr, Hex(0xfff0d0, 0.6));
    cairo_fill(cr);
}
