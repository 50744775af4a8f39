// What the player has done, kept between runs: the finished games, the best of every section and
// boss, the stages reached and the endings seen. Plain data read by the screens; the harness reads
// and writes its file (records.txt in the player's data folder) through the text form below.
#pragma once

#include <string>

inline constexpr int kRecordsVersion = 1;
inline constexpr int kRecordStages = 5;
inline constexpr int kRecordSections = 3;
inline constexpr int kRecordEndings = 4;
inline constexpr int kRecordGamesKept = 200;  // the oldest game outside the ten best goes first
inline constexpr int kRecordBestCount = 10;
inline constexpr int kRecordDateSize = 20;  // "2027-01-05T02:40:11" and its end

// One finished game (an ending or a game over).
struct GameRecord {
    char date[kRecordDateSize];
    int total;         // enemies defeated in the whole game
    int ending;        // 1..4 the ending picture earned, 0 a game over
    int stage;         // 1..5 where it ended
    int section;       // 1..3 a section, 4 the boss fight
    long long frames;  // play time, from the stage load to the last frame
};

struct Records {
    GameRecord games[kRecordGamesKept];
    int game_count;
    int section_best[kRecordStages][kRecordSections];  // most defeated in a section, -1 never cleared
    long long boss_fastest[kRecordStages];             // frames of the fastest win, 0 never won
    int stages_reached;                                // 1..5: stage 1 is always open
    int endings_seen;                                  // bit e - 1 for ending picture e
};

// Empty records: nothing played yet, stage 1 open.
void RecordsClear(Records& records);

// The text form, version kRecordsVersion:
//   raxbane-records 1
//   reached S
//   endings B                        (bit set of the ending pictures seen)
//   game DATE TOTAL ENDING STAGE SECTION FRAMES
//   section STAGE SECTION BEST
//   boss STAGE FRAMES
//   end
// One line each, single spaces; the closing "end" proves the file whole.
std::string RecordsFormat(const Records& records);
// Reads the text form whole; on a fault `records` is empty and `error` says what and on which
// line (bad syntax, cut short, from a newer version).
bool RecordsParse(const std::string& text, Records& records, std::string& error);

void RecordsAddGame(Records& records, const GameRecord& game);
void RecordsSectionScore(Records& records, int stage, int section, int defeated);  // 0-based
void RecordsBossWin(Records& records, int stage, long long frames);                // 0-based stage
void RecordsStageReached(Records& records, int stage);                             // 1-based

// Indices into games of the best totals, best first (the earlier game first on a tie); the count.
int RecordsBest(const Records& records, int best[kRecordBestCount]);

// Which of the four ending pictures (0..3) a score total earns.
int EndingPictureIndex(int score);
