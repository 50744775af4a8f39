// Reading input scripts. A bad script is refused with the line at fault, never half-used.
#include "harness/input_script.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "harness/command_line.h"
#include "platform/file_save.h"
#include "platform/kit.h"

// The game's keys, then the other letters (keys a settings file may give the roles), by their
// keyboard scan codes.
// clang-format off
const ScriptKey kScriptKeys[kScriptKeyCount] = {
    {"left", KEY_LEFT}, {"right", KEY_RIGHT}, {"up", KEY_UP}, {"down", KEY_DOWN}, {"z", KEY_Z},
    {"x", KEY_X},       {"c", KEY_C},         {"escape", KEY_ESCAPE}, {"lshift", KEY_LSHIFT},
    {"q", 16}, {"w", 17}, {"e", 18}, {"r", 19}, {"t", 20}, {"y", 21}, {"u", 22}, {"i", 23},
    {"o", 24}, {"p", 25}, {"a", 30}, {"s", 31}, {"d", 32}, {"f", 33}, {"g", 34}, {"h", 35},
    {"j", 36}, {"k", 37}, {"l", 38}, {"v", 47}, {"b", 48}, {"n", 49}, {"m", 50},
};
// clang-format on

const char* const kScriptPadNames[16] = {
    "pad:down", "pad:left", "pad:right", "pad:up", "pad:1", "pad:2",  "pad:3",  "pad:4",
    "pad:5",    "pad:6",    "pad:7",     "pad:8",  "pad:9", "pad:10", "pad:11", "pad:12",
};

namespace {

// Unknown names are cut to this length, so a long stray word cannot flood the error message.
constexpr size_t kMaxNameShown = 40;

// Applies one input name to the line; false when the name is unknown.
bool ApplyName(const std::string& name, ScriptLine& line) {
    if (name == "pad") {
        line.pad = true;
        return true;
    }
    for (int i = 0; i < kScriptKeyCount; ++i) {
        if (name == kScriptKeys[i].name) {
            line.keys |= 1u << i;
            return true;
        }
    }
    for (int bit = 0; bit < 16; ++bit) {
        if (name == kScriptPadNames[bit]) {
            // A pad button implies a connected pad, so a line with "pad:1" need not say "pad" as
            // well.
            line.pad_bits |= 1 << bit;
            line.pad = true;
            return true;
        }
    }
    return false;
}

// Parses one line without its comment. Returns false with `error` set; `empty` for blank lines.
bool ParseLine(const std::string& text, ScriptLine& line, bool& empty, std::string& error) {
    // Splitting at white space also drops tabs and the carriage return that Windows line ends
    // leave behind.
    std::istringstream words(text);
    std::string word;
    empty = !(words >> word);
    if (empty) return true;
    line = ScriptLine{};
    if (!ParseCount(word, line.frame)) {
        error = "a line must start with a frame number";
        return false;
    }
    bool none = false;
    int names = 0;
    while (words >> word) {
        ++names;
        if (word == "-") {
            none = true;
        } else if (!ApplyName(word, line)) {
            error = "unknown input name '" + word.substr(0, kMaxNameShown) + "'";
            return false;
        }
    }
    // A lone frame number is refused rather than read as "nothing pressed". Releasing everything
    // has to be written out, as in "40 -", and the dash may not be mixed with names: "40 z -"
    // fails in the next check.
    if (names == 0) {
        error = "frame " + std::to_string(line.frame) + " names no inputs (use '-' for none)";
        return false;
    }
    if (none && names > 1) {
        error = "'-' must stand alone";
        return false;
    }
    return true;
}

// "# seed N ..." names the seed the game was recorded with (the first such line counts).
bool SeedOfComment(const std::string& comment, uint64_t& seed) {
    std::istringstream words(comment);
    std::string word;
    std::string number;
    // Words after the number are ignored, but the number itself must be all digits. For "seed 12x"
    // the result is false although seed has become 12, so the seed means something only together
    // with has_seed.
    if (!(words >> word) || word != "seed" || !(words >> number)) return false;
    const char* end = number.data() + number.size();
    const auto [at, failure] = std::from_chars(number.data(), end, seed);
    return failure == std::errc() && at == end;
}

}  // namespace

// When this returns false, out still holds the lines accepted before the bad one, so the caller
// must not play it. Blank and comment lines are counted too, which keeps the reported line number
// equal to the one an editor shows.
bool ParseInputScript(const std::string& text, InputScript& out, std::string& error) {
    out = InputScript{};
    // A byte-order mark (Windows editors write one) is no part of the first line.
    static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
    std::istringstream in(text.compare(0, 3, kByteOrderMark) == 0 ? text.substr(3) : text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) {
            // The comment is looked at before it is erased, so a seed may also follow inputs on
            // the same line.
            if (!out.has_seed) out.has_seed = SeedOfComment(raw.substr(hash + 1), out.seed);
            raw.erase(hash);
        }
        ScriptLine line{};
        bool empty = false;
        std::string reason;
        if (!ParseLine(raw, line, empty, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        if (empty) continue;
        // ScriptAdvance relies on this order. Two lines for the same frame are allowed, and there
        // the later one wins.
        if (!out.lines.empty() && line.frame < out.lines.back().frame) {
            error = "line " + std::to_string(number) + ": frame " + std::to_string(line.frame) +
                    " comes before frame " + std::to_string(out.lines.back().frame) + " of an earlier line";
            return false;
        }
        out.lines.push_back(line);
    }
    return true;
}

bool LoadInputScript(const std::string& path, InputScript& out, std::string& error) {
    std::string text;
    std::string why;
    if (!FileLoadWhole(path, kInputScriptMaxBytes, text, &why)) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) why = "it is a folder";
        error = "cannot read " + path + ": " + why;
        return false;
    }
    if (!ParseInputScript(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// A line holds until the next one takes over: with "10 right" and "40 -", right is down in frames
// 10 to 39. The cursor only moves forward, so frame must not decrease between calls unless the
// cursor is reset. The reference points into the cursor and shows new values after the next call.
const ScriptedFrame& ScriptAdvance(const InputScript& script, ScriptCursor& cursor, long long frame) {
    while (cursor.next < script.lines.size() && script.lines[cursor.next].frame <= frame) {
        const ScriptLine& line = script.lines[cursor.next++];
        // The new line replaces the old state instead of adding to it, so a key still held must be
        // named again.
        cursor.current.keys = line.keys;
        cursor.current.pad_bits = line.pad_bits;
        if (line.pad) cursor.current.pad_count = 1;  // once connected, the pad stays
    }
    return cursor.current;
}

// Clears the array first, so keys of the previous frame do not stay down. Each bit is turned back
// into the scan code of its table entry.
void ScriptKeysToArray(unsigned keys, unsigned char out[256]) {
    std::memset(out, 0, 256);
    for (int i = 0; i < kScriptKeyCount; ++i) {
        if (keys & (1u << i)) out[kScriptKeys[i].scan_code] = 1;
    }
}

// The reverse of ParseLine: frame 12 with bits 0 and 4 becomes "12 left z". The names come from
// the same tables, so what is written can be read back.
std::string FormatScriptLine(long long frame, unsigned keys, int pad_bits, bool announce_pad) {
    std::string line = std::to_string(frame);
    for (int i = 0; i < kScriptKeyCount; ++i) {
        if (keys & (1u << i)) line += std::string(" ") + kScriptKeys[i].name;
    }
    for (int bit = 0; bit < 16; ++bit) {
        if (pad_bits & (1 << bit)) line += std::string(" ") + kScriptPadNames[bit];
    }
    // With a button down the word "pad" is not needed, since the button's name already announces
    // the pad.
    if (announce_pad && pad_bits == 0) line += " pad";
    // No space means that nothing was added after the frame number; the dash is needed because
    // ParseLine refuses a bare number.
    if (line.find(' ') == std::string::npos) line += " -";
    return line + "\n";
}
