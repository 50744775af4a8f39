// Pausing a section or a boss fight, and the pause menu drawn over the captured frame.
#include <cstring>

#include "audio/audio.h"
#include "bosses/bosses.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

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
    GfxSetBlend(1, 80);
    GfxDrawBox(0, 0, 800, 600, colour_dark, 1);
    GfxSetBlend(0, 0);

    // TRANSLATORS: the pause menu's heading, 30 px, centred on the screen.
    const char* heading = Tr("一時停止");
    FontDrawText(400 - FontTextWidth(menu_title_font, "%s", heading) / 2, 200, colour_white, menu_title_font,
                 "%s", heading);

    int n = 0;
    int widest = 0;
    for (; items[n][0] != '\0'; ++n) {
        const int w = FontTextWidth(menu_font, "%s", items[n]);
        if (w > widest) widest = w;
    }

    MoveMenuCursor(pause_cursor, n);

    GfxSetBlend(1, 100);
    GfxDrawBox(390 - widest / 2, 230 + 20 * pause_cursor, 410 - widest / 2 + widest, 248 + 20 * pause_cursor,
               0, 1);
    GfxSetBlend(0, 0);

    for (int k = 0; k < n; ++k) {
        const int x = 400 - FontTextWidth(menu_font, "%s", items[k]) / 2;
        FontDrawText(x, 230 + 20 * k, colour_white, menu_font, "%s", items[k]);
    }
}

void PauseMenu() {
    // TRANSLATORS: the pause menu's items, 20 px, one under another, centred: a few words each.
    const char* const items[] = {Tr("ゲームに戻る"), Tr("タイトルへ戻る"), Tr("終了する"), ""};
    DrawMenu(items);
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
