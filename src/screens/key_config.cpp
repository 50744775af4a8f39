// The key configuration screen (the options screen's pad buttons): attack, jump and special moved
// to other pad buttons; the choice becomes the player's own and is kept with the settings.
#include <iterator>

#include "input/input.h"
#include "platform/kit.h"
#include "screens/options.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "world/picture_handles.h"
#include "world/startup_loads.h"

namespace {

enum : int {
    CONFIG_ATTACK = 0,
    CONFIG_JUMP = 1,
    CONFIG_SPECIAL = 2,
    CONFIG_RESET = 3,
    CONFIG_BACK = 4,
    CONFIG_ITEM_COUNT = kConfigItemCount,
};

constexpr int kConfigItemY[] = {160, 250, 340, 410, 475};
static_assert(std::size(kConfigItemY) == CONFIG_ITEM_COUNT);
constexpr int kRoleItemX = 220;     // items 0..2: left edge
constexpr int kCentredItemX = 400;  // items 3, 4: centred

// Pad buttons 1..12 are button_hold indices 4..15; the directions 0..3 are never assigned.
constexpr int kFirstPadButton = 4;
constexpr int kLastPadButton = 15;

// The three role items share a fixed left edge, which leaves room for their digit on the right;
// the other two are centred from the size of their picture.
int ItemLeft(int item) {
    return item <= CONFIG_SPECIAL ? kRoleItemX : CentredLeft(kCentredItemX, config_item_images[item]);
}

void DrawKeyConfig() {
    const int cursor_y = kConfigItemY[config_cursor];
    GfxDraw(0, 0, config_back_image, DRAW_OPAQUE);
    GfxDraw(0, cursor_y - 25, title_line_image, DRAW_TRANSPARENT);
    GfxSetBlend(BLEND_ADD, 150);
    GfxDraw(0, cursor_y, config_bar_image, DRAW_TRANSPARENT);
    GfxSetBlend(BLEND_NONE, 0);
    // The selected item is also told by its colour, the warm gold of the menus' panel.
    for (int i = 0; i < CONFIG_ITEM_COUNT; ++i) {
        if (i == config_cursor) GfxSetBright(255, 216, 120);
        GfxDraw(ItemLeft(i), kConfigItemY[i], config_item_images[i], DRAW_TRANSPARENT);
        if (i == config_cursor) GfxSetBright(255, 255, 255);
    }
    // The pending button_hold index of each role; 10 and above have no digit picture.
    for (int i = CONFIG_ATTACK; i <= CONFIG_SPECIAL; ++i) {
        const int index = pending_map[i];
        if (index >= 0 && index < 10) {
            GfxDraw(kRoleItemX + 300, kConfigItemY[i] - 10, config_digit_images[index], DRAW_TRANSPARENT);
        }
    }
}

}  // namespace

void LoadConfigImages() {
    LoadStartupPictures(STARTUP_CONFIG);
}

// The picture shows the cursor as it stood before this frame's presses, while the action already
// applies to the item the cursor has just moved to.
void KeyConfigScreen() {
    if (config_cursor < 0 || config_cursor >= CONFIG_ITEM_COUNT) config_cursor = 0;
    DrawKeyConfig();
    MoveMenuCursor(config_cursor, CONFIG_ITEM_COUNT);
    KeyConfigAction();
}

void KeyConfigAction() {
    switch (config_cursor) {
        case CONFIG_ATTACK:
        case CONFIG_JUMP:
        case CONFIG_SPECIAL:
            // Every frame the cursor rests here; the highest held button wins.
            if (InputPadCount() <= 0) break;
            for (int i = kFirstPadButton; i <= kLastPadButton; ++i) {
                if (CheckStatePad(i) > 0) pending_map[config_cursor] = i;
            }
            break;
        case CONFIG_RESET:
            if (CheckStatePad(button_map.attack) > 0) SetFactoryButtons();
            break;
        case CONFIG_BACK:
            for (int i = kFirstPadButton; i <= kLastPadButton; ++i) {
                if (CheckStatePad(i) != 1) continue;
                button_map.attack = pending_map[0];
                button_map.jump = pending_map[1];
                button_map.special = pending_map[2];
                button_map.spare = pending_map[3];
                button_map.pause = pending_map[4];
                // What the player chose is their own from now on, kept with the settings.
                OptionsTakePadButtons(pending_map[0], pending_map[1], pending_map[2]);
                scene = SCENE_OPTIONS;
                break;
            }
            break;
        default:
            break;
    }
}
