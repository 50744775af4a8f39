// Kept replays: input scripts with a header of comment lines, in the replays/ folder beside the
// records. `--input FILE` plays one back from a fresh start (its header names the seed and the
// start); the REPLAY screen plays them inside the game.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kReplayVersion = 1;

struct ReplayHeader {
    uint64_t seed = 0;  // the random generator's state when the run began
    std::string date;
    std::string version;  // the game's version
    std::string data;     // digest of the stage files the run was played on
    int kind = 0;         // RUN_GAME or RUN_PRACTICE
    int start_stage = 1;  // as --start S:N
    int start_section = 1;
    int total = 0;
    int ending = 0;  // 1..4, 0 none
    int stage = 1;   // where the run ended, 1-based
    int section = 1;
    long long play_frames = 0;  // the run's play time
    long long frames = 0;       // the script's length: --frames this many ends where the run ended
    uint64_t hash = 0;          // WorldPlayHash at the end of the script's last frame
};

// The header as comment lines, the seed first as every recording has it.
std::string ReplayFormatHeader(const ReplayHeader& header);
// Reads the header of a replay's text; false with `error` when it is not a whole replay header.
bool ReplayParseHeader(const std::string& text, ReplayHeader& header, std::string& error);

// This build's version, and a digest of the stage files of the data folder in use.
std::string GameVersion();
std::string DataDigest();
// Why this build cannot play the replay faithfully, "" when it can.
std::string ReplayRefusal(const ReplayHeader& header);

std::string ReplaysFolder(const std::string& records_folder);
// Saves a replay's whole text under a new name made from its date and kind; false when not written.
bool ReplayKeep(const std::string& records_folder, const ReplayHeader& header, const std::string& text);
// Fills run.replays with the replays of the folder, newest first; damaged ones are listed as such.
void ReplayListFolder(const std::string& records_folder);
// Reads a kept replay whole (size-capped); false with `error`.
bool ReplayLoad(const std::string& path, std::string& text, std::string& error);
