// The box anything touches with: left, top, right and bottom in screen pixels. The heroine, the
// enemies, their shots, the items and the boss hold one as their member box; the records that
// still keep the four numbers in fields of their own (left..) are read through BoxOf.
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

// The sword, the hazards and the bosses' objects keep left, top, ...
template <class Record>
requires requires(const Record& r) {
    r.left;
}
Box BoxOf(const Record& r) {
    return {r.left, r.top, r.right, r.bottom};
}
