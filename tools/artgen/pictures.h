// The table of every picture the game loads: path, sheet layout, how it is blended on screen and
// the routine that paints one frame of it.
#pragma once

#include <cairo.h>

enum PictureBlend : int {
    PICTURE_ALPHA = 0,     // straight alpha, drawn with transparency
    PICTURE_ADDITIVE = 1,  // drawn additively: colour fades to black where the glow ends
};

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

struct PictureLayout {
    const char* path;  // below the output folder; "%d" is replaced by 0 .. count-1 for numbered sets
    int frames;        // frames in the single row
    int frame_w, frame_h;
    int blend;
    Painter paint;
    int variant;  // passed to the painter (numbered sets pass their number instead)
    int count;    // 1, or the number of numbered files
    int page;     // contact-sheet page
};

extern const PictureLayout kPictures[];
extern const int kPictureCount;
extern const char* const kPageTitles[PAGE_COUNT];
