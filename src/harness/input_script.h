// Scripted input: the text format read by --input and written by --record.
//
//   # comment
//   F name name ...   from frame F on exactly these inputs are down
//   F -               from frame F on nothing is down
//   F pad             connects a pad with nothing pressed
//
// Names: left right up down z x c escape lshift and the other letters a .. y (keyboard),
// pad:down pad:left pad:right pad:up pad:1 .. pad:12 (pad inputs). Any pad name connects the pad
// from that frame on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The inputs down from one frame on: keyboard keys of the game as bits in the order of
// kScriptKeys, the pad as InputPad bits.
struct ScriptLine {
    long long frame;
    unsigned keys;
    int pad_bits;
    bool pad;  // this line connects the pad
};

struct InputScript {
    std::vector<ScriptLine> lines;  // frames never decrease
    bool has_seed = false;          // a "# seed N" comment line (as --record writes) named the seed
    uint64_t seed = 0;
};

// What the script says for one frame.
struct ScriptedFrame {
    unsigned keys;
    int pad_bits;
    int pad_count;
};

// Walks the script frame by frame.
struct ScriptCursor {
    size_t next = 0;
    ScriptedFrame current{};
};

struct ScriptKey {
    const char* name;
    int scan_code;
};
inline constexpr int kScriptKeyCount = 32;  // every one a bit of ScriptLine::keys
extern const ScriptKey kScriptKeys[kScriptKeyCount];
// Names of the pad's 16 inputs, indexed by bit.
extern const char* const kScriptPadNames[16];

// Reads a whole script; on a bad line returns false with "line N: reason" in `error`.
bool ParseInputScript(const std::string& text, InputScript& out, std::string& error);
// Only a regular file of at most kInputScriptMaxBytes is read (a device or a named pipe is refused).
bool LoadInputScript(const std::string& path, InputScript& out, std::string& error);
inline constexpr size_t kInputScriptMaxBytes = 64u << 20;

// Moves the cursor to `frame` (frames must be visited in increasing order).
const ScriptedFrame& ScriptAdvance(const InputScript& script, ScriptCursor& cursor, long long frame);

// One script line, its end included: the inputs down from `frame` on ("F -" for none, "F pad" for a
// pad connected with nothing pressed when `announce_pad`).
std::string FormatScriptLine(long long frame, unsigned keys, int pad_bits, bool announce_pad);

// The keyboard array InputKeyboard would fill for these keys.
void ScriptKeysToArray(unsigned keys, unsigned char out[256]);
