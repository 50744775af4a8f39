// The painters of every picture the game loads: its row of the game's table and the routine that
// paints one frame of it.
#pragma once

#include <cairo.h>

#include "world/picture_table.h"

enum ContactPage : int {
    PAGE_SCREENS = 0,
    PAGE_INTERFACE,
    PAGE_HEROINE,
    PAGE_SLASHES,
    PAGE_ENEMIES,
    PAGE_EFFECTS,
    PAGE_STAGE1,
    PAGE_STAGE2,
    PAGE_STAGE3,
    PAGE_STAGE4,
    PAGE_STAGE5,
    PAGE_COUNT
};

// Paints frame `frame` of a picture into a canvas whose origin is the frame's top-left corner.
using Painter = void (*)(cairo_t* cr, int frame, int variant);

// A row of the game's picture table (path below the output folder, layout, blend, count) with the
// routine that paints it.
struct PictureLayout : PictureRow {
    Painter paint;
    int variant;  // passed to the painter (numbered sets pass their number instead)
    int page;     // contact-sheet page
};

extern const PictureLayout kPictures[];
extern const int kPictureCount;
extern const char* const kPageTitles[PAGE_COUNT];
