// The random spreads every subsystem draws: one RandInt(10000) each, so a value falls on one of
// 10001 even steps across its range.
#pragma once

#include "platform/kit.h"

// a + RandInt(10000) * (b - a) / 10000, in doubles.
inline double Uniform(double a, double b) {
    return a + RandInt(10000) * (b - a) / 10000;
}

// From -m to m: Uniform(-m, m), the same draw and the same value.
inline double RandSpread(double m) {
    return Uniform(-m, m);
}
