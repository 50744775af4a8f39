// Boxes as the bot sees them: the heroine's, and anything that could touch her.
#pragma once

#include "player/player.h"

struct Box {
    double left, top, right, bottom;

    double CentreX() const { return (left + right) * 0.5; }
    double CentreY() const { return (top + bottom) * 0.5; }
    bool Overlaps(const Box& o) const {
        return o.right > left && o.bottom > top && o.left < right && o.top < bottom;
    }
    Box Moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Box Grown(double m) const { return {left - m, top - m, right + m, bottom + m}; }
};

inline Box HeroineBox() {
    return {player.box_left, player.box_top, player.box_right, player.box_bottom};
}
