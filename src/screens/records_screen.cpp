// The RECORDS screen: the ten best games, the endings seen and the best of every stage.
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

// Draws the records page as three separate blocks, the best games and the ending pictures side by
// side above the stage table, and returns to the title on either button. The blocks read the
// records and keep nothing between frames. The backdrop covers the whole screen, so RecordsScreen
// has to draw it before them.
constexpr int kBestTop = 80;
constexpr int kEndingsTop = 80;
constexpr int kEndingsLeft = 470;
constexpr double kEndingScale = 0.18;  // an 800 x 600 ending picture as 144 x 108
// Clears the best list: its heading and ten rows of 26 end at 80 + 11 * 26 = 366.
constexpr int kStagesTop = 370;

void DrawBest() {
    DrawTextLine(30, kBestTop, TextColourGold(), Tr("ベスト10"));
    int best[kRecordBestCount];
    // RecordsBest fills best with indexes into records.games and returns how many it wrote.
    // Entries past count are uninitialised and must not be read.
    const int count = RecordsBest(records, best);
    if (count == 0) DrawTextLine(50, kBestTop + kTextRowHeight, TextColourDim(), Tr("まだ記録がありません"));
    char line[160];
    char date[32];
    char end[64];
    for (int i = 0; i < count; ++i) {
        const GameRecord& game = records.games[best[i]];
        FormatRecordDate(game.date, date, sizeof date);
        FormatGameEnd(game.ending, game.stage, game.section, end, sizeof end);
        std::snprintf(line, sizeof line, "%2d  %4d  %s  %s", i + 1, game.total, date, end);
        DrawTextLine(30, kBestTop + kTextRowHeight * (i + 1), colour_white, line);
    }
}

void DrawEndings() {
    DrawTextLine(kEndingsLeft, kEndingsTop, TextColourGold(), Tr("エンディング"));
    for (int e = 0; e < kRecordEndings; ++e) {
        // Each ending has one bit, and the shift binds before the &. A value of 5 lights pictures
        // 0 and 2.
        const bool seen = (records.endings_seen >> e & 1) != 0;
        // Two columns 160 apart, with rows 124 apart; x and y are picture centres. Ending 3 lands
        // at x = 470 + 80 + 160 = 710 and y = 80 + 90 + 124 = 294.
        const float x = kEndingsLeft + 80 + (e % 2) * 160;
        const float y = kEndingsTop + 90 + (e / 2) * 124;
        // Dark until seen.
        const int bright = seen ? 255 : 28;
        GfxSetBright(bright, bright, bright);
        GfxDrawRotated(x, y, kEndingScale, 0.0, clear_images[e], DRAW_OPAQUE, MIRROR_NONE);
        // Brightness stays in force for later drawing, so without this the question mark and the
        // following blocks would be darkened too.
        GfxSetBright(255, 255, 255);
        if (!seen) DrawTextLine(static_cast<int>(x) - 10, static_cast<int>(y) - 12, TextColourDim(), "?");
    }
}

void DrawStages() {
    DrawTextLine(30, kStagesTop, TextColourGold(), Tr("ステージ別ベスト"));
    DrawTextLine(200, kStagesTop, TextColourDim(), Tr("撃破数 1 / 2 / 3"));
    DrawTextLine(520, kStagesTop, TextColourDim(), Tr("ボス最速"));
    char line[128];
    char time[32];
    for (int s = 0; s < kRecordStages; ++s) {
        const int y = kStagesTop + kTextRowHeight * (s + 1);
        const bool reached = s < records.stages_reached;
        std::snprintf(line, sizeof line, Tr("ステージ%d"), s + 1);
        DrawTextLine(50, y, reached ? colour_white : TextColourDim(), line);
        if (!reached) {
            DrawTextLine(200, y, TextColourDim(), Tr("未到達"));
            continue;
        }
        int at = 0;
        // Joins the bests into one text such as "  5 / --- /  12". Each piece starts at the end of
        // the previous one, with the separator left out before the first. The stage name in line
        // has already been drawn, so the buffer can be reused.
        for (int n = 0; n < kRecordSections; ++n) {
            const int best = records.section_best[s][n];
            at += best < 0 ? std::snprintf(line + at, sizeof line - at, "%s---", n ? " / " : "")
                           : std::snprintf(line + at, sizeof line - at, "%s%3d", n ? " / " : "", best);
        }
        DrawTextLine(200, y, colour_white, line);
        // Zero means the boss has no recorded time.
        if (records.boss_fastest[s] > 0) {
            FormatPlayTime(records.boss_fastest[s], time, sizeof time);
            DrawTextLine(520, y, colour_white, time);
        } else {
            DrawTextLine(520, y, TextColourDim(), "---");
        }
    }
}

}  // namespace

void RecordsScreen() {
    DrawTextBackdrop(Tr("記録"), Tr("Z / Esc: 戻る"));
    DrawBest();
    DrawEndings();
    DrawStages();
    // An empty text means there is no problem to report.
    if (run.records_problem[0] != '\0') DrawTextLine(30, 530, TextColourWarn(), run.records_problem);
    if (ButtonPressed(button_map.attack) || ButtonPressed(button_map.pause)) {
        RequestSound(SOUND_MENU_CONFIRM);
        scene = SCENE_TITLE;
    }
}
