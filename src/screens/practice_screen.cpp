// PRACTICE: a stage reached in an earlier game, then one of its sections or its boss; and the
// short result after the practised part.
#include <cstdio>

#include "audio/audio.h"
#include "input/input.h"
#include "platform/catalogue.h"
#include "platform/kit.h"
#include "player/player.h"
#include "records/run.h"
#include "screens/menu_panel.h"
#include "screens/screen_images.h"
#include "screens/screens.h"
#include "screens/text_screen.h"

namespace {

// Runs the two-level practice chooser and the result panel that follows a practised part.
// PracticeScreen draws the stage list or the part list, depending on menu.choosing_part, and reads
// the buttons afterwards, so a cursor move shows on the next frame. A chosen part is handed over
// through run.practice_stage and run.practice_part together with a true return, and the scene is
// left for the caller to change. PracticeResultScreen reads the same two fields back with the
// outcome. Both screens format their rows into the shared label and value buffers, so each must
// fill them again before drawing.
constexpr int kPartCount = kRecordSections + 1;  // three sections and the boss fight
constexpr int kTextSize = 96;

// The practice screen's own cursors, remembered between visits (menu state, not play).
struct PracticeMenu {
    // False shows the stage list, true the parts of menu.stage. It is not cleared when a part is
    // chosen, so coming back from the result reopens the part list.
    bool choosing_part;
    // Zero-based, like part; the drawn texts add 1.
    int stage;
    int part;
};
PracticeMenu menu;

// The texts of the rows drawn this frame.
char labels[kMenuPanelMaxItems][kTextSize];
char values[kMenuPanelMaxItems][kTextSize];
char heading[kTextSize];

// Parts below kRecordSections are sections named from 1, and anything higher is the boss: part 0
// is section 1, part 3 the boss.
void PartName(int part, char* out, size_t size) {
    if (part < kRecordSections) {
        std::snprintf(out, size, Tr("セクション%d"), part + 1);
    } else {
        std::snprintf(out, size, "%s", Tr("ボス"));
    }
}

// At least one stage is open even with nothing reached yet, which keeps the clamp to StagesOpen()
// - 1 from going below 0.
int StagesOpen() {
    return records.stages_reached < 1 ? 1 : records.stages_reached;
}

void DrawPanel(const char* title, MenuPanelItem items[], int count, int selected) {
    const MenuPanelLayout layout = MenuPanelMeasure(title, items, count);
    MenuPanelDraw(layout, title, items, selected);
}

void DrawStages() {
    MenuPanelItem items[kRecordStages];
    for (int s = 0; s < kRecordStages; ++s) {
        std::snprintf(labels[s], kTextSize, Tr("ステージ%d"), s + 1);
        items[s].label = labels[s];
        // With two stages reached, rows 0 and 1 stay plain and the rest are dimmed. The cursor
        // cannot land on a dimmed row, because PracticeScreen moves it over StagesOpen() rows
        // only.
        if (s >= StagesOpen()) {
            items[s].value = Tr("未到達");
            items[s].dimmed = true;
        }
    }
    DrawPanel(Tr("練習"), items, kRecordStages, menu.stage);
}

void DrawParts() {
    MenuPanelItem items[kPartCount];
    for (int p = 0; p < kPartCount; ++p) {
        PartName(p, labels[p], kTextSize);
        if (p < kRecordSections) {
            const int score = records.section_best[menu.stage][p];
            // A negative best means no result yet, while 0 is a real score and is printed.
            if (score < 0) {
                std::snprintf(values[p], kTextSize, "%s", Tr("ベスト ---"));
            } else {
                std::snprintf(values[p], kTextSize, Tr("ベスト %d体"), score);
            }
        } else if (records.boss_fastest[menu.stage] > 0) {
            // Boss times differ from section bests: 0 also counts as no record, so only positive
            // frame counts get here.
            char time[32];
            FormatPlayTime(records.boss_fastest[menu.stage], time, sizeof time);
            std::snprintf(values[p], kTextSize, Tr("最速 %s"), time);
        } else {
            std::snprintf(values[p], kTextSize, "%s", Tr("最速 ---"));
        }
        items[p].label = labels[p];
        items[p].value = values[p];
    }
    std::snprintf(heading, sizeof heading, Tr("練習 ステージ%d"), menu.stage + 1);
    DrawPanel(heading, items, kPartCount, menu.part);
}

}  // namespace

bool PracticeScreen() {
    DrawPanelBackdrop(Tr("↑↓: 選ぶ   Z: 決定   Esc: 戻る"));
    // The remembered stage is clamped before any use, because DrawParts indexes the records with
    // it.
    if (menu.stage >= StagesOpen()) menu.stage = StagesOpen() - 1;
    if (menu.choosing_part) {
        DrawParts();
        if (MoveMenuCursor(menu.part, kPartCount) > 0) RequestSound(SOUND_MENU_CURSOR);
    } else {
        DrawStages();
        if (MoveMenuCursor(menu.stage, StagesOpen()) > 0) RequestSound(SOUND_MENU_CURSOR);
    }
    // Going back is tested before confirming and returns at once, so it wins when both are pressed
    // in one frame. From the parts it leads to the stages, and only from there to the title.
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
    // The first confirm only opens the part list. menu.part keeps its earlier value, even for a
    // different stage.
    if (!menu.choosing_part) {
        menu.choosing_part = true;
        return false;
    }
    run.practice_stage = menu.stage;
    run.practice_part = menu.part;
    return true;
}

void PracticeResultScreen() {
    DrawPanelBackdrop(Tr("Z: 練習に戻る"));
    const bool cleared = run.practice_result == PRACTICE_CLEARED;
    MenuPanelItem items[3];
    char part[48];
    PartName(run.practice_part, part, sizeof part);
    std::snprintf(labels[0], kTextSize, Tr("ステージ%d %s"), run.practice_stage + 1, part);
    items[0].label = labels[0];
    items[0].value = cleared ? Tr("クリア") : Tr("失敗");
    // Section scores come from the player's live state and the boss time from run.boss_frames, so
    // both must still hold the practised part's values while this screen is up.
    if (run.practice_part < kRecordSections) {
        items[1].label = Tr("撃破数");
        std::snprintf(values[1], kTextSize, "%d", player.section_score);
    } else {
        items[1].label = cleared ? Tr("撃破時間") : Tr("戦闘時間");
        FormatPlayTime(run.boss_frames, values[1], kTextSize);
    }
    items[1].value = values[1];
    const MenuPanelLayout layout = MenuPanelMeasure(Tr("練習の結果"), items, 2);
    MenuPanelDraw(layout, Tr("練習の結果"), items, cleared ? 0 : -1);
    ReplayKeepPrompt(layout.panel.left + 36, layout.panel.bottom + 16);
    if (ButtonPressed(button_map.attack)) {
        RequestSound(SOUND_MENU_CONFIRM);
        scene = SCENE_PRACTICE;
    }
}

// Shows how far keeping the replay has come, and takes the request while it is offered. The press
// only sets REPLAY_KEEP_ASKED; saving and the later change to kept or not kept happen outside this
// function. The offer text is already chosen by then, so the saving text appears one frame later.
// Any other state draws nothing.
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
