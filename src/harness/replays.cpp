// Replay headers, the data digest, and the replays folder.
#include "harness/replays.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "harness/input_script.h"
#include "platform/catalogue.h"
#include "platform/file_save.h"
#include "platform/kit_harness.h"
#include "records/run.h"

#ifndef GAME_VERSION
// Writes and reads the comment header that makes an input script a replay, keeps replays as
// numbered files, and lists them into the shared `run` for the screens. ReplayFormatHeader and
// ReplayParseHeader must change together, since one reads what the other writes. DataDigest and
// GameVersion give the values that ReplayRefusal compares with a header. ReplayListFolder loads
// each file it lists and parses both header and script, so a damaged one shows up in the list
// rather than at playback.
#define GAME_VERSION "0"
#endif

namespace fs = std::filesystem;

namespace {

constexpr size_t kReplayMaxBytes = 64u << 20;
constexpr size_t kStageFileMaxBytes = 16u << 20;
constexpr long long kMaxFrames = 1000000000000LL;  // far beyond any run; keeps frame sums in range

const char* KindWord(int kind) {
    return kind == RUN_PRACTICE ? "practice" : "game";
}

// Each byte is xored in before the multiplication, so the result depends on the order of the
// bytes. Any change here alters DataDigest, and ReplayRefusal then turns down the replays already
// kept.
void Mix(uint64_t& hash, const std::string& bytes) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
}

// "# name value..." -> the words after the name, "" when the line is not that field.
bool Field(const std::string& line, const char* name, std::istringstream& rest) {
    // The space at the end closes the name: "seed" does not match a line that begins "# seeds 5".
    const std::string head = std::string("# ") + name + " ";
    if (line.compare(0, head.size(), head) != 0) return false;
    rest.str(line.substr(head.size()));
    // str() leaves the stream's end and fail flags as they were. After a value read up to the end
    // of its line, the next line's extraction would fail without this.
    rest.clear();
    return true;
}

}  // namespace

std::string GameVersion() {
    return GAME_VERSION;
}

std::string DataDigest() {
    // Read once: the data folder stays the same for the whole run.
    static std::string digest;
    // A finished digest has 16 hex digits, so an empty one can only mean that it has not been
    // computed yet.
    if (!digest.empty()) return digest;
    // The stage files decide play; pictures and sounds only what is seen and heard.
    uint64_t hash = 1469598103934665603ull;
    char path[64];
    std::string bytes;
    auto add = [&](const char* game_path) {
        // The buffer serves every file in turn; emptied here, it brings nothing of the previous
        // file into a load that fails.
        bytes.clear();
        // The path goes in even when the file does not load, so each file keeps its place in the
        // digest.
        Mix(hash, game_path);
        if (FileLoadWhole(KitDataPath(game_path), kStageFileMaxBytes, bytes, nullptr)) Mix(hash, bytes);
        Mix(hash, std::to_string(bytes.size()));
    };
    for (int s = 1; s <= kRecordStages; ++s) {
        std::snprintf(path, sizeof path, "dat/mapdat/stage%dmap.txt", s);
        add(path);
        std::snprintf(path, sizeof path, "dat/blockmat/stage%d.txt", s);
        add(path);
        for (int n = 0; n < kRecordSections; ++n) {
            // These names count from 0 in both numbers: stage 1 reads stage0-0.csv first.
            std::snprintf(path, sizeof path, "dat/csv/honban/stage%d-%d.csv", s - 1, n);
            add(path);
        }
    }
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    digest = text;
    return digest;
}

// The arguments follow the order of the lines, with the seed and the start used twice. Date,
// version and data must hold no blanks, because the parser reads each as a single word.
std::string ReplayFormatHeader(const ReplayHeader& h) {
    char text[1024];
    std::snprintf(text, sizeof text,
                  "# seed %" PRIu64 " (replay with --input alone, or --input and --seed %" PRIu64
                  " --start %d:%d)\n"
                  "# raxbane-replay %d\n"
                  "# date %s\n"
                  "# version %s\n"
                  "# data %s\n"
                  "# kind %s\n"
                  "# start %d:%d\n"
                  "# result %d %d %d %d %lld\n"
                  "# frames %lld\n"
                  "# hash %016" PRIx64 "\n",
                  h.seed, h.seed, h.start_stage, h.start_section, kReplayVersion, h.date.c_str(),
                  h.version.c_str(), h.data.c_str(), KindWord(h.kind), h.start_stage, h.start_section,
                  h.total, h.ending, h.stage, h.section, h.play_frames, h.frames, h.hash);
    return text;
}

// Sets one bit of `seen` for each field read with an acceptable value; a bad value sets none, and
// unknown comment lines are passed over. Reading stops when all bits are set or at the first line
// that does not begin with '#'. On failure `h` may be partly filled.
bool ReplayParseHeader(const std::string& text, ReplayHeader& h, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    std::istringstream rest;
    unsigned seen = 0;
    // Ten fields, bits 0 to 9, make 1023. A new field needs its own bit and a higher count here,
    // or the loop would end without waiting for it.
    constexpr unsigned kAll = (1u << 10) - 1;
    while (seen != kAll && std::getline(lines, line)) {
        if (line.empty() || line[0] != '#') break;
        std::string word;
        char colon = 0;
        if (Field(line, "seed", rest) && (rest >> h.seed)) {
            seen |= 1u << 0;
        } else if (Field(line, "raxbane-replay", rest)) {
            int version = 0;
            if (!(rest >> version) || version < 1) break;
            // Refused before the remaining fields are judged, so a newer file gets this message
            // and not one about an incomplete header.
            if (version > kReplayVersion) {
                error = "from a newer version of the game";
                return false;
            }
            seen |= 1u << 1;
        } else if (Field(line, "date", rest) && (rest >> h.date) && h.date.size() == kRecordDateSize - 1) {
            seen |= 1u << 2;
        } else if (Field(line, "version", rest) && (rest >> h.version)) {
            seen |= 1u << 3;
        } else if (Field(line, "data", rest) && (rest >> h.data)) {
            seen |= 1u << 4;
        } else if (Field(line, "kind", rest) && (rest >> word) && (word == "game" || word == "practice")) {
            h.kind = word == "practice" ? RUN_PRACTICE : RUN_GAME;
            seen |= 1u << 5;
        } else if (Field(line, "start", rest) && (rest >> h.start_stage >> colon >> h.start_section) &&
                   colon == ':' && h.start_stage >= 1 && h.start_stage <= kRecordStages &&
                   h.start_section >= 1 && h.start_section <= kRecordSections + 1) {
            // The section may be one more than kRecordSections, but the stage may not pass
            // kRecordStages.
            seen |= 1u << 6;
        } else if (Field(line, "result", rest) &&
                   (rest >> h.total >> h.ending >> h.stage >> h.section >> h.play_frames) && h.ending >= 0 &&
                   h.ending <= kRecordEndings) {
            seen |= 1u << 7;
        } else if (Field(line, "frames", rest) && (rest >> h.frames) && h.frames > 2 &&
                   h.frames < kMaxFrames) {
            // Both bounds are exclusive: 3 is the smallest length taken.
            seen |= 1u << 8;
        } else if (Field(line, "hash", rest) && (rest >> std::hex >> h.hash)) {
            // std::hex stays set on `rest`, so the hash belongs after the decimal fields, as
            // ReplayFormatHeader writes it.
            seen |= 1u << 9;
        }
    }
    if (seen == kAll) return true;
    // Bit 1 is the raxbane-replay line. A plain recording with only its seed line has `seen` at 1
    // and is called "not a replay".
    error = (seen & 2u) ? "its header is incomplete" : "not a replay";
    return false;
}

std::string ReplayRefusal(const ReplayHeader& header) {
    // Any difference refuses, older or newer; there is no ordering of versions.
    if (header.version != GameVersion()) {
        return std::string(Tr("別のバージョンのゲームで記録されたリプレイです")) + " (" + header.version +
               ")";
    }
    if (header.data != DataDigest()) return Tr("別のステージデータで記録されたリプレイです");
    return "";
}

std::string ReplaysFolder(const std::string& records_folder) {
    return (fs::path(records_folder) / "replays").string();
}

bool ReplayLoad(const std::string& path, std::string& text, std::string& error) {
    return FileLoadWhole(path, kReplayMaxBytes, text, &error);
}

bool ReplayKeep(const std::string& records_folder, const ReplayHeader& header, const std::string& text) {
    if (records_folder.empty()) return false;
    const std::string folder = ReplaysFolder(records_folder);
    if (!FileMakeFolders(folder)) {
        std::fprintf(stderr, "game: %s: cannot make the replays folder\n", folder.c_str());
        return false;
    }
    // "2027-01-05T02:40:11" -> "20270105-024011-game.txt", numbered when taken.
    std::string stem;
    // Only digits and the 'T' contribute, so nothing else in the date can reach the file name.
    for (char c : header.date) {
        if (c >= '0' && c <= '9') stem += c;
        if (c == 'T') stem += '-';
    }
    stem += std::string("-") + KindWord(header.kind);
    std::string path = (fs::path(folder) / (stem + ".txt")).string();
    std::error_code ec;
    // A second game with the same date becomes "20270105-024011-game-2.txt". If the check itself
    // fails, exists() returns false, the loop ends and the save decides.
    for (int n = 2; fs::exists(path, ec); ++n)
        path = (fs::path(folder) / (stem + "-" + std::to_string(n) + ".txt")).string();
    std::string error;
    if (FileSaveWhole(path, text, &error)) return true;
    std::fprintf(stderr, "game: %s: replay not written: %s\n", path.c_str(), error.c_str());
    return false;
}

void ReplayListFolder(const std::string& records_folder) {
    // Reset before anything can return, so a missing folder gives an empty list and not the
    // previous one.
    run.replay_count = 0;
    if (records_folder.empty()) return;
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a folder that cannot be opened ends the loop at once instead of
    // throwing.
    for (fs::directory_iterator it(ReplaysFolder(records_folder), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0 && name.size() < kReplayTextSize)
            names.push_back(name);
    }
    std::sort(names.rbegin(), names.rend());  // newest first: the names begin with the date
    for (const std::string& name : names) {
        // The names are already sorted, so a full list leaves out the oldest, and those files are
        // not even opened.
        if (run.replay_count >= kReplayListSize) break;
        ReplayListing& entry = run.replays[run.replay_count++];
        entry = ReplayListing{};
        RunSetText(entry.file, sizeof entry.file, name);
        std::string text;
        std::string error;
        ReplayHeader header;
        InputScript script;
        // The tests stop at the first failure; the script is parsed only under a good header.
        entry.damaged = !ReplayLoad((fs::path(ReplaysFolder(records_folder)) / name).string(), text, error) ||
                        !ReplayParseHeader(text, header, error) || !ParseInputScript(text, script, error);
        // A damaged entry keeps its place with its file name, the other fields staying at their
        // defaults.
        if (entry.damaged) continue;
        RunSetText(entry.date, sizeof entry.date, header.date);
        entry.kind = header.kind;
        entry.total = header.total;
        entry.ending = header.ending;
        entry.stage = header.stage;
        entry.section = header.section;
        // This is the run's play time, not header.frames, which is the length of the script.
        entry.frames = header.play_frames;
    }
}
