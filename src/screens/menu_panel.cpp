// The menus' panel: measured through the fonts, so any language's texts fit.
#include "screens/menu_panel.h"

#include <algorithm>

#include "platform/kit.h"
#include "screens/screen_images.h"

namespace {

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr int kScreenMargin = 8;  // the panel never reaches the screen's edge
constexpr int kPadding = 48;      // from the frame to the texts, left and right
constexpr int kPaddingTop = 24;   // from the frame to the heading
constexpr int kValueGap = 48;     // between the widest label and the widest value
constexpr int kMinPanelW = 320;
constexpr int kPanelAlpha = 235;

int Half(int v) {
    return v / 2;
}

MenuBox TextBox(int left, int top, int font, const char* text) {
    return MenuBox{left, top, left + FontTextWidth(font, "%s", text), top + FontLineHeight(font)};
}

void DrawMenuBox(const MenuBox& b, unsigned colour, int filled) {
    GfxDrawBox(b.left, b.top, b.right, b.bottom, colour, filled);
}

}  // namespace

MenuPanelLayout MenuPanelMeasure(const char* heading, const MenuPanelItem items[], int count) {
    MenuPanelLayout out;
    out.count = std::clamp(count, 0, kMenuPanelMaxItems);
    const int line_h = FontLineHeight(menu_font);
    const int heading_h = FontLineHeight(menu_title_font);
    // One and three quarter lines from row to row where the screen has room, never under one and
    // a half (rounded up).
    const int fixed_h = kPaddingTop + heading_h + line_h + line_h + kPaddingTop + line_h / 2;
    const int room = kScreenH - 2 * kScreenMargin - fixed_h;
    const int tightest = line_h + (line_h + 1) / 2;
    const int roomiest = line_h + (line_h * 3 + 3) / 4;
    out.row_pitch = out.count > 1 ? std::clamp(room / (out.count - 1), tightest, roomiest) : roomiest;

    bool any_value = false;
    int widest_label = 0;
    int widest_value = 0;
    for (int i = 0; i < out.count; ++i) {
        widest_label = std::max(widest_label, FontTextWidth(menu_font, "%s", items[i].label));
        if (items[i].value != nullptr) {
            any_value = true;
            widest_value = std::max(widest_value, FontTextWidth(menu_font, "%s", items[i].value));
        }
    }
    const int columns_w = widest_label + (any_value ? kValueGap + widest_value : 0);
    const int heading_w = FontTextWidth(menu_title_font, "%s", heading);
    const int panel_w = std::min(std::max({kMinPanelW, columns_w + 2 * kPadding, heading_w + 2 * kPadding}),
                                 kScreenW - 2 * kScreenMargin);
    // Heading, a line's clear space, the rows, the same space below as above.
    const int rows_h = out.count > 0 ? out.row_pitch * (out.count - 1) + line_h : 0;
    const int panel_h = std::min(kPaddingTop + heading_h + line_h + rows_h + kPaddingTop + line_h / 2,
                                 kScreenH - 2 * kScreenMargin);

    out.panel.left = Half(kScreenW - panel_w);
    out.panel.right = out.panel.left + panel_w;
    out.panel.top = Half(kScreenH - panel_h);
    out.panel.bottom = out.panel.top + panel_h;

    out.heading = TextBox(Half(kScreenW - heading_w), out.panel.top + kPaddingTop, menu_title_font, heading);
    // The rows, a line's clear space below the heading.
    const int first_row = out.heading.bottom + line_h;
    for (int i = 0; i < out.count; ++i) {
        const int top = first_row + out.row_pitch * i;
        const int label_w = FontTextWidth(menu_font, "%s", items[i].label);
        const int left = any_value ? Half(kScreenW - columns_w) : Half(kScreenW - label_w);
        out.labels[i] = TextBox(left, top, menu_font, items[i].label);
        if (items[i].value != nullptr) {
            const int value_w = FontTextWidth(menu_font, "%s", items[i].value);
            out.values[i] =
                TextBox(Half(kScreenW - columns_w) + columns_w - value_w, top, menu_font, items[i].value);
        } else {
            out.values[i] = MenuBox{left, top, left, top};
        }
    }
    return out;
}

void MenuPanelDimScreen() {
    GfxSetBlend(BLEND_ALPHA, kMenuPanelDimAlpha);
    GfxDrawBox(0, 0, kScreenW, kScreenH, colour_dark, 1);
    GfxSetBlend(BLEND_NONE, 0);
}

void MenuPanelDraw(const MenuPanelLayout& layout, const char* heading, const MenuPanelItem items[],
                   int selected) {
    const MenuBox& p = layout.panel;
    // The frame of the game's screens: deep blue, a gold rim and a fainter inner line.
    GfxSetBlend(BLEND_ALPHA, kPanelAlpha);
    DrawMenuBox(p, GfxColour(14, 20, 46), 1);
    GfxSetBlend(BLEND_NONE, 0);
    DrawMenuBox(p, GfxColour(200, 168, 96), 0);
    DrawMenuBox(MenuBox{p.left + 1, p.top + 1, p.right - 1, p.bottom - 1}, GfxColour(200, 168, 96), 0);
    DrawMenuBox(MenuBox{p.left + 5, p.top + 5, p.right - 5, p.bottom - 5}, GfxColour(92, 80, 56), 0);

    FontDrawText(layout.heading.left, layout.heading.top, colour_white, menu_title_font, "%s", heading);
    // A short gold rule parts the heading from the items.
    const int rule_y = layout.heading.bottom + Half(FontLineHeight(menu_font));
    GfxDrawBox(layout.heading.left, rule_y, layout.heading.right, rule_y + 1, GfxColour(200, 168, 96), 1);

    if (selected >= 0 && selected < layout.count) {
        // The title's cursor line, stretched along the selected row inside the frame.
        const MenuBox& row = layout.labels[selected];
        const int centre = Half(row.top + row.bottom);
        const int half_h = layout.row_pitch;
        const float x1 = static_cast<float>(p.left + 6);
        const float x2 = static_cast<float>(p.right - 6);
        GfxDrawQuad(x1, static_cast<float>(centre - half_h), x2, static_cast<float>(centre - half_h), x2,
                    static_cast<float>(centre + half_h), x1, static_cast<float>(centre + half_h),
                    title_line_image, DRAW_TRANSPARENT);
    }

    const unsigned normal = GfxColour(214, 220, 236);
    const unsigned chosen = GfxColour(255, 216, 120);
    const unsigned greyed = GfxColour(112, 116, 132);
    for (int i = 0; i < layout.count; ++i) {
        const unsigned colour = items[i].dimmed ? greyed : i == selected ? chosen : normal;
        FontDrawText(layout.labels[i].left, layout.labels[i].top, colour, menu_font, "%s", items[i].label);
        if (items[i].value != nullptr)
            FontDrawText(layout.values[i].left, layout.values[i].top, colour, menu_font, "%s",
                         items[i].value);
    }
}
