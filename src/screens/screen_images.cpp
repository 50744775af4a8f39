// The screens' pictures and fonts, loaded once at start-up, and the helpers they share.
#include "screens/screen_images.h"

#include "input/input.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "world/startup_loads.h"

// Holds the fonts and colours the screens share, loads their pictures by group and moves their
// cursors. The font handles stay -1 and the colours 0 until CreateFonts has run, so it must come
// before any text is drawn.
int menu_font = -1;
int menu_title_font = -1;
unsigned colour_white = 0;
unsigned colour_dark = 0;

void LoadTitleImages() {
    LoadStartupPictures(STARTUP_TITLE);
}

void LoadScreenImages() {
    LoadStartupPictures(STARTUP_SCREENS);
}

void LoadClearImages() {
    LoadStartupPictures(STARTUP_CLEAR);
}

void CreateFonts() {
    // Anti-aliased with an outline (type 3), thickness 3.
    menu_font = FontCreate("ＭＳ Ｐゴシック", 20, 3, 3, -1, -1, 0, -1, -1);
    menu_title_font = FontCreate("ＭＳ Ｐゴシック", 30, 3, 3, -1, -1, 0, -1, -1);
    colour_white = GfxColour(255, 255, 255);
    colour_dark = GfxColour(10, 10, 10);
}

int CentredLeft(int centre_x, int handle) {
    int w = 0;
    int h = 0;
    GfxGetSize(handle, &w, &h);
    return centre_x - w / 2;
}

// Up and down in the same frame cancel out, yet 2 is returned. The count must be at least 1,
// because up with a count of 0 gives -1.
int MoveMenuCursor(int& cursor, int count) {
    int presses = 0;
    if (ButtonPressed(button_map.up)) {
        cursor = cursor > 0 ? cursor - 1 : count - 1;
        ++presses;
    }
    if (ButtonPressed(button_map.down)) {
        cursor = cursor < count - 1 ? cursor + 1 : 0;
        ++presses;
    }
    return presses;
}
