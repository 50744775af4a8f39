// PRACTICE: a stage reached in an earlier game, then one of its sections or its boss; and the
// short result after the practised part.
#include <cstdio>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "player/player.h"
#include "records/run.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "screens/text_screen.h"

namespace {

constexpr int kPartCount = kRecordSections + 1;  // three sections and the boss fight
constexpr int kListLeft = 220;
constexpr int kListTop = 120;
constexpr int kRowGap = 40;

// The practice screen's own cursors, remembered between visits (menu state, not play).
struct PracticeMenu {
    bool choosing_part;
    int stage;
    int part;
};
PracticeMenu menu;

void PartName(int part, char* out, size_t size) {
    if (part < kRecordSections) {
        std::snprintf(out, size, Tr("セクション%d"), part + 1);
    } else {
        std::snprintf(out, size, "%s", Tr("ボス"));
    }
}

void DrawStages() {
    char line[96];
    for (int s = 0; s < kRecordStages; ++s) {
        const int y = kListTop + kRowGap * s;
        if (s == menu.stage) DrawRowBar(kListLeft - 20, y, 400);
        std::snprintf(line, sizeof line, Tr("ステージ%d"), s + 1);
        const bool open = s < records.stages_reached;
        DrawTextLine(kListLeft, y, open ? colour_white : TextColourDim(), line);
        if (!open) DrawTextLine(kListLeft + 160, y, TextColourDim(), Tr("未到達"));
    }
}

void DrawParts() {
    char line[96];
    char name[48];
    char best[48];
    std::snprintf(line, sizeof line, Tr("ステージ%d"), menu.stage + 1);
    DrawTextLine(kListLeft, kListTop - 40, TextColourGold(), line);
    for (int p = 0; p < kPartCount; ++p) {
        const int y = kListTop + kRowGap * p;
        if (p == menu.part) DrawRowBar(kListLeft - 20, y, 400);
        PartName(p, name, sizeof name);
        DrawTextLine(kListLeft, y, colour_white, name);
        if (p < kRecordSections) {
            const int score = records.section_best[menu.stage][p];
            if (score < 0) {
                std::snprintf(best, sizeof best, "%s", Tr("ベスト ---"));
            } else {
                std::snprintf(best, sizeof best, Tr("ベスト %d体"), score);
            }
        } else if (records.boss_fastest[menu.stage] > 0) {
            char time[32];
            FormatPlayTime(records.boss_fastest[menu.stage], time, sizeof time);
            std::snprintf(best, sizeof best, Tr("最速 %s"), time);
        } else {
            std::snprintf(best, sizeof best, "%s", Tr("最速 ---"));
        }
        DrawTextLine(kListLeft + 160, y, TextColourDim(), best);
    }
}

}  // namespace

bool PracticeScreen() {
    DrawTextBackdrop(Tr("練習"), Tr("↑↓: 選ぶ   Z: 決定   Esc: 戻る"));
    if (menu.stage >= records.stages_reached) menu.stage = records.stages_reached - 1;
    if (menu.choosing_part) {
        DrawParts();
        if (MoveMenuCursor(menu.part, kPartCount) > 0) RequestSound(SOUND_MENU_CURSOR);
    } else {
        DrawStages();
        if (MoveMenuCursor(menu.stage, records.stages_reached) > 0) RequestSound(SOUND_MENU_CURSOR);
    }
    if (ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        if (menu.choosing_part) {
            menu.choosing_part = false;
        } else {
            scene = SCENE_TITLE;
        }
        return false;
    }
    if (!ButtonPressed(button_map.attack)) return false;
    RequestSound(SOUND_MENU_CONFIRM);
    if (!menu.choosing_part) {
        menu.choosing_part = true;
        return false;
    }
    run.practice_stage = menu.stage;
    run.practice_part = menu.part;
    return true;
}

void PracticeResultScreen() {
    const bool cleared = run.practice_result == PRACTICE_CLEARED;
    DrawTextBackdrop(Tr("練習の結果"), Tr("Z: 練習に戻る"));
    char line[96];
    char name[48];
    PartName(run.practice_part, name, sizeof name);
    std::snprintf(line, sizeof line, Tr("ステージ%d %s"), run.practice_stage + 1, name);
    DrawTextLine(kListLeft, 150, colour_white, line);
    DrawTextLine(kListLeft, 200, cleared ? TextColourGold() : TextColourWarn(),
                 cleared ? Tr("クリア") : Tr("失敗"));
    if (run.practice_part < kRecordSections) {
        std::snprintf(line, sizeof line, Tr("撃破数 %d"), player.section_score);
    } else {
        char time[32];
        FormatPlayTime(run.boss_frames, time, sizeof time);
        std::snprintf(line, sizeof line, cleared ? Tr("撃破時間 %s") : Tr("戦闘時間 %s"), time);
    }
    DrawTextLine(kListLeft, 250, colour_white, line);
    ReplayKeepPrompt(kListLeft, 320);
    if (ButtonPressed(button_map.attack)) {
        RequestSound(SOUND_MENU_CONFIRM);
        scene = SCENE_PRACTICE;
    }
}

void ReplayKeepPrompt(int x, int y) {
    const char* text = nullptr;
    unsigned colour = colour_white;
    switch (run.replay_state) {
        case REPLAY_OFFERED:
            text = Tr("X: リプレイを保存");
            if (ButtonPressed(button_map.special)) run.replay_state = REPLAY_KEEP_ASKED;
            break;
        case REPLAY_KEEP_ASKED:
            text = Tr("保存中…");
            break;
        case REPLAY_KEPT:
            text = Tr("リプレイを保存しました");
            colour = TextColourGold();
            break;
        case REPLAY_NOT_KEPT:
            text = Tr("リプレイを保存できませんでした");
            colour = TextColourWarn();
            break;
        default:
            return;
    }
    DrawTextLine(x, y, colour, text);
}
