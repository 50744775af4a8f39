// Where the game's dat/ folder is found. Nothing here touches the game or the kit.
#pragma once

#include <string>
#include <vector>

// An installed game keeps its data here, relative to the folder of its executable
// (bin/raxbane beside share/raxbane/dat/). Set by the build to match the install rules.
#ifndef GAME_INSTALLED_DATA_FROM_BIN
#define GAME_INSTALLED_DATA_FROM_BIN "../share/raxbane"
#endif

// A folder that holds the whole data set: dat/ with pictures, sound effects, music and every
// kind of stage file (each of those folders present and not empty). The repository's own dat/
// holds only the stage files, so it is not mistaken for the game's data.
bool HoldsCompleteData(const std::string& folder);

// A folder whose dat/ has every kind of data folder, full or not (what --data must name).
bool HoldsDataFolders(const std::string& folder);

struct DataFolderSearch {
    bool found = false;
    std::string folder;                  // "" = the current folder (paths stay relative)
    std::vector<std::string> looked_in;  // the folders tried, in order, as the player would name them
};

// The folder that holds dat/, tried in this order:
//   1. `given` (the --data option), alone: when its dat/ lacks one of the data folders, nothing
//      else is tried and nothing is found;
//   2. the current folder, if it holds the complete data;
//   3. the executable's own folder, if it does (a build folder);
//   4. GAME_INSTALLED_DATA_FROM_BIN below the executable's folder (an installed or unpacked
//      package, wherever it was put).
// `executable` is the path of the running program ("" if it cannot be told).
DataFolderSearch SearchDataFolder(const std::string& given, const std::string& executable);
// The folder alone ("" also when none was found).
std::string FindDataFolder(const std::string& given, const std::string& executable);
// What the player is told when no folder holds the complete data: where the game looked, and --data.
std::string NoDataMessage(const DataFolderSearch& search);

// The running program's own path: /proc/self/exe, else argv[0] made absolute; "" if neither.
std::string ExecutablePath(const char* argv0);
