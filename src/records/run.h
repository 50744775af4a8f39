// The run being played (a whole game or a practice), watched frame by frame for the records, and
// what the screens and the harness tell each other about it and about the kept replays. Plain
// data outside the world: none of it changes play, so the state hash never sees it.
#pragma once

#include <string>

#include "records/records.h"

enum : int { RUN_NONE, RUN_GAME, RUN_PRACTICE, RUN_PLAYBACK };
enum : int { PRACTICE_GOING, PRACTICE_CLEARED, PRACTICE_LOST };
// The replay of the run that has just ended.
enum : int { REPLAY_NONE, REPLAY_OFFERED, REPLAY_KEEP_ASKED, REPLAY_KEPT, REPLAY_NOT_KEPT };
// What the watch saw in this frame, for the harness (bits).
enum : unsigned {
    RUN_EVENT_STARTED = 1u,
    RUN_EVENT_ENDED = 2u,      // a finished game or practice: the records changed, a replay is offered
    RUN_EVENT_ABANDONED = 4u,  // left through the pause menu
    RUN_EVENT_RECORDS = 8u,    // the records changed (a section or a boss, also mid-run)
};

inline constexpr int kReplayListSize = 64;
inline constexpr int kReplayTextSize = 96;

// One kept replay as the REPLAY screen lists it.
struct ReplayListing {
    char file[kReplayTextSize];  // its name in the replays folder
    char date[kRecordDateSize];
    int kind;  // RUN_GAME or RUN_PRACTICE
    int total;
    int ending;  // 1..4, 0 none
    int stage;   // where it ended, 1-based
    int section;
    long long frames;
    bool damaged;
};

struct RunInfo {
    int kind;
    int last_kind;       // the kind of the run that ended last
    int practice_stage;  // 0-based
    int practice_part;   // 0..2 a section, 3 the boss fight
    int practice_result;
    bool playback_practice;  // the replay playing back is of a practice: it ends as one
    long long frames;       // since the stage load
    long long boss_frames;  // since the last boss start
    unsigned events;        // this frame's RUN_EVENT bits
    GameRecord last;        // the run that ended last
    int replay_state;
    int after_reset_scene;  // where the game reset leads instead of the logo, 0 for the logo

    // Replays: the REPLAY screen asks, the harness answers at the end of the frame.
    bool replay_list_wanted;
    int replay_count;
    ReplayListing replays[kReplayListSize];
    int replay_play_wanted;                    // 1 + the index into replays of the one to play, 0 none
    char replay_message[kReplayTextSize * 2];  // why a playback was refused or how it ended

    // The records file: what went wrong reading it, shown on the RECORDS screen.
    char records_problem[kReplayTextSize * 2];
};

extern RunInfo run;
extern Records records;

// Back to no run, nothing asked (program start, tests).
void RunInfoReset();
// Follows the run after the scene `ran_scene` has run this frame; sets run.events.
void RunWatchFrame(int ran_scene);
// The local date and time as GameRecord::date writes it.
void RunDateNow(char date[kRecordDateSize]);
// A short text into one of the fixed text fields.
void RunSetText(char* field, size_t size, const std::string& text);
