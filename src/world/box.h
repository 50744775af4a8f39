// The box anything touches with: left, top, right and bottom in screen pixels. The records keep
// the same four numbers in fields of their own (box_left.. or left..); BoxOf reads either kind.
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

// The heroine, the enemies, their shots, the items and the boss keep box_left, box_top, ...
template <class Record>
requires requires(const Record& r) {
    r.box_left;
}
Box BoxOf(const Record& r) {
    return {r.box_left, r.box_top, r.box_right, r.box_bottom};
}

// The sword, the hazards and the bosses' objects keep left, top, ...
template <class Record>
requires requires(const Record& r) {
    r.left;
}
Box BoxOf(const Record& r) {
    return {r.left, r.top, r.right, r.bottom};
}
