// The options screen: one table row per entry, drawn on the menus' panel over the title or the
// paused game. Up and down choose an entry (skipping those that cannot apply here), left and
// right change its value, attack chooses it, the pause button goes back.
#include <cstdio>
#include <iterator>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "screens/menu_panel.h"
#include "screens/options.h"
#include "screens/options_internal.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

PlayerOptions player_options;
int options_requests = 0;
bool options_keys_page_open = false;
bool options_over_pause = false;

namespace {

constexpr int kVolumeStep = 10;
constexpr int kMaxWindowScale = 4;
constexpr int kMessageMax = 160;
constexpr int kNoticeFrames = 300;  // a failed save stays on the title or the pause menu this long

int options_cursor = 0;
bool preview_effects = false;  // the effects volume changed: play a sound at the new level
char options_message[kMessageMax] = "";
int notice_frames = 0;
bool options_changed = false;  // since the screen was opened

void OptionsForgetChanges() {
    options_changed = false;
}

// One entry of the screen. `value` writes the value shown (nullptr: none); `change` steps it
// (-1 left, +1 right; nullptr: no value); `choose` runs on attack (nullptr: attack steps the
// value forward, as right does).
struct OptionsEntry {
    const char* label;
    void (*value)(char* out, int size);
    void (*change)(int step);
    void (*choose)();
    bool in_play;  // false: cannot apply over a paused game (shown dimmed, skipped)
};

void Changed(int requests) {
    OptionsNoteChange(requests);
}

void OnOff(char* out, int size, int on, const char* on_text, const char* off_text) {
    std::snprintf(out, static_cast<size_t>(size), "%s", on != 0 ? on_text : off_text);
}

int Toggled(int value) {
    return value != 0 ? 0 : 1;
}

int Stepped(int value, int step, int low, int high) {
    const int next = value + step;
    return next < low ? low : next > high ? high : next;
}

void ScreenValue(char* out, int size) {
    OnOff(out, size, player_options.full_screen, Tr("フルスクリーン"), Tr("ウィンドウ"));
}
void ScreenChange(int) {
    player_options.full_screen = Toggled(player_options.full_screen);
    Changed(OPTIONS_APPLY);
}

void ScaleValue(char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "× %g", player_options.window_scale);
}
void ScaleChange(int step) {
    // A scale between whole numbers (1.5 from the file) steps to the next whole one.
    const double s = player_options.window_scale;
    const int whole = step > 0 ? static_cast<int>(s) + 1 : static_cast<int>(s + 0.999) - 1;
    player_options.window_scale = Stepped(whole, 0, 1, kMaxWindowScale);
    Changed(OPTIONS_APPLY);
}

void AskValue(char* out, int size) {
    OnOff(out, size, player_options.ask_at_start, Tr("する"), Tr("しない"));
}
void AskChange(int) {
    player_options.ask_at_start = Toggled(player_options.ask_at_start);
    Changed(0);
}

void MusicValue(char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%d", player_options.music_percent);
}
void MusicChange(int step) {
    player_options.music_percent = Stepped(player_options.music_percent, step * kVolumeStep, 0, 100);
    Changed(OPTIONS_APPLY);
}

void EffectsValue(char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%d", player_options.effects_percent);
}
void EffectsChange(int step) {
    player_options.effects_percent = Stepped(player_options.effects_percent, step * kVolumeStep, 0, 100);
    Changed(OPTIONS_APPLY);
    preview_effects = true;
}

void KeysChoose() {
    OptionsKeysOpen();
}

void PadChoose() {
    // The key configuration, unchanged inside; its back item returns here.
    scene = SCENE_KEY_CONFIG;
}

void ShakeValue(char* out, int size) {
    OnOff(out, size, player_options.screen_shake, Tr("オン"), Tr("オフ"));
}
void ShakeChange(int) {
    player_options.screen_shake = Toggled(player_options.screen_shake);
    Changed(OPTIONS_APPLY);
}

void FlashValue(char* out, int size) {
    OnOff(out, size, player_options.reduced_flashes, Tr("抑える"), Tr("通常"));
}
void FlashChange(int) {
    player_options.reduced_flashes = Toggled(player_options.reduced_flashes);
    Changed(OPTIONS_APPLY);
}

// Auto (the system's language), then every language of the catalogue, each named in itself.
void LanguageValue(char* out, int size) {
    const int language = player_options.language;
    std::snprintf(out, static_cast<size_t>(size), "%s", language < 0 ? Tr("自動") : LanguageName(language));
}
void LanguageChange(int step) {
    const int choices = LanguageCount() + 1;  // auto first
    player_options.language = (player_options.language + 1 + step + choices) % choices - 1;
    Changed(OPTIONS_APPLY);
}

void BackChoose() {
    if (options_changed) options_requests |= OPTIONS_SAVE;
    options_message[0] = '\0';
    OptionsForgetChanges();
    if (options_over_pause) {
        options_over_pause = false;  // the pause menu shows again
    } else {
        scene = SCENE_TITLE;
    }
}

// A new entry goes before Back, in one row.
constexpr OptionsEntry kEntries[] = {
    // TRANSLATORS: the options screen's entries, 20 px, left of their values on the menu panel
    // (the panel widens to the longest, up to the screen's width: a few words each).
    {TrMark("画面"), ScreenValue, ScreenChange, nullptr, true},
    {TrMark("ウィンドウの大きさ"), ScaleValue, ScaleChange, nullptr, true},
    {TrMark("起動時に画面を選ぶ"), AskValue, AskChange, nullptr, true},
    {TrMark("音楽の音量"), MusicValue, MusicChange, nullptr, true},
    {TrMark("効果音の音量"), EffectsValue, EffectsChange, nullptr, true},
    {TrMark("キーボードのキー"), nullptr, nullptr, KeysChoose, true},
    {TrMark("パッドのボタン"), nullptr, nullptr, PadChoose, false},
    {TrMark("画面の揺れ"), ShakeValue, ShakeChange, nullptr, true},
    {TrMark("フラッシュ"), FlashValue, FlashChange, nullptr, true},
    {TrMark("言語"), LanguageValue, LanguageChange, nullptr, true},
    {TrMark("戻る"), nullptr, nullptr, BackChoose, true},
};
constexpr int kEntryCount = static_cast<int>(std::size(kEntries));
static_assert(kEntryCount <= kMenuPanelMaxItems);

bool Usable(int entry) {
    return kEntries[entry].in_play || !options_over_pause;
}

// The cursor wraps at both ends and steps over entries that cannot apply here.
int MoveCursor() {
    const int before = options_cursor;
    if (MoveMenuCursor(options_cursor, kEntryCount) == 0) return 0;
    const int direction = ButtonPressed(button_map.down) ? 1 : -1;
    for (int tries = 0; tries < kEntryCount && !Usable(options_cursor); ++tries)
        options_cursor = (options_cursor + direction + kEntryCount) % kEntryCount;
    return options_cursor != before ? 1 : 0;
}

void DrawOptions() {
    static char values[kEntryCount][48];
    MenuPanelItem items[kEntryCount];
    for (int i = 0; i < kEntryCount; ++i) {
        items[i].label = Tr(kEntries[i].label);
        items[i].dimmed = !Usable(i);
        if (kEntries[i].value != nullptr) {
            kEntries[i].value(values[i], static_cast<int>(sizeof values[i]));
            items[i].value = values[i];
        }
    }
    OptionsDrawBackdrop();
    const char* heading = Tr("オプション");
    const MenuPanelLayout layout = MenuPanelMeasure(heading, items, kEntryCount);
    MenuPanelDraw(layout, heading, items, options_cursor);
    if (options_message[0] != '\0') {
        OptionsDrawFoot(layout, options_message, GfxColour(255, 140, 120));
    } else {
        OptionsDrawFoot(layout, Tr("↑↓ 選ぶ　←→ 変える　攻撃 決定"), GfxColour(190, 196, 212));
    }
}

void RunEntries() {
    if (MoveCursor() > 0) RequestSound(SOUND_MENU_CURSOR);
    const OptionsEntry& entry = kEntries[options_cursor];
    const int step = ButtonPressed(button_map.right) ? 1 : ButtonPressed(button_map.left) ? -1 : 0;
    if (step != 0 && entry.change != nullptr) {
        entry.change(step);
        if (!preview_effects) RequestSound(SOUND_MENU_CURSOR);
    }
    if (ButtonPressed(button_map.attack)) {
        RequestSound(SOUND_MENU_CONFIRM);
        if (entry.choose != nullptr) {
            entry.choose();
        } else if (entry.change != nullptr) {
            entry.change(1);
        }
    } else if (ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        BackChoose();
    }
}

}  // namespace

const int kOptionDefaultKeys[OPTION_KEY_COUNT] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN,
                                                  KEY_Z,    KEY_C,     KEY_X,  KEY_ESCAPE};

void OptionsNoteChange(int requests) {
    options_changed = true;
    options_requests |= requests;
}

void OptionsSetMessage(const char* text) {
    std::snprintf(options_message, sizeof options_message, "%s", text);
    notice_frames = kNoticeFrames;
}

void OptionsDrawNotice() {
    if (notice_frames <= 0 || options_message[0] == '\0') return;
    --notice_frames;
    const int w = FontTextWidth(menu_font, "%s", options_message);
    FontDrawText(400 - w / 2, 600 - FontLineHeight(menu_font) - 8, GfxColour(255, 140, 120), menu_font, "%s",
                 options_message);
}

void OptionsDrawFoot(const MenuPanelLayout& layout, const char* text, unsigned colour) {
    const int w = FontTextWidth(menu_font, "%s", text);
    const int h = FontLineHeight(menu_font);
    const int below = layout.panel.bottom + (600 - layout.panel.bottom - h) / 2;
    // On a dark band of its own, so that nothing of the picture behind runs through it.
    GfxSetBlend(BLEND_ALPHA, 200);
    GfxDrawBox(400 - w / 2 - 12, below - 3, 400 + w / 2 + 12, below + h + 3, colour_dark, 1);
    GfxSetBlend(BLEND_NONE, 0);
    FontDrawText(400 - w / 2, below, colour, menu_font, "%s", text);
}

void OptionsDrawBackdrop() {
    GfxDraw(0, 0, options_over_pause ? pause_capture : title_back_image, options_over_pause ? 0 : 1);
    MenuPanelDimScreen();
}

void OptionsOpen(bool over_pause) {
    options_over_pause = over_pause;
    OptionsForgetChanges();
    options_message[0] = '\0';
    OptionsKeysClose();
    options_cursor = 0;
}

void OptionsTakePadButtons(int attack, int jump, int special) {
    if (attack != player_options.pad_attack || jump != player_options.pad_jump ||
        special != player_options.pad_special) {
        Changed(0);
    }
    player_options.pad_attack = attack;
    player_options.pad_jump = jump;
    player_options.pad_special = special;
    SetPlayerPadButtons(PadButtons{attack, jump, special});
}

void OptionsScreen() {
    // The effects volume was handed to the kit after the last frame: let the player hear it.
    if (preview_effects) {
        preview_effects = false;
        RequestSound(SOUND_MENU_CONFIRM);
    }
    if (options_keys_page_open) {
        OptionsKeysInput();
    } else {
        if (options_cursor < 0 || options_cursor >= kEntryCount) options_cursor = 0;
        RunEntries();
    }
    if (options_keys_page_open) {
        OptionsKeysDraw();
    } else {
        DrawOptions();
    }
}
