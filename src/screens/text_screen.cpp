// The plain text screens' backdrop, rows and words.
#include "screens/text_screen.h"

#include <cstdio>
#include <cstring>

#include "platform/catalogue.h"
#include "platform/kit.h"
#include "screens/menu_panel.h"
#include "screens/screen_images.h"
#include "screens/screens.h"

// Provides the backdrops, text lines and formatted words shared by the screens around the records.
// A backdrop resets the brightness and paints the whole screen, so it has to come first in a
// frame. Blending is switched off again after each translucent box, or the text that follows would
// be drawn translucent too. Texts pass through "%s", so a percent sign in a file name or message
// prints as it is.
void DrawTextBackdrop(const char* heading, const char* help) {
    GfxSetBright(255, 255, 255);  // whatever fade the last scene left
    GfxDraw(0, 0, title_back_image, DRAW_TRANSPARENT);
    GfxSetBlend(BLEND_ALPHA, 215);
    GfxDrawBox(0, 0, 800, 600, colour_dark, 1);
    GfxSetBlend(BLEND_NONE, 0);
    FontDrawText(400 - FontTextWidth(menu_title_font, "%s", heading) / 2, 24, colour_white, menu_title_font,
                 "%s", heading);
    FontDrawText(400 - FontTextWidth(menu_font, "%s", help) / 2, 566, TextColourDim(), menu_font, "%s", help);
}

void DrawPanelBackdrop(const char* help) {
    GfxSetBright(255, 255, 255);
    GfxDraw(0, 0, title_back_image, DRAW_TRANSPARENT);
    MenuPanelDimScreen();
    FontDrawText(400 - FontTextWidth(menu_font, "%s", help) / 2, 570, TextColourDim(), menu_font, "%s", help);
}

void DrawTextLine(int x, int y, unsigned colour, const char* text) {
    FontDrawText(x, y, colour, menu_font, "%s", text);
}

void DrawRowBar(int x, int y, int w) {
    GfxSetBlend(BLEND_ALPHA, 110);
    // Spans y - 2 to y + 22, which leaves a gap of 2 between the bars of neighbouring rows.
    GfxDrawBox(x, y - 2, x + w, y + kTextRowHeight - 4, GfxColour(90, 130, 230), 1);
    GfxSetBlend(BLEND_NONE, 0);
}

unsigned TextColourDim() {
    return GfxColour(140, 145, 170);
}
unsigned TextColourGold() {
    return GfxColour(255, 220, 130);
}
unsigned TextColourWarn() {
    return GfxColour(255, 130, 120);
}

void FormatPlayTime(long long frames, char* out, size_t size) {
    if (frames < 0) frames = 0;
    // Counts 60 frames to the second, multiplying first to keep the fraction. 3725 frames give
    // 6208 hundredths, written as 1:02.08.
    const long long hundredths = frames * 100 / 60;
    std::snprintf(out, size, "%lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
}

// A positive ending takes precedence over the place. Sections count from 1 here, so with three
// sections, 4 means the boss.
void FormatGameEnd(int ending, int stage, int section, char* out, size_t size) {
    if (ending > 0) {
        std::snprintf(out, size, Tr("エンディング%d"), ending);
    } else if (section > kRecordSections) {
        std::snprintf(out, size, Tr("ステージ%d ボス"), stage);
    } else {
        std::snprintf(out, size, Tr("ステージ%d-%d"), stage, section);
    }
}

// The length test keeps date + 11 from pointing past the end of a short text; a date without a
// time comes out with a trailing space.
void FormatRecordDate(const char* date, char* out, size_t size) {
    // "2027-01-05T02:40:11" -> "2027-01-05 02:40"
    std::snprintf(out, size, "%.10s %.5s", date, std::strlen(date) > 11 ? date + 11 : "");
}
