// What the hit, death and item files share: their sound requests and the strict box test.
#pragma once

#include "audio/audio.h"

// Touching edges do not overlap.
inline bool BoxesOverlap(double a_left, double a_top, double a_right, double a_bottom, double b_left,
                         double b_top, double b_right, double b_bottom) {
    return a_right > b_left && a_bottom > b_top && a_left < b_right && a_top < b_bottom;
}
