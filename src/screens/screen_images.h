// Pictures, fonts and colours shared by the screens around play, and their small drawing helpers.
#pragma once

#include "world/picture_handles.h"

extern int menu_font;
extern int menu_title_font;
extern unsigned colour_white;
extern unsigned colour_dark;

// Left edge of a picture centred on centre_x (its width halved toward zero).
int CentredLeft(int centre_x, int handle);

// This frame's presses of up, then down, move a menu cursor over `count` items, wrapping at
// both ends. Returns how many of the two presses were seen.
int MoveMenuCursor(int& cursor, int count);
