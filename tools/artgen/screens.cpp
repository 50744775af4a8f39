// The screens around play: studio logo, title and its menu items, key configuration, section
// tally, game over and the four ending pictures.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "draw.h"
#include "figure.h"
#include "painters.h"

namespace {

// Scatters glowing dots over the full 800 pixel width from y 0 down to y1. The generator comes by
// reference, so the draws made here advance the caller's sequence, and changing count moves
// whatever the caller scatters afterwards.
void Stars(cairo_t* cr, Rng& rng, int count, double y1) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, 800), y = rng.Range(0, y1);
        Glow(cr, x, y, rng.Range(1, 2.6), Hex(0xfff6e0), 0.3, rng.Range(0.4, 1));
    }
}

// Builds thin wedges that meet at the centre, spaced evenly round the circle and starting from
// angle rot. A wedge spans 0.08 radians; with 24 of them the step is about 0.26, so roughly two
// thirds of the circle stays open between the beams.
void Rays(cairo_t* cr, double cx, double cy, int count, double len, Colour c, double rot) {
    for (int i = 0; i < count; ++i) {
        const double a = rot + i * 2 * kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + len * std::cos(a - 0.04), cy + len * std::sin(a - 0.04));
        cairo_line_to(cr, cx + len * std::cos(a + 0.04), cy + len * std::sin(a + 0.04));
        cairo_close_path(cr);
    }
    // The gradient ends at len with alpha 0, so the flat ends of the wedges never show. The wedges
    // share one path and one fill, which keeps their overlap at the centre from adding up to a
    // stronger colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, len);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so this gives up just the one from
    // the create call. The other gradients in these painters are released in the same way.
    cairo_pattern_destroy(p);
}

// Fills a rolling skyline down to y 600 from two sine waves. Their sum stays within 1.4 * amp of
// base: base 430 with amp 40 keeps the line between y 374 and 486. One random phase is drawn per
// call, so two calls on the same generator give different skylines.
void Hills(cairo_t* cr, Rng& rng, double base, double amp, Colour c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 600);
    const double ph = rng.Range(0, 6);
    for (int x = 0; x <= 800; x += 10) {
        cairo_line_to(cr, x,
                      base - amp * std::sin(x * 0.008 + ph) - amp * 0.4 * std::sin(x * 0.023 + ph * 2));
    }
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    SetColour(cr, c);
    cairo_fill(cr);
}

// Item pictures: a Japanese word with a small Latin line under it; translated, the word of the
// language with the game's own word as the small line.
void MenuWord(cairo_t* cr, const char* word, const char* latin, double x, double w, double h, TextAlign align,
              Colour tint) {
    const char* big_word = Translated(word);
    const char* small_line = PaintingTranslation() ? word : latin;
    TextStyle big = Lettering(h * 0.5, Hex(0xffffff), tint, Hex(0x10142a), 4);
    big.shadow = 2;
    big.spacing = 1;
    TextStyle small = Lettering(h * 0.2, Hex(0xe8d8a0), Hex(0xe8d8a0), Hex(0x10142a), 2.5);
    small.spacing = 3;
    DrawText(cr, big_word, x, h * 0.6, align, big);
    DrawText(cr, small_line, x, h * 0.92, align, small);
    (void)w;
}

void TitleLogotype(cairo_t* cr, double cx, double y) {
    TextStyle st = Lettering(76, Hex(0xffffff), Hex(0x8ab8ff), Hex(0x0c1230), 8, FONT_MINCHO);
    st.spacing = 2;
    st.bold = 4;
    st.shadow = 4;
    // A blade drawn under the name, its edge catching the light.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 230, y + 18);
    cairo_line_to(cr, cx + 240, y + 8);
    SetColour(cr, Hex(0x0c1230));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 228, y + 18);
    cairo_line_to(cr, cx + 238, y + 8);
    SetColour(cr, Hex(0xbff2ff));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Glow(cr, cx + 238, y + 8, 24, Hex(0x9ae8ff), 0.15, 0.9);
    // TRANSLATORS: the game's name: the window's title, the title screen's logotype.
    const char* name = Word("ラクスベイン");
    DrawText(cr, Translated(name), cx, y, ALIGN_CENTRE, st);
    TextStyle sub = Lettering(18, Hex(0xfff0c0), Hex(0xd8a050), Hex(0x0c1230), 3);
    sub.spacing = 12;
    DrawText(cr, PaintingTranslation() ? name : "RAXBANE", cx, y + 46, ALIGN_CENTRE, sub);
}

// Has a generator of its own, so the star count can change without disturbing the caller's hills
// and petals. The gradient covers the whole 800 x 600 canvas and must come before anything else;
// the stars stop at y 380, above the lower sky.
void NightSky(cairo_t* cr, uint64_t seed) {
    Rng rng(seed);
    VerticalGradient3(cr, 0, 0, 800, 600, Hex(0x070a22), Hex(0x262a6a), 0.6, Hex(0x7a4a7a));
    Stars(cr, rng, 120, 380);
}

void ScorePanel(cairo_t* cr) {
    // The ending draws four score digits at x 20..315, y 110..210 over this panel.
    PathRoundRect(cr, 8, 62, 324, 160, 14);
    SetColour(cr, Hex(0x0a0c20, 0.55));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xe8c870, 0.9));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle st = Lettering(22, Hex(0xfff4d0), Hex(0xe0a850), Hex(0x1a1008), 3);
    st.spacing = 6;
    // TRANSLATORS: the ending's label over its four score digits, 22 px; about 10 letters fit.
    DrawText(cr, Translated(Word("SCORE")), 20, 96, ALIGN_LEFT, st);
}

}  // namespace

void PaintStudioLogo(cairo_t* cr, int, int) {
    VerticalGradient(cr, 0, 0, 800, 600, Hex(0x0a0e24), Hex(0x141a3a));
    Glow(cr, 400, 250, 220, Hex(0x3a5aa8), 0.05, 0.5);
    // Emblem: an eight-pointed star swept by a ring of wind.
    Rays(cr, 400, 250, 24, 200, Hex(0x8ab0ff, 0.25), 0.1);
    PathStar(cr, 400, 250, 8, 22, 78, -kPi / 2);
    FillLinear(cr, 340, 180, 460, 320, Colour{1, 0.97, 0.85, 1}, Colour{0.85, 0.6, 0.2, 1}, Hex(0x3a2a10), 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 400, 250, 96 + i * 12, Rad(200 + i * 25), Rad(340 + i * 25));
        SetColour(cr, Hex(0x9ad8ff, 0.85 - i * 0.2));
        cairo_set_line_width(cr, 5 - i);
        cairo_stroke(cr);
    }
    TextStyle st = Lettering(54, Hex(0xffffff), Hex(0xc8d8ff), Hex(0x0a0e24), 4, FONT_MINCHO);
    st.bold = 1.5;
    st.spacing = 10;
    // TRANSLATORS: the studio's name: large on the logo screen (54 px, up to 700 px wide), small in
    // the title screen's corner. Its reading in Latin letters is "Hoshikaze Works".
    const char* studio = Word("星風工房");
    DrawText(cr, Translated(studio), 400, 440, ALIGN_CENTRE, st);
    TextStyle sub = Lettering(20, Hex(0xe8c870), Hex(0xe8c870), Hex(0x202030), 0);
    sub.spacing = 14;
    DrawText(cr, PaintingTranslation() ? studio : "HOSHIKAZE WORKS", 400, 480, ALIGN_CENTRE, sub);
}

void PaintTitleBack(cairo_t* cr, int, int) {
    Rng rng(11);
    NightSky(cr, 12);
    // Moon and its halo behind the heroine.
    Glow(cr, 590, 190, 230, Hex(0x8aa0ff), 0.05, 0.45);
    PathEllipse(cr, 590, 190, 78, 78);
    cairo_pattern_t* moon = cairo_pattern_create_radial(570, 170, 10, 590, 190, 78);
    cairo_pattern_add_color_stop_rgb(moon, 0, 1, 1, 0.96);
    cairo_pattern_add_color_stop_rgb(moon, 1, 0.82, 0.86, 0.98);
    cairo_set_source(cr, moon);
    cairo_fill(cr);
    cairo_pattern_destroy(moon);
    Hills(cr, rng, 430, 40, Hex(0x2a2a5a));
    // A far castle on the ridge.
    const double towers[][3] = {{150, 330, 14}, {175, 300, 18}, {205, 340, 12}, {230, 320, 16}};
    for (const auto& t : towers) {
        cairo_rectangle(cr, t[0], t[1], t[2], 120);
        cairo_move_to(cr, t[0] - 3, t[1]);
        cairo_line_to(cr, t[0] + t[2] / 2, t[1] - 26);
        cairo_line_to(cr, t[0] + t[2] + 3, t[1]);
        cairo_close_path(cr);
    }
    SetColour(cr, Hex(0x1c1c44));
    cairo_fill(cr);
    Hills(cr, rng, 500, 30, Hex(0x15143a));
    // Drifting petals.
    for (int i = 0; i < 40; ++i) {
        PathEllipse(cr, rng.Range(0, 800), rng.Range(0, 600), 3.5, 1.8, rng.Range(0, 3));
        SetColour(cr, Hex(0xffc8e0, rng.Range(0.4, 0.9)));
        cairo_fill(cr);
    }
    // The heroine, sword raised against the moon.
    cairo_save(cr);
    FaceLeft(cr, 800);
    PaintHeroineHero(cr, 210, 330, 5.2);
    cairo_restore(cr);
    // Soft darkening on the left where the menu sits.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 520, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0.02, 0.03, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0.02, 0.03, 0.1, 0);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, 0, 0, 520, 600);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    TitleLogotype(cr, 250, 150);
    TextStyle foot = Lettering(12, Hex(0xaab0d0), Hex(0xaab0d0), Hex(0x202030), 0);
    foot.spacing = 2;
    DrawText(cr, (std::string("© ") + Translated(Word("星風工房"))).c_str(), 790, 590, ALIGN_RIGHT, foot);
}

void PaintTitleItem(cairo_t* cr, int, int item) {
    // TRANSLATORS: the title screen's menu items (280 x 60 pictures, the word 30 px high: about
    // 14 letters fit), in the title's order.
    constexpr const char* kWords[] = {
        Word("ゲームスタート"),
        // TRANSLATORS: the title's second item: it opens stage practice.
        Word("練習"),
        // TRANSLATORS: the title's third item: the list of kept replays.
        Word("リプレイ"),
        // TRANSLATORS: the title's fourth item: the player's records.
        Word("記録"),
        // TRANSLATORS: the title's fifth item: it opens the options screen.
        Word("オプション"),
        // TRANSLATORS: the title's last item: it ends the program.
        Word("ゲーム終了"),
    };
    constexpr const char* kLatin[] = {"GAME START", "PRACTICE", "REPLAY", "RECORDS", "OPTION", "EXIT"};
    static_assert(std::size(kWords) == TITLE_END + 1 && std::size(kLatin) == TITLE_END + 1);
    MenuWord(cr, kWords[item], kLatin[item], 140, 280, 60, ALIGN_CENTRE, Hex(0xb8d0ff));
}

void PaintTitleLine(cairo_t* cr, int, int) {
    // A soft band of light behind the selected item, brightest around the item's middle row.
    const Colour blue{0.45, 0.65, 1, 1};
    SoftBand(cr, 640, 18, 64, blue, 0.15, 0.45, 0.5, 0.4);
    cairo_pattern_t* h = cairo_pattern_create_linear(0, 0, 640, 0);
    // Both rules share this gradient. It rises from nothing to half strength at 0.15 * 640 = 96
    // pixels and then fades away to the right, so neither rule has a hard end.
    cairo_pattern_add_color_stop_rgba(h, 0, blue.r, blue.g, blue.b, 0);
    cairo_pattern_add_color_stop_rgba(h, 0.15, blue.r, blue.g, blue.b, 0.5);
    cairo_pattern_add_color_stop_rgba(h, 1, blue.r, blue.g, blue.b, 0);
    // The two rules lie 26 pixels above and below y 50, the row on which the pointer is centred.
    for (double y : {24.0, 76.0}) {
        cairo_rectangle(cr, 0, y, 640, 1.5);
        cairo_set_source(cr, h);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(h);
    // A small pointer at the left end.
    PathStar(cr, 48, 50, 4, 3, 9, 0);
    FillOutline(cr, Hex(0xfff4c0), Hex(0x8a6a20), 1);
}

void PaintClearLevel(cairo_t* cr, int, int level) {
    Rng rng(40 + level);
    // TRANSLATORS: the four endings' captions, from the humblest to the grandest (40 px along the
    // bottom of the screen: up to about 26 letters).
    constexpr const char* kCaptions[] = {
        Word("旅はまだ続く"),  // "the journey goes on": below 1800 enemies defeated
        // TRANSLATORS: the second ending's caption (1800 to 1999 defeated): "the road at dawn".
        Word("夜明けの道"),
        // TRANSLATORS: the third ending's caption (2000 to 2199): "the hill the light falls on".
        Word("光射す丘"),
        // TRANSLATORS: the grandest ending's caption (2200 or more): "the legendary swordswoman".
        Word("伝説の剣士"),
    };
    if (level == 0) {
        VerticalGradient3(cr, 0, 0, 800, 600, Hex(0x1a1c3a), Hex(0x6a4a6a), 0.6, Hex(0xc87a5a));
        Hills(cr, rng, 470, 25, Hex(0x2a2234));
    } else if (level == 1) {
        VerticalGradient3(cr, 0, 0, 800, 600, Hex(0x2a3a7a), Hex(0xd89a8a), 0.6, Hex(0xffd8a0));
        Glow(cr, 560, 460, 180, Hex(0xffc070), 0.1, 0.8);
        Hills(cr, rng, 470, 30, Hex(0x4a3a5a));
        Hills(cr, rng, 520, 20, Hex(0x2a2440));
    } else if (level == 2) {
        VerticalGradient3(cr, 0, 0, 800, 600, Hex(0x5a9ae0), Hex(0xbfe0f8), 0.6, Hex(0xf4f0d8));
        Glow(cr, 620, 140, 200, Hex(0xfff0b0), 0.15, 0.9);
        Rays(cr, 620, 140, 18, 700, Hex(0xffffff, 0.25), 0.2);
        Hills(cr, rng, 460, 35, Hex(0x6a9a6a));
        Hills(cr, rng, 520, 25, Hex(0x4a7a4a));
    } else {
        VerticalGradient3(cr, 0, 0, 800, 600, Hex(0x3a2a6a), Hex(0xe89a5a), 0.5, Hex(0xffe8a0));
        Glow(cr, 560, 260, 320, Hex(0xfff0c0), 0.15, 1);
        Rays(cr, 560, 260, 32, 800, Hex(0xfff4d0, 0.35), 0);
        Hills(cr, rng, 500, 30, Hex(0x7a4a5a));
        for (int i = 0; i < 80; ++i) {
            PathEllipse(cr, rng.Range(0, 800), rng.Range(0, 600), 4, 2, rng.Range(0, 3));
            SetColour(cr, Hex(0xfff4c0, rng.Range(0.5, 1)));
            cairo_fill(cr);
        }
    }
    // The heroine: small and walking on at first, larger and triumphant at the top.
    cairo_save(cr);
    FaceLeft(cr, 800);
    const double scale = 1.6 + level * 1.1;
    const double x = 800 - (level == 3 ? 560 : 600 - level * 20);
    if (level == 3) {
        PaintHeroineHero(cr, x, 560 - 29 * scale + 60, scale);
    } else {
        PaintHeroineBust(cr, x, (level == 0 ? 470 : 480) - 29 * scale + 10, scale);
    }
    cairo_restore(cr);
    ScorePanel(cr);
    TextStyle cap = Lettering(40, Hex(0xffffff), level == 3 ? Hex(0xffe090) : Hex(0xd8e0ff), Hex(0x141030), 5,
                              FONT_MINCHO);
    cap.spacing = 6;
    cap.bold = 1.2;
    cap.shadow = 3;
    DrawText(cr, Translated(kCaptions[level]), 400, 575, ALIGN_CENTRE, cap);
    for (int i = 0; i <= level; ++i) {
        PathStar(cr, 40 + i * 34, 250, 5, 6, 14, -kPi / 2);
        FillOutline(cr, Hex(0xffe070), Hex(0x6a4010), 1.5);
    }
}

void PaintGameOver(cairo_t* cr, int, int) {
    Rng rng(9);
    cairo_pattern_t* p = cairo_pattern_create_radial(400, 330, 40, 400, 330, 520);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.3, 0.05, 0.08);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.0, 0.03);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // A sword standing in the ground where she fell.
    cairo_move_to(cr, 0, 470);
    cairo_curve_to(cr, 200, 440, 600, 440, 800, 470);
    cairo_line_to(cr, 800, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x140608));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 396, 330);
    cairo_line_to(cr, 404, 330);
    cairo_line_to(cr, 401, 462);
    cairo_line_to(cr, 399, 462);
    cairo_close_path(cr);
    FillOutline(cr, Hex(0x9aa8b8), Hex(0x2a2a38), 1.5);
    PathRoundRect(cr, 380, 322, 40, 7, 3);
    FillAuto(cr, Hex(0x8a6a3a));
    PathRoundRect(cr, 397, 294, 6, 28, 3);
    FillAuto(cr, Hex(0x4a2a20));
    for (int i = 0; i < 30; ++i) {
        PathEllipse(cr, rng.Range(250, 550), rng.Range(380, 470), 3, 1.5, rng.Range(0, 3));
        SetColour(cr, Hex(0xc83040, rng.Range(0.3, 0.8)));
        cairo_fill(cr);
    }
    TextStyle st = Lettering(84, Hex(0xffd0d0), Hex(0xa01a24), Hex(0x1a0206), 6, FONT_MINCHO);
    st.bold = 2;
    st.spacing = 8;
    st.shadow = 4;
    // TRANSLATORS: the game-over picture's heading (84 px: about 12 letters fit) and the line under
    // it (22 px, up to about 40 letters).
    DrawText(cr, Translated(Word("GAME OVER")), 400, 220, ALIGN_CENTRE, st);
    TextStyle sub = Lettering(22, Hex(0xd8a0a8), Hex(0xd8a0a8), Hex(0x202030), 0);
    sub.spacing = 8;
    DrawText(cr, Translated(Word("剣は折れず、物語は続く")), 400, 270, ALIGN_CENTRE, sub);
}

void PaintConfigBack(cairo_t* cr, int, int) {
    Rng rng(21);
    VerticalGradient(cr, 0, 0, 800, 600, Hex(0x0c1230), Hex(0x1a2450));
    // A fine grid, like a blueprint.
    cairo_set_line_width(cr, 1);
    for (int x = 0; x <= 800; x += 40) {
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, 600);
    }
    for (int y = 0; y <= 600; y += 40) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, 800, y + 0.5);
    }
    SetColour(cr, Hex(0x4a6aa8, 0.18));
    cairo_stroke(cr);
    Stars(cr, rng, 30, 600);
    PathRoundRect(cr, 170, 120, 460, 420, 16);
    SetColour(cr, Hex(0x060a1c, 0.6));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xd8b860, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextStyle st = Lettering(40, Hex(0xffffff), Hex(0x9ac8ff), Hex(0x06081a), 5);
    st.spacing = 4;
    st.shadow = 2;
    const char* heading = Word("キーコンフィグ");
    DrawText(cr, Translated(heading), 400, 82, ALIGN_CENTRE, st);
    TextStyle sub = Lettering(14, Hex(0xe8d090), Hex(0xe8d090), Hex(0x202030), 0);
    sub.spacing = 6;
    DrawText(cr, PaintingTranslation() ? heading : "KEY CONFIG", 400, 106, ALIGN_CENTRE, sub);
    const TextStyle hint = Lettering(16, Hex(0xc0c8e0), Hex(0xc0c8e0), Hex(0x202030), 0);
    // TRANSLATORS: the key configuration screen's hint along its bottom (16 px, up to 760 px wide).
    DrawText(cr, Translated(Word("項目を選び、割り当てるパッドのボタンを押してください")), 400, 568,
             ALIGN_CENTRE, hint);
    TextStyle label = Lettering(13, Hex(0xe8d090), Hex(0xe8d090), Hex(0x202030), 0);
    label.spacing = 2;
    // TRANSLATORS: the key configuration's label over the column of pad button numbers (13 px,
    // about 10 letters).
    DrawText(cr, Translated(Word("BUTTON")), 534, 140, ALIGN_CENTRE, label);
}

void PaintConfigItem(cairo_t* cr, int, int item) {
    // TRANSLATORS: the key configuration's items (280 x 50 pictures, "戻る" 200 x 50; the word 25 px
    // high): the three roles a pad button is given to, putting the defaults back, leaving.
    constexpr const char* kWords[] = {
        Word("攻撃"),  // attack
        // TRANSLATORS: a key configuration item: the jump role (280 x 50).
        Word("ジャンプ"),
        // TRANSLATORS: a key configuration item: the special slash role (280 x 50).
        Word("特殊攻撃"),
        // TRANSLATORS: a key configuration item: puts the pad's default buttons back (280 x 50).
        Word("初期設定に戻す"),
        // TRANSLATORS: the key configuration's last item: back to the title (200 x 50).
        Word("戻る"),
    };
    constexpr const char* kLatin[] = {"ATTACK", "JUMP", "SPECIAL", "RESET", "BACK"};
    if (item <= CONFIG_SPECIAL) {
        MenuWord(cr, kWords[item], kLatin[item], 8, 280, 50, ALIGN_LEFT, Hex(0xb8e0ff));
    } else {
        const double w = item == CONFIG_BACK ? 200 : 280;
        MenuWord(cr, kWords[item], kLatin[item], w / 2, w, 50, ALIGN_CENTRE, Hex(0xffe0b0));
    }
}

void PaintConfigBar(cairo_t* cr, int, int) {
    // Added to the screen at strength 150: a cyan band fading at both ends and edges.
    SoftBand(cr, 800, 0, 50, Colour{0.25, 0.65, 1, 1}, 0.25, 0.25, 0.8, 0.8);
}

void PaintTallyPanel(cairo_t* cr, int, int) {
    // Drawn at alpha 150 over the last play frames: it darkens the field and frames the counts.
    // Everything it paints keeps clear of what is drawn with it: the counter box at the top
    // (330..520 x 0..90), the labels and digits inside the two frames, the blinking prompt centred
    // at (500, 545) and the status line along the bottom (y 537 on). The heading sits in the free
    // band between the lower frame and the status line.
    cairo_rectangle(cr, 0, 0, 800, 600);
    SetColour(cr, Hex(0x060818, 0.75));
    cairo_fill(cr);
    for (double y : {100.0, 290.0}) {
        PathRoundRect(cr, 200, y, 400, 175, 14);
        SetColour(cr, Hex(0x1c2450, 0.9));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xe8c870));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    TextStyle st = Lettering(32, Hex(0xffffff), Hex(0xffe0a0), Hex(0x0a0a20), 4, FONT_MINCHO);
    st.spacing = 8;
    st.bold = 1.2;
    // TRANSLATORS: the tally's heading when a section ends (32 px, up to about 20 letters).
    const char* heading = Translated(Word("SECTION CLEAR"));
    const double w = TextWidth(heading, st);
    for (int side = -1; side <= 1; side += 2) {
        // Gold rules either side of the heading, fading outwards.
        const double x0 = 400 + side * (w / 2 + 14), x1 = 400 + side * (w / 2 + 110);
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.91, 0.78, 0.44, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.91, 0.78, 0.44, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, std::min(x0, x1), 497, std::fabs(x1 - x0), 2);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    DrawText(cr, heading, 400, 512, ALIGN_CENTRE, st);
}

void PaintTallyLabel(cairo_t* cr, int, int label) {
    // TRANSLATORS: the tally's labels over its two counts (320 x 48 pictures, the word 24 px high):
    // the enemies defeated in the section, and those that got away.
    constexpr const char* kWords[] = {
        Word("撃破数"),
        // TRANSLATORS: the tally's second label: the enemies that got away (320 x 48).
        Word("撃ち漏らし"),
    };
    constexpr const char* kLatin[] = {"DEFEATED", "ESCAPED"};
    MenuWord(cr, kWords[label], kLatin[label], 160, 320, 48, ALIGN_CENTRE, Hex(0xffe0a0));
}

void PaintTallyPrompt(cairo_t* cr, int, int) {
    TextStyle st = Lettering(20, Hex(0xffffff), Hex(0xb8d0ff), Hex(0x0a0a20), 3.5);
    st.spacing = 2;
    // TRANSLATORS: the tally's blinking prompt (240 x 32, 20 px, with an arrow after it: about 18
    // letters).
    const double w = DrawText(cr, Translated(Word("次のセクションへ")), 8, 24, ALIGN_LEFT, st);
    const double x = 8 + w + 12;
    const double tri[] = {x, 9, x + 16, 17, x, 25};
    PathPolygon(cr, tri, 3);
    FillOutline(cr, Hex(0xffe070), Hex(0x4a3010), 1.5);
}
