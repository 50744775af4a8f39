// The limits the pack is held to (by artcheck and by the picture-pack test).
#pragma once

// Weak-spot contrast an actor must keep against every stage it meets, in CIEDE2000 units. About 2
// is a just-noticeable difference; the pairs players found melting into their stages measured 6 to
// 12 (the rolling rock on the summit 6, the brute on the volcano 8, the ghost on the forest 10).
// At 18 the silhouette's edge is plainly a different colour from the stage on nine placements in
// ten, a margin of half again over the worst of those.
constexpr double kContrastThreshold = 18.0;
// The brightest value an effect picture may have on its outermost ring of pixels (of 255).
constexpr int kEdgeRingLimit = 8;
