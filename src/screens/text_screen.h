// The plain text screens around the records: a darkened title picture with a heading, rows of
// text and a cursor bar, and the words they share.
#pragma once

#include <cstddef>

#include "records/records.h"

inline constexpr int kTextRowHeight = 26;

// The title picture darkened, the heading centred at the top, the key help at the bottom.
void DrawTextBackdrop(const char* heading, const char* help);
// The title picture dimmed under the menus' panel (drawn by the caller), the key help under it.
void DrawPanelBackdrop(const char* help);
// One line of text in menu_font with its top-left at (x, y).
void DrawTextLine(int x, int y, unsigned colour, const char* text);
// A translucent bar behind the row at y, from x across w pixels.
void DrawRowBar(int x, int y, int w);

unsigned TextColourDim();
unsigned TextColourGold();
unsigned TextColourWarn();

// Frames of play as "m:ss.cc" (minutes may grow past 59).
void FormatPlayTime(long long frames, char* out, size_t size);
// How a game ended: "エンディングN" or where the game was lost ("ステージS-N", "ステージS ボス").
void FormatGameEnd(int ending, int stage, int section, char* out, size_t size);
// A record's date as "YYYY-MM-DD HH:MM".
void FormatRecordDate(const char* date, char* out, size_t size);
