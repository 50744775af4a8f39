// The options screen's keyboard keys page: the eight roles and their keys. Choosing a role waits
// for a key (the pause button's own key, Escape, cancels); a key another role has is swapped
// with it. While the page is open every key reports itself (the caller sees to that), so the
// page answers to the arrows, Z and Escape whatever keys were chosen.
#include <cstdio>
#include <iterator>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "screens/options.h"
#include "screens/options_internal.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

namespace {

// TRANSLATORS: the keyboard keys page: each role left of its key's name (20 px, a few words).
constexpr const char* kRoleLabels[OPTION_KEY_COUNT] = {
    TrMark("左へ移動"),   TrMark("右へ移動"), TrMark("上"),       TrMark("下"),
    TrMark("攻撃・決定"), TrMark("ジャンプ"), TrMark("特殊攻撃"), TrMark("ポーズ"),
};
enum : int {
    KEYS_RESET = OPTION_KEY_COUNT,
    KEYS_BACK = OPTION_KEY_COUNT + 1,
    KEYS_ROW_COUNT = OPTION_KEY_COUNT + 2,
};
static_assert(KEYS_ROW_COUNT <= kMenuPanelMaxItems);

int keys_cursor = 0;
int waiting_role = -1;  // the role waiting for its key, -1 for none

int KeyOf(int role) {
    return player_options.keys[role] != 0 ? player_options.keys[role] : kOptionDefaultKeys[role];
}

// The role gets `key`; a role that had it takes the role's old key instead.
void GiveKey(int role, int key) {
    const int old_key = KeyOf(role);
    for (int other = 0; other < OPTION_KEY_COUNT; ++other) {
        if (other != role && KeyOf(other) == key) player_options.keys[other] = old_key;
    }
    player_options.keys[role] = key;
    OptionsNoteChange(OPTIONS_APPLY);
}

// The key first pressed in this frame that has a name, 0 for none.
int PressedKey() {
    for (int k = 1; k < 256; ++k) {
        if (key_hold[k] == 1 && KitKeyName(k)[0] != '\0') return k;
    }
    return 0;
}

void WaitForKey() {
    if (key_hold[KEY_ESCAPE] == 1) {
        waiting_role = -1;  // cancelled: the key stays
        RequestSound(SOUND_MENU_CURSOR);
        return;
    }
    const int key = PressedKey();
    if (key == 0) return;
    GiveKey(waiting_role, key);
    waiting_role = -1;
    RequestSound(SOUND_MENU_CONFIRM);
}

}  // namespace

void OptionsKeysOpen() {
    options_keys_page_open = true;
    waiting_role = -1;
    keys_cursor = 0;
}

void OptionsKeysClose() {
    options_keys_page_open = false;
    waiting_role = -1;
}

void OptionsKeysInput() {
    if (waiting_role >= 0) {
        WaitForKey();
        return;
    }
    if (MoveMenuCursor(keys_cursor, KEYS_ROW_COUNT) > 0) RequestSound(SOUND_MENU_CURSOR);
    if (ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        OptionsKeysClose();
        return;
    }
    if (!ButtonPressed(button_map.attack)) return;
    RequestSound(SOUND_MENU_CONFIRM);
    if (keys_cursor < OPTION_KEY_COUNT) {
        waiting_role = keys_cursor;
    } else if (keys_cursor == KEYS_RESET) {
        for (int& key : player_options.keys) key = 0;
        OptionsNoteChange(OPTIONS_APPLY);
    } else {
        OptionsKeysClose();
    }
}

void OptionsKeysDraw() {
    MenuPanelItem items[KEYS_ROW_COUNT];
    for (int r = 0; r < OPTION_KEY_COUNT; ++r) {
        items[r].label = Tr(kRoleLabels[r]);
        items[r].value = r == waiting_role ? Tr("キーを押してください") : KitKeyName(KeyOf(r));
    }
    items[KEYS_RESET].label = Tr("初期設定に戻す");
    items[KEYS_BACK].label = Tr("戻る");
    OptionsDrawBackdrop();
    const char* heading = Tr("キーボードのキー");
    const MenuPanelLayout layout = MenuPanelMeasure(heading, items, KEYS_ROW_COUNT);
    MenuPanelDraw(layout, heading, items, keys_cursor);
    OptionsDrawFoot(
        layout,
        waiting_role >= 0 ? Tr("Esc でやめる") : Tr("同じキーを選ぶと、二つの役割のキーが入れ替わります"),
        GfxColour(190, 196, 212));
}
