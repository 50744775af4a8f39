// The records and their text form.
#include "records/records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

namespace {

// Score totals from which the ending shows its second, third and fourth picture.
constexpr int kEndingThresholds[] = {1800, 2000, 2200};
// Three thresholds cut the totals into four ranges, one for each ending picture; changing one
// count without the other stops the build here.
static_assert(std::size(kEndingThresholds) + 1 == kRecordEndings);

// The largest values the text form accepts when read; at 13 digits and 7, both fit ReadNumber's
// limit of 15 characters.
constexpr long long kMaxFrames = 1000000000000LL;
constexpr int kMaxScore = 1000000;

// Checks the shape only, not the calendar: month 99 passes, while a missing leading zero or a
// space for the T does not.
bool ValidDate(const std::string& date) {
    if (date.size() != kRecordDateSize - 1) return false;
    for (size_t i = 0; i < date.size(); ++i) {
        const char c = date[i];
        // Here '0' stands for any digit; the other characters must match exactly.
        const char want = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (want == '0' ? (c < '0' || c > '9') : c != want) return false;
    }
    return true;
}

// Whole decimal numbers in [low, high] only.
bool ReadNumber(std::istringstream& in, long long low, long long high, long long& value) {
    std::string word;
    // Fifteen characters always fit a long long, so the stoll below cannot overflow and throw.
    if (!(in >> word) || word.empty() || word.size() > 15) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        // A minus counts only as the first of several characters; "+5", "1.5" and a lone "-" are
        // refused.
        if (!(word[i] >= '0' && word[i] <= '9') && !(i == 0 && word[i] == '-' && word.size() > 1))
            return false;
    }
    value = std::stoll(word);
    return value >= low && value <= high;
}

// Takes the next word off the stream if there is one, so it is asked last. Trailing spaces still
// count as the end.
bool AtLineEnd(std::istringstream& in) {
    std::string rest;
    return !(in >> rest);
}

// One line of the text form into `records`; false when it is not one the format allows.
bool ParseLine(const std::string& kind, std::istringstream& in, Records& records) {
    long long a = 0, b = 0, c = 0, d = 0, e = 0;
    if (kind == "reached") {
        if (!ReadNumber(in, 1, kRecordStages, a)) return false;
        records.stages_reached = static_cast<int>(a);
    } else if (kind == "endings") {
        // With four endings the highest bit set is (1 << 4) - 1 = 15.
        if (!ReadNumber(in, 0, (1 << kRecordEndings) - 1, a)) return false;
        records.endings_seen = static_cast<int>(a);
    } else if (kind == "game") {
        std::string date;
        if (!(in >> date) || !ValidDate(date)) return false;
        // The section may be one past kRecordSections, since 4 stands for the boss fight.
        if (!ReadNumber(in, 0, kMaxScore, a) || !ReadNumber(in, 0, kRecordEndings, b) ||
            !ReadNumber(in, 1, kRecordStages, c) || !ReadNumber(in, 1, kRecordSections + 1, d) ||
            !ReadNumber(in, 0, kMaxFrames, e))
            return false;
        // A file with more games than the array holds is refused as a whole; nothing is dropped to
        // make room as RecordsAddGame does.
        if (records.game_count >= kRecordGamesKept) return false;
        GameRecord& game = records.games[records.game_count++];
        // ValidDate has made sure of 19 characters, so these 20 bytes include the terminator.
        std::memcpy(game.date, date.c_str(), kRecordDateSize);
        game.total = static_cast<int>(a);
        game.ending = static_cast<int>(b);
        game.stage = static_cast<int>(c);
        game.section = static_cast<int>(d);
        game.frames = e;
    } else if (kind == "section") {
        if (!ReadNumber(in, 1, kRecordStages, a) || !ReadNumber(in, 1, kRecordSections, b) ||
            !ReadNumber(in, 0, kMaxScore, c))
            return false;
        // The text counts stages and sections from 1, the arrays from 0. A repeated line replaces
        // the earlier value.
        records.section_best[a - 1][b - 1] = static_cast<int>(c);
    } else if (kind == "boss") {
        // Zero frames are refused because 0 in boss_fastest means never won.
        if (!ReadNumber(in, 1, kRecordStages, a) || !ReadNumber(in, 1, kMaxFrames, b)) return false;
        records.boss_fastest[a - 1] = b;
    } else {
        return false;
    }
    // By now the values are already stored, even when extra words make the line fail; RecordsParse
    // clears everything in that case.
    return AtLineEnd(in);
}

}  // namespace

// Section bests start at -1 because 0 is a real result: a section cleared with nothing defeated.
void RecordsClear(Records& records) {
    std::memset(static_cast<void*>(&records), 0, sizeof records);
    for (auto& stage : records.section_best) std::fill(std::begin(stage), std::end(stage), -1);
    records.stages_reached = 1;
}

// Sections never cleared and bosses never won get no line; on reading they keep the values
// RecordsClear gave them, so the round trip loses nothing.
std::string RecordsFormat(const Records& records) {
    std::string text = "raxbane-records " + std::to_string(kRecordsVersion) + "\n";
    text += "reached " + std::to_string(records.stages_reached) + "\n";
    text += "endings " + std::to_string(records.endings_seen) + "\n";
    // The longest line, a game with every number at its widest, stays under 100 characters.
    char line[128];
    for (int i = 0; i < records.game_count; ++i) {
        const GameRecord& g = records.games[i];
        std::snprintf(line, sizeof line, "game %s %d %d %d %d %lld\n", g.date, g.total, g.ending, g.stage,
                      g.section, g.frames);
        text += line;
    }
    for (int s = 0; s < kRecordStages; ++s) {
        for (int n = 0; n < kRecordSections; ++n) {
            if (records.section_best[s][n] < 0) continue;
            std::snprintf(line, sizeof line, "section %d %d %d\n", s + 1, n + 1, records.section_best[s][n]);
            text += line;
        }
        if (records.boss_fastest[s] > 0) {
            std::snprintf(line, sizeof line, "boss %d %lld\n", s + 1, records.boss_fastest[s]);
            text += line;
        }
    }
    text += "end\n";
    return text;
}

// The caller passes `error` in empty: any text already there counts as a fault at the end and
// clears the records.
bool RecordsParse(const std::string& text, Records& records, std::string& error) {
    RecordsClear(records);
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool ended = false;
    while (std::getline(lines, line)) {
        ++number;
        if (ended) {
            error = "line " + std::to_string(number) + ": text after the end";
            break;
        }
        // getline meets the end of the text only when the line has no newline, so even a final
        // "end" without one is taken as cut short.
        if (lines.eof()) {
            error = "cut short at line " + std::to_string(number);
            break;
        }
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (number == 1) {
            long long version = 0;
            if (kind != "raxbane-records" || !ReadNumber(in, 1, 1000000, version) || !AtLineEnd(in)) {
                error = "line 1: not a records file";
                break;
            }
            // Checked before any other line is read, so a newer format is reported as such and not
            // as a line that is not understood.
            if (version > kRecordsVersion) {
                error = "from a newer version of the game (format " + std::to_string(version) + ")";
                break;
            }
            continue;
        }
        // An "end" followed by more words falls through to ParseLine, which does not know it and
        // refuses it.
        if (kind == "end" && AtLineEnd(in)) {
            ended = true;
            continue;
        }
        if (!ParseLine(kind, in, records)) {
            error = "line " + std::to_string(number) + ": not understood";
            break;
        }
    }
    if (error.empty() && !ended)
        error = number == 0 ? "empty" : "cut short at line " + std::to_string(number);
    if (!error.empty()) {
        RecordsClear(records);
        return false;
    }
    return true;
}

// Sorts indices, so the games stay in the order they were played. Totals 1800, 2100, 1800 give 1,
// 0, 2. Only the first `count` entries of `best` are written.
int RecordsBest(const Records& records, int best[kRecordBestCount]) {
    int order[kRecordGamesKept];
    for (int i = 0; i < records.game_count; ++i) order[i] = i;
    std::stable_sort(order, order + records.game_count,
                     [&records](int a, int b) { return records.games[a].total > records.games[b].total; });
    const int count = std::min(records.game_count, kRecordBestCount);
    std::copy(order, order + count, best);
    return count;
}

void RecordsAddGame(Records& records, const GameRecord& game) {
    if (records.game_count >= kRecordGamesKept) {
        // Make room: the oldest game that is not one of the ten best.
        int best[kRecordBestCount];
        const int count = RecordsBest(records, best);
        // At most ten indices are in `best` and the array is full with 200 games, so the search
        // stops at 10 or sooner. If games 0 and 1 are among the best and 2 is not, 2 goes.
        int drop = 0;
        while (std::find(best, best + count, drop) != best + count) ++drop;
        // The ranges overlap, which std::copy allows because the target starts before the source.
        std::copy(records.games + drop + 1, records.games + records.game_count, records.games + drop);
        --records.game_count;
    }
    records.games[records.game_count++] = game;
    // Kept apart from the list, so an ending stays seen after its game is dropped. Ending 3 sets
    // bit 2, value 4.
    if (game.ending > 0) records.endings_seen |= 1 << (game.ending - 1);
}

void RecordsSectionScore(Records& records, int stage, int section, int defeated) {
    if (stage < 0 || stage >= kRecordStages || section < 0 || section >= kRecordSections) return;
    int& best = records.section_best[stage][section];
    // The first clear always replaces the -1, even with 0 defeated.
    best = std::max(best, defeated);
}

void RecordsBossWin(Records& records, int stage, long long frames) {
    if (stage < 0 || stage >= kRecordStages || frames <= 0) return;
    long long& fastest = records.boss_fastest[stage];
    // Zero has to be tested separately, or no win could ever beat it.
    if (fastest == 0 || frames < fastest) fastest = frames;
}

void RecordsStageReached(Records& records, int stage) {
    // Never goes down: replaying stage 2 after reaching 4 leaves 4.
    records.stages_reached = std::clamp(std::max(records.stages_reached, stage), 1, kRecordStages);
}

// Counts the thresholds reached: 1799 gives 0, 2000 gives 2, and 2200 or more gives 3.
int EndingPictureIndex(int score) {
    int index = 0;
    for (int threshold : kEndingThresholds) {
        if (score >= threshold) ++index;
    }
    return index;
}
