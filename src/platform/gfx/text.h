// Text and the diagnostic overlay. Only kit sources include this.
#pragma once

// Font slot 0 is the kit's own (the diagnostic overlay); the game's handles start at 1, so the
// overlay never changes which handles the game is given.
constexpr int kOverlayFont = 0;
bool OverlayFontOpen(int size);
// Draws text already formatted, through the string cache.
void FontDrawString(int font, int x, int y, unsigned colour, const char* text);
void FontsReleaseAll();
// Once per present, just before it: draws the recent DebugPrint lines over the frame and ages them.
void DebugOverlayFrame();
void DebugOverlayReset();
