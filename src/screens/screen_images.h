// Pictures, fonts and colours shared by the screens around play, and their small drawing helpers.
#pragma once

#include "world/picture_handles.h"

extern int menu_font;
extern int menu_title_font;
extern unsigned colour_white;
extern unsigned colour_dark;

// Left edge of a picture centred on centre_x (its width halved toward zero).
int CentredLeft(int centre_x, int handle);

// A value as `count` digits, most significant first, one digit picture at each of xs; a value
// the digits cannot show is clamped to 0 .. 10^count - 1.
void DrawDigits(int value, int count, const int xs[], int y, const int digit_images[10]);

// This frame's presses of up, then down, move a menu cursor over `count` items, wrapping at
// both ends. Returns how many of the two presses were seen.
int MoveMenuCursor(int& cursor, int count);

// Pressed in this frame: a count of exactly 1.
bool ButtonPressed(int button);
