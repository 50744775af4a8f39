// Pausing a section or a boss fight, and the pause menu drawn over the captured frame.
#include <cstring>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "screens/menu_panel.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

// The pause menu's items in the game's own words (shown through Tr).
const char* const kPauseMenuItems[kPauseMenuItemCount + 1] = {"ゲームに戻る", "タイトルへ戻る", "終了する",
                                                              ""};
const char* const kPauseMenuHeading = "一時停止";

namespace {

// The play scene a paused scene returns to.
int PlaySceneOf(int paused_scene) {
    return paused_scene == SCENE_PAUSED_SECTION ? SCENE_SECTION : SCENE_BOSS;
}

void ClearSpecialBlock() {
    special_active = 0;
    special_kind = 0;
    special_counter = 0;
    special_duration = 0;
    std::memset(special_objects, 0, sizeof special_objects);
}

void CapturePausedFrame() {
    // Only the latest capture is ever drawn: release the one of the previous pause.
    if (pause_capture_held) GfxDelete(pause_capture);
    pause_capture = GfxMakeScreen(800, 600, 0);
    pause_capture_held = 1;
    GfxCapture(0, 0, 800, 600, pause_capture, 1);
}

}  // namespace

void DrawMenu(const char* const items[]) {
    int n = 0;
    while (n < kMenuPanelMaxItems && items[n][0] != '\0') ++n;
    MoveMenuCursor(pause_cursor, n);

    MenuPanelItem panel_items[kMenuPanelMaxItems];
    for (int k = 0; k < n; ++k) panel_items[k].label = Tr(items[k]);
    const char* heading = Tr(kPauseMenuHeading);
    const MenuPanelLayout layout = MenuPanelMeasure(heading, panel_items, n);
    MenuPanelDimScreen();
    MenuPanelDraw(layout, heading, panel_items, pause_cursor);
}

void PauseMenu() {
    DrawMenu(kPauseMenuItems);
    if (!ButtonPressed(button_map.attack)) return;
    switch (pause_cursor) {
        case 0:  // back to the game
            scene = PlaySceneOf(scene);
            break;
        case 1:  // back to the title, through the game reset and the logo
            ClearSpecialBlock();
            music_state = MUSIC_IDLE;
            scene = SCENE_RESET_GAME;
            break;
        case 2:  // quit
            scene_timer = 0;
            scene = SCENE_EXIT;
            break;
        default:
            DebugPrint("不明なメニューが選択されました\n");
            break;
    }
    pause_cursor = 0;
}

void PauseStep() {
    if (scene == SCENE_SECTION || scene == SCENE_BOSS) {
        if (ButtonPressed(button_map.pause)) {
            CapturePausedFrame();
            scene = scene == SCENE_SECTION ? SCENE_PAUSED_SECTION : SCENE_PAUSED_BOSS;
        }
    } else if (scene == SCENE_PAUSED_SECTION || scene == SCENE_PAUSED_BOSS) {
        const int paused_scene = scene;
        PauseMenu();
        // The pause button wins over whatever the menu chose in this frame.
        if (ButtonPressed(button_map.pause)) scene = PlaySceneOf(paused_scene);
    }
}
