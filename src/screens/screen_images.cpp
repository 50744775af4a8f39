// The screens' pictures and fonts, loaded once at start-up, and the helpers they share.
#include "screens/screen_images.h"

#include <cstdio>
#include <iterator>

#include "input/input.h"
#include "platform/kit.h"
#include "screens/screens.h"

int menu_font = -1;
int menu_title_font = -1;
unsigned colour_white = 0;
unsigned colour_dark = 0;

void LoadTitleImages() {
    title_back_image = GfxLoad("dat/img/title/start_back.png", 0);
    constexpr const char* kItemPaths[] = {
        "dat/img/title/start.png",   "dat/img/title/practice.png", "dat/img/title/replay.png",
        "dat/img/title/records.png", "dat/img/title/option.png",   "dat/img/title/end.png",
    };
    static_assert(std::size(kItemPaths) == kTitleItemCount);
    for (int i = 0; i < kTitleItemCount; ++i) title_item_images[i] = GfxLoad(kItemPaths[i], 0);
    title_line_image = GfxLoad("dat/img/title/line.png", 0);
}

void LoadScreenImages() {
    logo_image = GfxLoad("dat/img/title/ostrellogo.png", 0);
    gameover_image = GfxLoad("dat/img/back/gameover.png", 0);
}

void LoadClearImages() {
    char path[64];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(path, sizeof path, "dat/img/special/clearlevel%d.png", i + 1);
        clear_images[i] = GfxLoad(path, 0);
    }
    for (int d = 0; d < 10; ++d) {
        std::snprintf(path, sizeof path, "dat/img/inter_face/c_score/%d.png", d);
        score_digit_images[d] = GfxLoad(path, 1);
    }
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
