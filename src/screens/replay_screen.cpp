// REPLAY: the kept replays, newest first; choosing one plays it back with the game's own screens.
#include <cstdio>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "records/run.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "screens/text_screen.h"

namespace {

constexpr int kListLeft = 30;
constexpr int kListTop = 110;
constexpr int kRowsShown = 15;

int replay_cursor = 0;  // menu state, not play

void DrawRow(const ReplayListing& replay, int y) {
    char line[192];
    if (replay.damaged) {
        std::snprintf(line, sizeof line, Tr("%s  壊れたリプレイ"), replay.file);
        DrawTextLine(kListLeft, y, TextColourWarn(), line);
        return;
    }
    char date[32];
    char end[64];
    char time[32];
    FormatRecordDate(replay.date, date, sizeof date);
    FormatGameEnd(replay.ending, replay.stage, replay.section, end, sizeof end);
    FormatPlayTime(replay.frames, time, sizeof time);
    const char* kind = replay.kind == RUN_PRACTICE ? Tr("練習") : Tr("ゲーム");
    std::snprintf(line, sizeof line, "%s  %-6s %4d  %-14s %s", date, kind, replay.total, end, time);
    DrawTextLine(kListLeft, y, colour_white, line);
}

}  // namespace

void ReplaysScreen() {
    DrawTextBackdrop(Tr("リプレイ"), Tr("Z: 再生   Esc: 戻る   再生中: C 4倍速 / X 一時停止 / Esc 中止"));
    DrawTextLine(kListLeft, kListTop - 34, TextColourDim(),
                 Tr("日時              種類   撃破数  結果           時間"));
    if (run.replay_count == 0)
        DrawTextLine(kListLeft, kListTop, TextColourDim(), Tr("保存したリプレイはありません"));
    if (replay_cursor >= run.replay_count) replay_cursor = 0;
    const int first = replay_cursor < kRowsShown ? 0 : replay_cursor - kRowsShown + 1;
    for (int i = first; i < run.replay_count && i < first + kRowsShown; ++i) {
        const int y = kListTop + kTextRowHeight * (i - first);
        if (i == replay_cursor) DrawRowBar(kListLeft - 10, y, 760);
        DrawRow(run.replays[i], y);
    }
    if (run.replay_message[0] != '\0') DrawTextLine(kListLeft, 530, TextColourGold(), run.replay_message);

    if (run.replay_count > 0 && MoveMenuCursor(replay_cursor, run.replay_count) > 0)
        RequestSound(SOUND_MENU_CURSOR);
    if (ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        run.replay_message[0] = '\0';
        scene = SCENE_TITLE;
    } else if (ButtonPressed(button_map.attack) && run.replay_count > 0) {
        RequestSound(SOUND_MENU_CONFIRM);
        if (run.replays[replay_cursor].damaged) {
            RunSetText(run.replay_message, sizeof run.replay_message,
                       Tr("このリプレイは壊れているため再生できません"));
        } else {
            run.replay_play_wanted = replay_cursor + 1;
        }
    }
}
