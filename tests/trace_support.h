// Reading the harness's trace: the sounds of a frame, a frame looked up with a bounds check, and
// where two traces of what should be the same game part.
#pragma once

#include <string>
#include <vector>

#include "test_support.h"

// The slots of the "sounds" list of one trace line, in the order the frame requested them.
std::vector<int> TraceSounds(const std::string& line);
// Whether that list holds `slot`, wherever it stands in it.
bool TraceHasSound(const std::string& line, int slot);

// Frame `frame` of a trace; past either end the test fails there and an empty line (in which
// every field reads as missing) stands in, so the checks that follow fail instead of crashing.
const std::string& TraceAt(const std::vector<std::string>& trace, long long frame);

// Empty when the two traces are the same; otherwise the first frame and field where they part
// ("frame 812, player.x: 120 against 125"), or where one of them ends.
std::string TraceParting(const std::vector<std::string>& a, const std::vector<std::string>& b);
// The same for two runs, with their state hashes.
std::string RunParting(const GameRun& a, const GameRun& b);
// The "STATE <hex>" line a run printed with --hash, or "" without one.
std::string StateHash(const GameRun& run);
