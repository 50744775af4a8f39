// The box anything touches with: left, top, right and bottom in screen pixels. The heroine, her
// sword, the enemies, their shots, the items, the boss, its objects and the stage hazards each
// hold one as their member box.
#pragma once

struct Box {
    double left, top, right, bottom;

    double CentreX() const { return (left + right) * 0.5; }
    double CentreY() const { return (top + bottom) * 0.5; }
    // Strict on all four sides: touching edges do not overlap.
    bool Overlaps(const Box& o) const {
        return o.right > left && o.bottom > top && o.left < right && o.top < bottom;
    }
    Box Moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box Grown(double m) const { return {left - m, top - m, right + m, bottom + m}; }
};
// A record holding a Box keeps the bytes it had with four doubles of its own, so the world's
// hash is the same.
static_assert(sizeof(Box) == 4 * sizeof(double));
