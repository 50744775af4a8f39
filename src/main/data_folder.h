// Where the game's dat/ folder is found. Nothing here touches the game or the kit.
#pragma once

#include <string>

// An installed game keeps its data here, relative to the folder of its executable
// (bin/raxbane beside share/raxbane/dat/). Set by the build to match the install rules.
#ifndef GAME_INSTALLED_DATA_FROM_BIN
#define GAME_INSTALLED_DATA_FROM_BIN "../share/raxbane"
#endif

// The folder that holds dat/, tried in this order:
//   1. `given` (the --data option), taken as it is;
//   2. the current folder, if it holds dat/ ("" is returned: paths stay relative);
//   3. the executable's own folder, if it holds dat/ (a build folder);
//   4. GAME_INSTALLED_DATA_FROM_BIN below the executable's folder (an installed or unpacked
//      package, wherever it was put).
// "" when none holds dat/: the game then starts without pictures or sounds rather than refusing.
// `executable` is the path of the running program ("" if it cannot be told).
std::string FindDataFolder(const std::string& given, const std::string& executable);

// The running program's own path: /proc/self/exe, else argv[0] made absolute; "" if neither.
std::string ExecutablePath(const char* argv0);
