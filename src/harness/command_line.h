// The game's command line: play options and the headless harness used by tests and tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ShotRequest {
    long long frame;
    std::string path;
};

struct CommandLine {
    bool headless = false;
    bool no_draw = false;
    bool print_hash = false;
    bool bot = false;             // the game's own bot plays instead of the keyboard, pad or a script
    int bot_skill = 2;            // 1 beginner, 2 average, 3 good, 4 excellent
    int updates_per_picture = 1;  // headless: frames per drawn frame
    bool help = false;
    int window_mode = -1;   // -1 ask, 0 window, 1 full screen
    long long frames = -1;  // -1: until the player quits
    bool seed_given = false;
    uint64_t seed = 0;
    std::string input_path;
    std::string trace_path;
    std::string record_path;
    std::string data_dir;       // "" = the default search
    std::string records_dir;    // --records: "" = the player's own folder (never in harness runs)
    std::string settings_path;  // --settings: "" = the player's own file (never in harness runs)
    std::string language;       // --lang: "" = the settings' choice (Japanese in harness runs)
    std::vector<ShotRequest> shots;
    int start_stage = 0;    // 1..5 with --start, 0 without
    int start_section = 0;  // 1..3, 4 = the boss fight
};

// Fills `out` from the arguments; on a bad argument returns false with a one-line reason.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

// The usage text printed for --help and after a bad argument.
extern const char kUsageText[];

// Splits "A:B" into two numbers; false unless both are whole decimal numbers.
bool ParseNumberPair(const std::string& text, long long& first, long long& second);
// A whole non-negative decimal number, nothing else.
bool ParseCount(const std::string& text, long long& value);
