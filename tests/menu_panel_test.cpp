// The menus' panel: every text inside it and apart from its neighbours, in every language, and
// nothing of the picture behind drawn over the open menu.
#include "screens/menu_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "input/input.h"
#include "kit_gfx_support.h"
#include "platform/catalogue.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "world/world.h"

namespace {

// The pause menu's texts as each shipped language shows them: one row per language. The texts
// are measured through the font, so a longer translation is checked as it will be drawn.
struct MenuTexts {
    std::string language;
    const char* heading;
    std::vector<const char*> items;
};

// The pause menu's own texts through the catalogue, in the language now chosen.
MenuTexts PauseMenuAsShown(const char* language) {
    MenuTexts t{language, Tr(kPauseMenuHeading), {}};
    for (int i = 0; i < kPauseMenuItemCount; ++i) t.items.push_back(Tr(kPauseMenuItems[i]));
    return t;
}

// Every language the catalogue ships, and a row far longer than any translation should be,
// which the panel must still hold.
std::vector<MenuTexts> PauseMenuTexts() {
    std::vector<MenuTexts> texts;
    for (int i = 0; i < LanguageCount(); ++i) {
        LanguageSet(LanguageCode(i));
        texts.push_back(PauseMenuAsShown(LanguageCode(i)));
    }
    LanguageSet("ja");
    texts.push_back({"long texts",
                     "Game paused for a moment",
                     {"Back to the game where you left it", "Options of sound, screen and keys",
                      "Give up and return to the title screen", "Quit to the desktop"}});
    return texts;
}

bool Inside(const MenuBox& inner, const MenuBox& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

class MenuPanelTest : public KitGfxTest {
   protected:
    void SetUp() override {
        KitGfxTest::SetUp();
        WorldReset();
        SetDefaultButtons();
        CreateFonts();
    }
    MenuPanelLayout Measure(const MenuTexts& t, std::vector<MenuPanelItem>& items) {
        items.clear();
        for (const char* label : t.items) items.push_back(MenuPanelItem{label, nullptr, false});
        return MenuPanelMeasure(t.heading, items.data(), static_cast<int>(items.size()));
    }
};

TEST_F(MenuPanelTest, EveryTextInsideThePanelAndApartFromItsNeighbours) {
    const int line_h = FontLineHeight(menu_font);
    ASSERT_GT(line_h, 0) << "no font";
    for (const MenuTexts& t : PauseMenuTexts()) {
        SCOPED_TRACE(t.language);
        std::vector<MenuPanelItem> items;
        const MenuPanelLayout layout = Measure(t, items);
        ASSERT_EQ(layout.count, static_cast<int>(t.items.size()));
        EXPECT_TRUE(Inside(layout.panel, MenuBox{0, 0, 800, 600}));
        EXPECT_TRUE(Inside(layout.heading, layout.panel));
        EXPECT_EQ(layout.heading.right - layout.heading.left,
                  FontTextWidth(menu_title_font, "%s", t.heading));
        // Clear space between the heading and the first item.
        EXPECT_GE(layout.labels[0].top - layout.heading.bottom, line_h / 2);
        for (int i = 0; i < layout.count; ++i) {
            SCOPED_TRACE(t.items[i]);
            const MenuBox& box = layout.labels[i];
            // The whole text, as the font measures it, inside the panel with room for its edge.
            EXPECT_EQ(box.right - box.left, FontTextWidth(menu_font, "%s", t.items[i]));
            EXPECT_TRUE(Inside(MenuBox{box.left - 4, box.top, box.right + 4, box.bottom}, layout.panel));
            if (i > 0) {
                EXPECT_GE(box.top - layout.labels[i - 1].top, (3 * line_h + 1) / 2);
                EXPECT_GE(box.top, layout.labels[i - 1].bottom);
            }
        }
    }
}

TEST_F(MenuPanelTest, PanelGrowsToTheWidestTextAndValuesKeepTheirOwnColumn) {
    std::vector<MenuPanelItem> items;
    const std::vector<MenuTexts> texts = PauseMenuTexts();
    const MenuPanelLayout narrow = Measure(texts[0], items);
    const MenuPanelLayout wide = Measure(texts.back(), items);  // the long texts
    EXPECT_GT(wide.panel.right - wide.panel.left, narrow.panel.right - narrow.panel.left);

    const MenuPanelItem rows[] = {
        {"音楽の音量", "100", false}, {"画面の揺れ", "オン", true}, {"戻る", nullptr, false}};
    const MenuPanelLayout layout = MenuPanelMeasure("設定", rows, 3);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Inside(layout.values[i], layout.panel)) << i;
        EXPECT_GT(layout.values[i].left, layout.labels[i].right) << i;  // never over its label
    }
    EXPECT_EQ(layout.values[0].right, layout.values[1].right);  // one right-aligned column
}

TEST_F(MenuPanelTest, PauseMenuDimsTheFrameBehindAndMarksTheSelectedItem) {
    const MenuTexts ja = PauseMenuAsShown("ja");
    std::vector<const char*> items(ja.items.begin(), ja.items.end());
    items.push_back("");
    std::vector<MenuPanelItem> panel_items;
    const MenuPanelLayout layout = Measure(ja, panel_items);

    const auto brightest_in = [](const MenuBox& b, int channel) {
        int best = 0;
        for (int y = b.top; y < b.bottom; ++y) {
            for (int x = b.left; x < b.right; ++x)
                best = std::max(best, static_cast<int>(KitReadPixel(x, y) >> (8 * channel) & 255));
        }
        return best;
    };
    for (int selected = 0; selected < 2; ++selected) {
        FillScreen(0xFFFFFF);
        pause_cursor = selected;
        DrawMenu(items.data());
        // Outside the panel the white frame behind is dimmed, and nothing else is drawn there.
        const uint32_t dimmed = KitReadPixel(5, 5);
        EXPECT_LT(dimmed & 255, 140u);
        EXPECT_GT(dimmed & 255, 40u);
        EXPECT_EQ(KitReadPixel(795, 595), dimmed);
        EXPECT_EQ(KitReadPixel(layout.panel.left - 2, 300), dimmed);
        // Inside the panel's frame, away from the texts, the panel is dark.
        EXPECT_LT(KitReadPixel(layout.panel.left + 12, layout.panel.bottom - 10) & 255, 80u);
        // The selected item is drawn in the warm highlight (less blue than red), the others not.
        for (int i = 0; i < layout.count; ++i) {
            const int red = brightest_in(layout.labels[i], 2);
            const int blue = brightest_in(layout.labels[i], 0);
            EXPECT_GT(red, 200) << i;
            if (i == selected) {
                EXPECT_LT(blue, red - 60) << i;
            } else {
                EXPECT_GE(blue, red) << i;
            }
        }
    }
}

}  // namespace
