// The boxes of the bosses' balls, knives, shots and of the stage hazards: each record keeps its
// centre (x, y), its size (w, h) and the Box it hurts with.
#pragma once

// The box w by h centred on the object.
template <class Object>
void CentreBox(Object& o) {
    o.box.left = o.x - o.w * 0.5;
    o.box.top = o.y - o.h * 0.5;
    o.box.right = o.x + o.w * 0.5;
    o.box.bottom = o.y + o.h * 0.5;
}

// One frame of straight flight, the box carried along.
template <class Object>
void MoveWithBox(Object& o) {
    o.x += o.vx;
    o.y += o.vy;
    o.box.left += o.vx;
    o.box.right += o.vx;
    o.box.top += o.vy;
    o.box.bottom += o.vy;
}
