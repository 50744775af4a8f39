// The game's own value of pi: a little short of the true one, and every turn of play uses it.
#pragma once

inline constexpr double kPi = 3.14159263;
