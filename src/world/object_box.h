// The boxes of the bosses' balls, knives, shots and of the stage hazards: each record keeps its
// centre (x, y), its size (w, h) and the box it hurts with.
#pragma once

// The box w by h centred on the object.
template <class Object>
void CentreBox(Object& o) {
    o.left = o.x - o.w * 0.5;
    o.top = o.y - o.h * 0.5;
    o.right = o.x + o.w * 0.5;
    o.bottom = o.y + o.h * 0.5;
}

// One frame of straight flight, the box carried along.
template <class Object>
void MoveWithBox(Object& o) {
    o.x += o.vx;
    o.y += o.vy;
    o.left += o.vx;
    o.right += o.vx;
    o.top += o.vy;
    o.bottom += o.vy;
}
