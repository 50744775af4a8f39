// The menus' panel: every menu screen (pause menu, options, records, ...) shows its heading and
// items on one framed panel over the dimmed picture behind it, sized to the texts of the chosen
// language so that no text is ever clipped.
//
// Use, once per frame, after everything else of the screen has been drawn:
//     MenuPanelItem items[] = {{Tr("ゲームに戻る")}, {Tr("終了する")}};
//     const MenuPanelLayout layout = MenuPanelMeasure(Tr("一時停止"), items, 2);
//     MenuPanelDimScreen();
//     MenuPanelDraw(layout, Tr("一時停止"), items, cursor);
// Drawing only: nothing here reads buttons or changes the game.
#pragma once

constexpr int kMenuPanelMaxItems = 16;
constexpr int kMenuPanelDimAlpha = 150;  // of the dark layer over the picture behind (of 255)

struct MenuPanelItem {
    const char* label = "";       // the text shown (already through Tr)
    const char* value = nullptr;  // a second column, right-aligned ("50", "オン"); nullptr for none
    bool dimmed = false;          // cannot be chosen here: shown greyed
};

// A rectangle in screen pixels, right and bottom excluded.
struct MenuBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct MenuPanelLayout {
    MenuBox panel;
    MenuBox heading;                     // the heading's text box
    int count = 0;                       // items laid out (at most kMenuPanelMaxItems)
    int row_pitch = 0;                   // from one item's top to the next one's
    MenuBox labels[kMenuPanelMaxItems];  // each item's text box
    MenuBox values[kMenuPanelMaxItems];  // each item's value box (empty when it has none)
};

// Where everything goes: the panel centred on the screen, as wide as its widest text needs
// (within the screen), items one and three quarter line heights apart below the heading.
MenuPanelLayout MenuPanelMeasure(const char* heading, const MenuPanelItem items[], int count);

// A dark translucent layer over the whole screen: the picture behind stays visible but quiet.
void MenuPanelDimScreen();

// The panel, its frame, the heading, the cursor picture behind the selected item and the items;
// the selected item is also drawn in the highlight colour, dimmed items in grey.
void MenuPanelDraw(const MenuPanelLayout& layout, const char* heading, const MenuPanelItem items[],
                   int selected);
