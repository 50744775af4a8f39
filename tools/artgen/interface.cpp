// The status display and counters: digits in their five styles, the hit-point bar pieces, the
// counter box, portraits, name plates and stage titles.
#include <cstdio>

#include "draw.h"
#include "painters.h"

namespace {

// One digit centred in its box; every digit of a style has the same box, hence the same width.
void Digit(cairo_t* cr, int digit, double w, double h, const TextStyle& style, double baseline) {
    // This holds a single character and its terminator, so `digit` must be 0 to 9.
    char text[2] = {static_cast<char>('0' + digit), 0};
    DrawText(cr, text, w / 2, baseline, ALIGN_CENTRE, style);
    (void)h;
}

constexpr const char* kNames[] = {"LYSE", "OBORO", "CLOCHE", "SCARLA", "GRUMM", "AURELIA"};
constexpr Colour kPortraitBack[] = {Hex(0x2a4a9a), Hex(0x4a3a6a), Hex(0x303848),
                                    Hex(0x7a1c24), Hex(0x6a4a24), Hex(0xb08a3a)};

}  // namespace

void PaintScoreDigit(cairo_t* cr, int, int digit) {
    TextStyle st = Lettering(104, Hex(0xfff4c0), Hex(0xd08a1a), Hex(0x3a2008), 5, FONT_MINCHO);
    st.shadow = 3;
    Digit(cr, digit, 70, 100, st, 88);
    // A small star crowning each numeral: the ornate ending style.
    PathStar(cr, 58, 12, 4, 2, 7, 0);
    // The star is drawn after the numeral and so lies on top of it, towards the upper right of the
    // 70 by 100 box.
    FillOutline(cr, Hex(0xfff6d0), Hex(0x8a5a10), 1);
}

void PaintDefeatedDigit(cairo_t* cr, int, int digit) {
    TextStyle st = Lettering(58, Hex(0xfff0a0), Hex(0xe09a20), Hex(0x40200a), 4.5);
    st.shadow = 2;
    Digit(cr, digit, 50, 55, st, 49);
}

void PaintRemainingDigit(cairo_t* cr, int, int digit) {
    const TextStyle st = Lettering(25, Hex(0xffffff), Hex(0x9aa8c0), Hex(0x1c2232), 3);
    Digit(cr, digit, 18, 24, st, 21);
}

void PaintLivesDigit(cairo_t* cr, int, int digit) {
    const TextStyle st = Lettering(19, Hex(0xffffff), Hex(0xdfe6ff), Hex(0x141a2a), 2.6);
    Digit(cr, digit, 14, 18, st, 16);
}

void PaintConfigDigit(cairo_t* cr, int, int digit) {
    const TextStyle st = Lettering(38, Hex(0xe8fcff), Hex(0x6ad0f0), Hex(0x0c2a3a), 3.5);
    Digit(cr, digit, 28, 36, st, 32);
}

void PaintCounterBox(cairo_t* cr, int, int) {
    // Sits at (330, -5): the defeated digits fill its upper part, the remaining ones its lower right.
    PathRoundRect(cr, 2, -10, 186, 103, 12);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 95);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.06, 0.14, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.1, 0.22, 0.8);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Hex(0xd8b050));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 12, 63);
    cairo_line_to(cr, 178, 63);
    SetColour(cr, Hex(0xd8b050, 0.6));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const TextStyle st = Lettering(13, Hex(0xffffff), Hex(0xb8c0d8), Hex(0x101020), 2.5);
    // TRANSLATORS: the counter box's label before the count of enemies still to defeat (13 px,
    // right-aligned, about 9 letters).
    DrawText(cr, Translated(Word("のこり")), 82, 84, ALIGN_RIGHT, st);
}

void PaintHpBack(cairo_t* cr, int, int) {
    PathRoundRect(cr, 0, 0, 183, 16, 3);
    VerticalGradient(cr, 0, 0, 183, 16, Hex(0x120c18), Hex(0x2a1c2a));
    // The trough is inset by one pixel and is 13 high, the same height as the strip PaintHpBar
    // paints.
    cairo_rectangle(cr, 1, 1, 181, 13);
    SetColour(cr, Hex(0x3a1420, 0.8));
    cairo_fill(cr);
}

// The strip is just 4 pixels wide and its colours change only from top to bottom, so it can be
// stretched or repeated sideways without a seam.
void PaintHpBar(cairo_t* cr, int, int owner) {
    if (owner == HP_HEROINE) {
        VerticalGradient3(cr, 0, 0, 4, 13, Hex(0xd8fff0), Hex(0x3ad8a0), 0.45, Hex(0x168a6a));
    } else {
        VerticalGradient3(cr, 0, 0, 4, 13, Hex(0xffe0b0), Hex(0xf05a2a), 0.45, Hex(0x9a1a14));
    }
}

void PaintHpFrame(cairo_t* cr, int, int owner) {
    const Colour rim = owner == HP_HEROINE ? Hex(0xc8d8f0) : Hex(0xe8c060);
    // Rim only: the window in the middle stays clear so the bar shows through.
    PathRoundRect(cr, 0.5, 0.5, 182, 15, 3);
    // A wide dark stroke goes down first and the thin bright one is laid over it, so a dark edge
    // remains around the rim.
    SetColour(cr, Darker(rim, 0.6));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    PathRoundRect(cr, 1, 1, 181, 14, 2.5);
    SetColour(cr, rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Gloss over the upper half of the window.
    cairo_rectangle(cr, 2, 2, 179, 4);
    SetColour(cr, Hex(0xffffff, 0.25));
    cairo_fill(cr);
    // Tick marks every quarter.
    for (int i = 1; i < 4; ++i) {
        // Dividing by 4.0 keeps the fractions, so the ticks fall at 46.25, 91.5 and 136.75;
        // whole-number division would shift them off the quarters.
        cairo_rectangle(cr, 1 + 181 * i / 4.0, 10, 1, 4);
        SetColour(cr, Hex(0x000000, 0.35));
        cairo_fill(cr);
    }
}

// The desktop icons are painted through this function too, scaled from a 56-pixel frame, so a
// change here alters them as well.
void PaintPortrait(cairo_t* cr, int, int character) {
    PathRoundRect(cr, 1, 1, 54, 54, 6);
    // The inner circle lies up and to the left of the outer one, which places the glow off centre
    // behind the head.
    cairo_pattern_t* p = cairo_pattern_create_radial(20, 18, 4, 28, 28, 40);
    const Colour c = kPortraitBack[character];
    const Colour l = Lighter(c, 0.35), d = Darker(c, 0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    // Filling consumed the first path, so the same outline is built again for the clip.
    PathRoundRect(cr, 1, 1, 54, 54, 6);
    cairo_clip(cr);
    cairo_new_path(cr);
    if (character == CHAR_HEROINE) {
        // The hips land at y 86, well below the 56-pixel frame, so the clip leaves just the upper
        // part of the figure showing.
        PaintHeroineBust(cr, 22, 86, 2.5);
    } else {
        PaintBossBust(cr, character, 22, 86, 2.5);
    }
    // The clip must be lifted before the border is stroked: the stroke is centred on the clip
    // outline, and its outer half would be cut away.
    cairo_restore(cr);
    PathRoundRect(cr, 1, 1, 54, 54, 6);
    SetColour(cr, Hex(0xe8d090));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    PathRoundRect(cr, 3, 3, 50, 50, 5);
    SetColour(cr, Hex(0x2a1a10, 0.7));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PaintNamePlate(cairo_t* cr, int, int character) {
    TextStyle st = Lettering(15, Hex(0xffffff), character == CHAR_HEROINE ? Hex(0xb8d8ff) : Hex(0xffc8a0),
                             Hex(0x101020), 3);
    st.spacing = 1.5;
    // Small capitals: a tall initial, the rest smaller on the same baseline.
    const char* name = kNames[character];
    char first[2] = {name[0], 0};
    // The copy is taken after the spacing is set, so both sizes share it and differ only in
    // height.
    TextStyle small = st;
    small.size = 12;
    // The whole name is measured before drawing because a boss's plate is right-aligned: it starts
    // at 103 - w so that it ends at 103, while the heroine's starts at 2.
    const double w = TextWidth(first, st) + st.spacing + TextWidth(name + 1, small);
    const double x = character == CHAR_HEROINE ? 2 : 103 - w;
    const double adv = DrawText(cr, first, x, 15, ALIGN_LEFT, st);
    DrawText(cr, name + 1, x + adv + st.spacing, 15, ALIGN_LEFT, small);
}

void PaintStageTitle(cairo_t* cr, int, int stage) {
    // TRANSLATORS: the five stages' names in the status display (20 px in a 230 x 40 picture:
    // about 20 letters).
    constexpr const char* kTitles[] = {
        Word("黄昏の森"),  // stage 1: the twilight forest
        // TRANSLATORS: stage 2's name: the moonlit mansion (about 20 letters).
        Word("月影の館"),
        // TRANSLATORS: stage 3's name: the windswept highland (about 20 letters).
        Word("風の高原"),
        // TRANSLATORS: stage 4's name: the burning volcano (about 20 letters).
        Word("灼熱の火山"),
        // TRANSLATORS: stage 5's name: the stormy summit (about 20 letters).
        Word("嵐の頂"),
    };
    char label[32];
    // TRANSLATORS: the small line over a stage's name; %d is the stage's number (12 px).
    std::snprintf(label, sizeof label, Translated(Word("STAGE %d")), stage + 1);
    TextStyle small = Lettering(12, Hex(0xffe8a0), Hex(0xd8a040), Hex(0x201008), 2.5);
    small.spacing = 2;
    DrawText(cr, label, 2, 13, ALIGN_LEFT, small);
    TextStyle big = Lettering(20, Hex(0xffffff), Hex(0xd8e0f8), Hex(0x101020), 3);
    big.spacing = 1;
    const double w = DrawText(cr, Translated(kTitles[stage]), 2, 36, ALIGN_LEFT, big);
    cairo_move_to(cr, 70, 8);
    cairo_line_to(cr, w + 30 < 225 ? w + 30 : 225, 8);
    SetColour(cr, Hex(0xd8b050, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}
