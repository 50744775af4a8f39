// Sine, cosine, tangent and atan2 that give the same bits on every build of the game. The C
// libraries round their last bit differently now and then (the desktop's and the browser's do), and
// one bit of an enemy's angle is enough to part two replays; these use only additions,
// multiplications and divisions, which every machine rounds alike.
#pragma once

double MathSin(double x);
double MathCos(double x);
double MathTan(double x);
double MathAtan2(double y, double x);
