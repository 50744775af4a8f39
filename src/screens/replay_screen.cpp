// REPLAY: the kept replays, newest first; choosing one plays it back with the game's own screens.
#include <cstdio>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "records/run.h"
#include "screens/menu_panel.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "screens/text_screen.h"

namespace {

// Lists the replays held in run.replays and turns a choice into a request. ReplaysScreen draws a
// window of rows that follows the cursor, with Describe writing each row's texts, and handles the
// buttons afterwards. Playback is not started here: a sound replay is asked for through
// run.replay_play_wanted, while a damaged one only sets the message shown under the panel.
constexpr int kRowsShown = 9;  // as many as the panel holds at its roomiest
constexpr int kTextSize = 128;

int replay_cursor = 0;  // menu state, not play
char labels[kRowsShown][kTextSize];
char values[kRowsShown][kTextSize];

// A damaged replay is shown by its file name, and its date, ending and totals are not read. Both
// outputs must have room for kTextSize characters, since no size is passed.
void Describe(const ReplayListing& replay, char* label, char* value) {
    if (replay.damaged) {
        std::snprintf(label, kTextSize, "%s", replay.file);
        std::snprintf(value, kTextSize, "%s", Tr("壊れたリプレイ"));
        return;
    }
    char date[32];
    char end[64];
    char time[32];
    FormatRecordDate(replay.date, date, sizeof date);
    FormatGameEnd(replay.ending, replay.stage, replay.section, end, sizeof end);
    FormatPlayTime(replay.frames, time, sizeof time);
    std::snprintf(label, kTextSize, "%s  %s", date, replay.kind == RUN_PRACTICE ? Tr("練習") : Tr("ゲーム"));
    std::snprintf(value, kTextSize, Tr("%d体  %s  %s"), replay.total, end, time);
}

}  // namespace

void ReplaysScreen() {
    DrawPanelBackdrop(Tr("Z: 再生  Esc: 戻る  再生中は C: 4倍速  X: 一時停止  Esc: 中止"));
    // The list may be shorter than when the cursor was last moved.
    if (replay_cursor >= run.replay_count) replay_cursor = 0;
    MenuPanelItem items[kRowsShown];
    int count = 0;
    // The window scrolls once the cursor passes the ninth row. At cursor 10, first is 2, so
    // replays 2 to 10 show with the chosen one at the bottom.
    const int first = replay_cursor < kRowsShown ? 0 : replay_cursor - kRowsShown + 1;
    for (int i = first; i < run.replay_count && count < kRowsShown; ++i, ++count) {
        Describe(run.replays[i], labels[count], values[count]);
        items[count].label = labels[count];
        items[count].value = values[count];
        items[count].dimmed = run.replays[i].damaged;
    }
    if (count == 0) {
        items[0].label = Tr("保存したリプレイはありません");
        items[0].dimmed = true;
        count = 1;
    }
    const MenuPanelLayout layout = MenuPanelMeasure(Tr("リプレイ"), items, count);
    // The panel needs the row within the window, not the replay's index. The placeholder row of an
    // empty list is not selectable, hence -1.
    MenuPanelDraw(layout, Tr("リプレイ"), items, run.replay_count > 0 ? replay_cursor - first : -1);
    if (run.replay_message[0] != '\0') {
        const int w = FontTextWidth(menu_font, "%s", run.replay_message);
        DrawTextLine(400 - w / 2, layout.panel.bottom + 12, TextColourGold(), run.replay_message);
    }

    // The count is tested first because pressing up in an empty list would wrap the cursor to -1.
    if (run.replay_count > 0 && MoveMenuCursor(replay_cursor, run.replay_count) > 0)
        RequestSound(SOUND_MENU_CURSOR);
    if (ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        // Cleared on leaving so that an old message does not greet the next visit.
        run.replay_message[0] = '\0';
        scene = SCENE_TITLE;
    } else if (ButtonPressed(button_map.attack) && run.replay_count > 0) {
        RequestSound(SOUND_MENU_CONFIRM);
        // A move made in this same frame has already been applied, so the confirm acts on the new
        // row.
        if (run.replays[replay_cursor].damaged) {
            RunSetText(run.replay_message, sizeof run.replay_message,
                       Tr("このリプレイは壊れているため再生できません"));
        } else {
            // One-based: the first replay is requested as 1.
            run.replay_play_wanted = replay_cursor + 1;
        }
    }
}
