// The run's replay: recorded from the run's start, offered at its end and kept on request (at once
// for the bot); kept replays listed and played back inside the game; a replay given to --input
// checked against its recorded end.
#pragma once

#include <cstdint>
#include <string>

// Where records and replays are kept ("" none); `keep_every_run`: the bot keeps each replay.
void ReplayRunStart(const std::string& records_folder, bool keep_every_run);
// This frame's inputs, after sampling (as the recorder sees them).
void ReplayRunAfterInput(long long frame, unsigned keys, int pad_bits, bool pad_connected);
// The run's events, the screens' requests and the playback's end, after the frame.
void ReplayRunEndOfFrame(long long frame);
// While a replay plays back inside the game: its inputs for this frame. False when none plays.
bool ReplayPlaybackInput(long long frame, unsigned char keys[256], int& pad_bits, int& pad_count);
// The frame loop's hooks for fast-forward and pause during a playback.
int ReplayUpdatesPerPresent();
void ReplayPausedFrame();

// --input FILE that is a replay: its header's seed and start (unless given) and, at its last
// frame, a line on standard error saying whether the game ended as recorded.
struct ReplayScriptCheck {
    bool is_replay = false;
    uint64_t seed = 0;
    int start_stage = 0;
    int start_section = 0;
    bool practice = false;
    long long last_frame = -1;
    uint64_t hash = 0;
};
ReplayScriptCheck ReplayCheckOf(const std::string& script_path);
// Plays the game as the replayed run was played (a practice ends as one).
void ReplayCheckBegin(const ReplayScriptCheck& check);
void ReplayCheckFrame(const ReplayScriptCheck& check, long long frame);
