/*
 * Turns the text of a note file into a flat list of timed notes. Reading goes line by line:
 * settings and instruments are stored at once, while voice lines are only split and kept with
 * their section. When the text ends, the form is walked in order and each section it names is
 * expanded at its start beat, chords first, because the pad, arp and bass voices take their keys
 * from the chord sounding at each step. Positions are in beats from the start of the piece. The
 * first error stops everything, with its line number in the message.
 */
#include "score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Pitch classes run from 0 for C to 11 for B. none stays true until ParseChord has recognised the
// whole name.
struct Chord {
    bool none = true;
    int root_pc = 0;
    int bass_pc = 0;
    std::vector<int> intervals;
};

// The stretch of beats a chord covers, counted from the start of the piece, not of the section;
// end itself belongs to the next chord.
struct ChordSpan {
    double start = 0;
    double end = 0;
    Chord chord;
};

// Kept as text because the instruments, meter or chords it depends on may come later in the file.
// line_no lets errors found during expansion still point at the source line.
struct VoiceLine {
    int line_no = 0;
    std::vector<std::string> header;
    std::string body;
};

// Stored once and expanded again for every time the form names it.
struct Section {
    std::string name;
    int bars = 0;
    std::vector<VoiceLine> lines;
};

// One sounding token of a voice line: where it starts and how many steps it lasts.
struct Group {
    std::string token;
    int step = 0;
    int length = 1;
};

struct ChordQuality {
    const char* suffix;
    // Semitones above the root. The order matters: the bass voice takes entries 1, 2 and 3 for its
    // steps "3", "5" and "7".
    std::vector<int> intervals;
};

// The suffix is compared whole, so the order of the rows does not matter. The empty suffix is a
// plain major chord.
const ChordQuality kQualities[] = {
    {"", {0, 4, 7}},           {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
    {"m7", {0, 3, 7, 10}},     {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},        {"5", {0, 7}},           {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},
    {"m9", {0, 3, 7, 10, 14}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}},     {"7sus4", {0, 5, 7, 10}},
    {"dim7", {0, 3, 6, 9}},    {"m7b5", {0, 3, 6, 10}}, {"9", {0, 4, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
    {"mmaj7", {0, 3, 7, 11}},
};

struct DrumName {
    const char* name;
    int key;
};

// Keys of the General MIDI percussion map. A drum line may also give a key number in place of a
// name.
const DrumName kDrumNames[] = {
    {"kick", 36},   {"kick2", 35}, {"rim", 37},      {"snare", 38},   {"clap", 39},   {"snare2", 40},
    {"tom1", 41},   {"chh", 42},   {"tom2", 43},     {"phh", 44},     {"tom3", 45},   {"ohh", 46},
    {"tom4", 47},   {"tom5", 48},  {"crash", 49},    {"tom6", 50},    {"ride", 51},   {"china", 52},
    {"bell", 53},   {"tamb", 54},  {"splash", 55},   {"cowbell", 56}, {"crash2", 57}, {"ride2", 59},
    {"timhi", 65},  {"timlo", 66}, {"cabasa", 69},   {"maracas", 70}, {"claves", 75}, {"woodhi", 76},
    {"woodlo", 77}, {"tri", 81},   {"tri_mute", 80},
};

bool Fail(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseInt(const std::string& text, int& value) {
    // Without this check an empty text would pass as 0, since strtol stops at once on the
    // terminating zero.
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be a number: "12x" is refused, and value is then left as it was.
    if (*end != '\0') return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// "c4" is middle C (key 60); "f#3", "bb2".
bool ParsePitch(const std::string& text, int& key) {
    static const int kLetterPc[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.size() < 2) return false;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return false;
    int pc = kLetterPc[letter - 'a'];
    size_t at = 1;
    // A "b" after the letter is a flat only if more text follows: "bb2" is B flat, 12 * 3 + 10 =
    // 46.
    if (text[at] == '#') {
        ++pc;
        ++at;
    } else if (text[at] == 'b' && at + 1 < text.size()) {
        --pc;
        ++at;
    }
    int octave = 0;
    if (!ParseInt(text.substr(at), octave)) return false;
    // pc is not wrapped here, so an accidental may cross the octave: "cb4" is 60 - 1 = 59 and
    // "b#3" is 48 + 12 = 60. "c-1" is key 0.
    key = 12 * (octave + 1) + pc;
    return key >= 0 && key <= 127;
}

// Reads an upper-case letter with an optional accidental and moves at past it, so that the caller
// can go on with the rest of the name.
bool ParsePitchClass(const std::string& text, size_t& at, int& pc) {
    static const int kLetterPc[7] = {9, 11, 0, 2, 4, 5, 7};
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G') return false;
    pc = kLetterPc[text[at] - 'A'];
    ++at;
    if (at < text.size() && text[at] == '#') {
        ++pc;
        ++at;
    } else if (at < text.size() && text[at] == 'b') {
        --pc;
        ++at;
    }
    // Wraps the accidental back into 0 to 11: "Cb" goes from -1 to 11. LowestWithPc relies on this
    // range.
    pc = (pc + 12) % 12;
    return true;
}

// "Am7", "F#dim", "C/E".
bool ParseChord(const std::string& text, Chord& chord) {
    size_t at = 0;
    if (!ParsePitchClass(text, at, chord.root_pc)) return false;
    const size_t slash = text.find('/', at);
    // The quality is what lies between root and slash. In "C/E" it is empty, giving a major chord
    // with root 0 and bass 4.
    const std::string quality = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    chord.bass_pc = chord.root_pc;
    if (slash != std::string::npos) {
        size_t bass_at = slash + 1;
        // The bass note must use up the rest of the text, so "C/Em" is refused.
        if (!ParsePitchClass(text, bass_at, chord.bass_pc) || bass_at != text.size()) return false;
    }
    for (const ChordQuality& q : kQualities) {
        if (quality == q.suffix) {
            chord.intervals = q.intervals;
            chord.none = false;
            return true;
        }
    }
    return false;
}

// Splits a voice body into steps; char_steps reads one character per step (drum-style lines).
bool ReadSteps(const std::string& body, bool char_steps, int bar_steps, int line, std::vector<Group>& groups,
               int& step_count, std::string& error) {
    std::vector<std::string> tokens;
    if (char_steps) {
        for (char c : body) {
            if (!std::isspace(static_cast<unsigned char>(c))) tokens.emplace_back(1, c);
        }
    } else {
        tokens = SplitWords(body);
    }
    step_count = 0;
    // As words, "c4 - . e4" gives c4 at step 0 with length 2, a rest, and e4 at step 3 with length
    // 1: four steps in all.
    for (const std::string& t : tokens) {
        if (t == "|") {
            // Bar lines take no step; they only check the count. One at the very start passes, as
            // 0 divides evenly.
            if (step_count % bar_steps != 0) {
                return Fail(error, line,
                            "bar line after " + std::to_string(step_count) + " steps, bars have " +
                                std::to_string(bar_steps));
            }
            continue;
        }
        if (t == "-") {
            // Only a group that reaches right up to this step is held longer. After a rest, "-" is
            // one more silent step.
            if (!groups.empty() && groups.back().step + groups.back().length == step_count) {
                ++groups.back().length;
            }
        } else if (t != ".") {
            groups.push_back({t, step_count, 1});
        }
        ++step_count;
    }
    // The callers divide by the step count, so it must not be zero.
    if (step_count == 0) return Fail(error, line, "empty voice");
    return true;
}

const Chord* ChordAt(const std::vector<ChordSpan>& spans, double beat) {
    for (const ChordSpan& s : spans) {
        // The small tolerance keeps rounding in beats such as thirds from placing a note on a
        // chord change in the chord before it.
        if (beat >= s.start - 1e-9 && beat < s.end - 1e-9) return s.chord.none ? nullptr : &s.chord;
    }
    return nullptr;
}

// The chord's tones from low upward, across octaves.
std::vector<int> ChordTonesFrom(const Chord& chord, int low) {
    bool has_pc[12] = {};
    // Intervals above an octave fold down: the 14 of "add9" on C marks pitch class 2, a D.
    for (int i : chord.intervals) has_pc[(chord.root_pc + i) % 12] = true;
    std::vector<int> tones;
    // Stops after 16 tones or at key 127, so a high low can give a short or empty list. C major
    // from 60 starts 60, 64, 67, 72.
    for (int key = low; key <= 127 && tones.size() < 16; ++key) {
        if (has_pc[key % 12]) tones.push_back(key);
    }
    return tones;
}

// Climbs at most 11 keys; pc has to be within 0 to 11 or the loop would not end. From 40, pitch
// class 0 gives 48.
int LowestWithPc(int low, int pc) {
    int key = low;
    while (key % 12 != pc) ++key;
    return key;
}

// Counts the distinct pitch classes, which is how many tones a pad takes so that each sounds once.
int ChordSize(const Chord& chord) {
    bool has_pc[12] = {};
    int count = 0;
    for (int i : chord.intervals) {
        const int pc = (chord.root_pc + i) % 12;
        if (!has_pc[pc]) ++count;
        has_pc[pc] = true;
    }
    return count;
}

// Needs the token with its marks still on. From a base of 90, "X" or a "!" gives 110, "o" or a "?"
// gives 65.
int VelocityOf(const std::string& token, int base) {
    int v = base;
    const char last = token.back();
    if (last == '!' || token == "X") v += 20;
    if (last == '?' || token == "o") v -= 25;
    return std::clamp(v, 1, 127);
}

// Players lean on the downbeat and never strike twice alike: a metric accent and a small jitter
// that depends only on the note, so every render is the same.
int Humanise(int velocity, double beat, int beats_per_bar, int key) {
    // In a bar of 4, beat 8 is a downbeat and gets +6, beat 9 gets +2, and 9.5 gets -3.
    const double in_bar = std::fmod(beat, beats_per_bar);
    int accent = -3;
    if (in_bar < 1e-6) {
        accent = 6;
    } else if (std::fabs(in_bar - std::round(in_bar)) < 1e-6) {
        accent = 2;
    }
    // The beat is rounded to 1/96 first, so tiny rounding differences in it do not change the
    // jitter.
    uint32_t h =
        static_cast<uint32_t>(std::llround(beat * 96)) * 2654435761u ^ static_cast<uint32_t>(key) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Gives -4 to 4, so accent and jitter together move the velocity by -7 to +10.
    const int jitter = static_cast<int>(h % 9) - 4;
    return std::clamp(velocity + accent + jitter, 1, 127);
}

// Removes the trailing marks that VelocityOf reads, leaving the pitch, index or step name.
std::string StripMarks(const std::string& token) {
    std::string t = token;
    while (!t.empty() && (t.back() == '!' || t.back() == '?')) t.pop_back();
    return t;
}

// Holds the state while a file is read. It keeps references to the caller's score and error, which
// must outlive it.
class Reader {
   public:
    Reader(Score& score, std::string& error) : score_(score), error_(error) {}

    // Called once per line in file order, then Finish once; notes appear only in Finish.
    bool ReadLine(const std::string& raw, int line_no);
    bool Finish();

   private:
    bool ReadSetting(const std::vector<std::string>& w, int line_no);
    bool ReadInstrument(const std::vector<std::string>& w, int line_no);
    bool ExpandSection(const Section& section, double start_beat);
    bool ExpandVoice(const VoiceLine& voice, double start_beat, int bars,
                     const std::vector<ChordSpan>& chords);
    const Instrument* FindInstrument(const std::string& name) const;

    Score& score_;
    std::string& error_;
    // Steps per beat for lines without their own "@". It is looked up during expansion, so the
    // last "steps" line holds for the whole file, even for sections above it.
    int steps_ = 2;
    std::vector<Section> sections_;
    std::vector<std::string> form_;
};

// The pointer leads into the instrument list and stays good only until another instrument is
// added. Expansion begins after the last line is read, so it is stable there.
const Instrument* Reader::FindInstrument(const std::string& name) const {
    for (const Instrument& i : score_.instruments) {
        if (i.name == name) return &i;
    }
    return nullptr;
}

bool Reader::ReadInstrument(const std::vector<std::string>& w, int line_no) {
    // Settings come in pairs after the first three words: "inst lead 80 vol 100" has 5 words and
    // passes, 4 words do not.
    if (w.size() < 3 || (w.size() - 3) % 2 != 0)
        return Fail(error_, line_no, "inst NAME PROGRAM [key value]...");
    Instrument inst;
    inst.name = w[1];
    if (w[2] == "drums") {
        inst.drums = true;
        // Channels count from 0, and 9 is the General MIDI drum channel. A second kit would have
        // to share it, so it is refused.
        inst.channel = 9;
        for (const Instrument& i : score_.instruments) {
            if (i.drums) return Fail(error_, line_no, "only one drum kit");
        }
    } else {
        if (!ParseInt(w[2], inst.program) || inst.program < 0 || inst.program > 127) {
            return Fail(error_, line_no, "bad program " + w[2]);
        }
        int melodic = 0;
        for (const Instrument& i : score_.instruments) melodic += i.drums ? 0 : 1;
        // Skips the drum channel: the ninth melodic instrument gets 8, the tenth 10, the fifteenth
        // 15. The sixteenth would get 16 and is refused.
        inst.channel = melodic < 9 ? melodic : melodic + 1;
        if (inst.channel > 15) return Fail(error_, line_no, "too many instruments");
    }
    for (size_t k = 3; k + 1 < w.size(); k += 2) {
        int value = 0;
        if (!ParseInt(w[k + 1], value) || value < 0 || value > 127)
            return Fail(error_, line_no, "bad " + w[k]);
        if (w[k] == "vol") {
            inst.volume = value;
        } else if (w[k] == "pan") {
            inst.pan = value;
        } else if (w[k] == "reverb") {
            inst.reverb = value;
        } else if (w[k] == "chorus") {
            inst.chorus = value;
        } else {
            return Fail(error_, line_no, "unknown instrument setting " + w[k]);
        }
    }
    if (FindInstrument(inst.name)) return Fail(error_, line_no, "instrument named twice: " + inst.name);
    score_.instruments.push_back(inst);
    return true;
}

bool Reader::ReadSetting(const std::vector<std::string>& w, int line_no) {
    const std::string& key = w[0];
    if (key == "inst") return ReadInstrument(w, line_no);
    if (key == "form") {
        // Several form lines join into one long form.
        form_.insert(form_.end(), w.begin() + 1, w.end());
        return true;
    }
    if (key == "section") {
        Section s;
        if (w.size() != 3 || !ParseInt(w[2], s.bars) || s.bars <= 0)
            return Fail(error_, line_no, "section NAME BARS");
        s.name = w[1];
        // Voice lines that follow belong to this section until the next one opens.
        sections_.push_back(s);
        return true;
    }
    if (key == "reverb") {
        if (w.size() != 3 || !ParseNumber(w[1], score_.reverb_room) ||
            !ParseNumber(w[2], score_.reverb_level)) {
            return Fail(error_, line_no, "reverb ROOM LEVEL");
        }
        return true;
    }
    int value = 0;
    if (w.size() != 2) return Fail(error_, line_no, "unknown line");
    if (key == "tempo") {
        // Tempo is handled before the whole-number check below because it may have a fraction.
        if (!ParseNumber(w[1], score_.tempo) || score_.tempo <= 0) return Fail(error_, line_no, "bad tempo");
        return true;
    }
    if (!ParseInt(w[1], value) || value <= 0) return Fail(error_, line_no, "bad number");
    if (key == "meter") {
        score_.beats_per_bar = value;
    } else if (key == "steps") {
        steps_ = value;
    } else {
        return Fail(error_, line_no, "unknown setting " + key);
    }
    return true;
}

bool Reader::ReadLine(const std::string& raw, int line_no) {
    // "#" opens a comment at the start of a line or after a space; elsewhere it is a sharp.
    size_t hash = 0;
    // In "f#4 # lead" the first "#" follows a letter and is passed over; the second follows a
    // space and cuts the line there.
    while ((hash = raw.find('#', hash)) != std::string::npos && hash > 0 &&
           !std::isspace(static_cast<unsigned char>(raw[hash - 1]))) {
        ++hash;
    }
    const std::string text = raw.substr(0, hash);
    // A colon anywhere makes the line a voice, so settings and names on setting lines cannot
    // contain one.
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        if (sections_.empty()) return Fail(error_, line_no, "voice outside a section");
        VoiceLine v{line_no, SplitWords(text.substr(0, colon)), text.substr(colon + 1)};
        if (v.header.empty()) return Fail(error_, line_no, "voice without a kind");
        sections_.back().lines.push_back(v);
        return true;
    }
    const std::vector<std::string> words = SplitWords(text);
    // Blank and comment-only lines count as read, which also means ReadSetting always gets at
    // least one word.
    return words.empty() || ReadSetting(words, line_no);
}

bool Reader::ExpandVoice(const VoiceLine& voice, double start_beat, int bars,
                         const std::vector<ChordSpan>& chords) {
    // Header: KIND [INST] [LOW or KEY] [vel V], and @DIV on any word.
    std::vector<std::string> words;
    int div = steps_;
    int base_velocity = 90;
    bool once = false;   // the line plays once, then rests to the end of the section
    bool power = false;  // a pad of root, fifth and octave only
    int shift = 0;       // semitones added to every key of the line
    // Options may stand anywhere in the header. They are taken out here, so that words keeps only
    // kind, instrument and pitch in that order.
    for (size_t k = 0; k < voice.header.size(); ++k) {
        std::string w = voice.header[k];
        if (w == "shift" && k + 1 < voice.header.size()) {
            if (!ParseInt(voice.header[++k], shift)) return Fail(error_, voice.line_no, "bad shift");
            continue;
        }
        if (w == "once" || w == "power") {
            (w == "once" ? once : power) = true;
            continue;
        }
        const size_t at = w.find('@');
        if (at != std::string::npos) {
            if (!ParseInt(w.substr(at + 1), div) || div <= 0)
                return Fail(error_, voice.line_no, "bad @steps");
            // "note@4" sets four steps per beat and leaves the word "note".
            w = w.substr(0, at);
        }
        if (w == "vel" && k + 1 < voice.header.size()) {
            if (!ParseInt(voice.header[++k], base_velocity)) return Fail(error_, voice.line_no, "bad vel");
            continue;
        }
        words.push_back(w);
    }
    const std::string& kind = words[0];
    if (kind == "chords") return true;  // read before the other voices
    // In these lines each character is a step, so a hit cannot carry "!" or "?"; "X" and "o" do
    // that work.
    const bool char_steps = kind == "drum" || kind == "pad";
    const size_t want = kind == "note" ? 2 : 3;
    if (words.size() != want) return Fail(error_, voice.line_no, "bad voice header for " + kind);
    const Instrument* inst = FindInstrument(words[1]);
    if (!inst) return Fail(error_, voice.line_no, "unknown instrument " + words[1]);
    int fixed = 60;  // the low pitch of pad/arp/bass, or the key of a drum line
    if (words.size() == 3) {
        bool ok = false;
        // Only a drum line on the kit takes drum names or key numbers. On a melodic instrument it
        // takes a pitch such as "c3".
        if (kind == "drum" && inst->drums) {
            for (const DrumName& d : kDrumNames) {
                if (words[2] == d.name) {
                    fixed = d.key;
                    ok = true;
                }
            }
            if (!ok) ok = ParseInt(words[2], fixed);
        } else {
            ok = ParsePitch(words[2], fixed);
        }
        if (!ok) return Fail(error_, voice.line_no, "bad pitch or drum " + words[2]);
    }
    if (kind != "note" && kind != "pad" && kind != "arp" && kind != "bass" && kind != "drum") {
        return Fail(error_, voice.line_no, "unknown voice kind " + kind);
    }
    std::vector<Group> groups;
    int count = 0;
    const int bar_steps = score_.beats_per_bar * div;
    if (!ReadSteps(voice.body, char_steps, bar_steps, voice.line_no, groups, count, error_)) return false;
    const int section_steps = bars * bar_steps;
    // Four bars of 16 steps make 64: a body of 32 plays twice, one of 48 is refused unless the
    // line has "once".
    if (count > section_steps || (!once && section_steps % count != 0)) {
        return Fail(error_, voice.line_no,
                    std::to_string(count) + " steps do not fill " + std::to_string(section_steps));
    }
    const int repeats = once ? 1 : section_steps / count;
    for (int rep = 0; rep < repeats; ++rep) {
        for (const Group& g : groups) {
            // Worked out from whole steps each time, so no error builds up over repeats. With 32
            // steps at 4 per beat, step 4 of the second round falls at 36 / 4 = 9 beats after the
            // section start.
            const double beat = start_beat + static_cast<double>(rep * count + g.step) / div;
            const double length = static_cast<double>(g.length) / div;
            const std::string token = StripMarks(g.token);
            const int velocity = VelocityOf(g.token, base_velocity);
            std::vector<int> keys;
            // Null where no chord sounds; pad, arp and bass then add no keys for this step.
            const Chord* chord = ChordAt(chords, beat);
            if (kind == "note") {
                std::stringstream parts(token);
                std::string part;
                // Commas join keys struck together: "c4,e4,g4" becomes three notes with the same
                // beat and length.
                while (std::getline(parts, part, ',')) {
                    int key = 0;
                    if (!ParsePitch(part, key)) return Fail(error_, voice.line_no, "bad note " + part);
                    keys.push_back(key);
                }
            } else if (kind == "drum") {
                if (token != "x" && token != "X" && token != "o")
                    return Fail(error_, voice.line_no, "bad hit " + token);
                keys.push_back(fixed);
            } else if (kind == "pad") {
                if (token != "x" && token != "X" && token != "o")
                    return Fail(error_, voice.line_no, "bad hit " + token);
                if (chord && power) {
                    const int root = LowestWithPc(fixed, chord->root_pc);
                    // The chord's own intervals are not used, so a minor or diminished chord also
                    // gets the plain fifth here.
                    keys = {root, root + 7, root + 12};
                } else if (chord) {
                    const std::vector<int> tones = ChordTonesFrom(*chord, fixed);
                    // Takes the nearest tones from the low pitch up, which may invert the chord: C
                    // major from 55 gives 55, 60, 64. A bass after a slash has no effect on pads.
                    keys.assign(tones.begin(),
                                tones.begin() + std::min<size_t>(tones.size(), ChordSize(*chord)));
                }
            } else if (kind == "arp") {
                int index = 0;
                if (!ParseInt(token, index) || index < 0)
                    return Fail(error_, voice.line_no, "bad chord tone " + token);
                if (chord) {
                    // Index 0 is the first chord tone at or above the low pitch, and counting goes
                    // on into higher octaves: C major from 60 has 0 at 60 and 3 at 72. An index
                    // past the list stays silent.
                    const std::vector<int> tones = ChordTonesFrom(*chord, fixed);
                    if (index < static_cast<int>(tones.size())) keys.push_back(tones[index]);
                }
            } else {  // bass
                if (chord) {
                    const int root = LowestWithPc(fixed, chord->root_pc);
                    const std::vector<int>& iv = chord->intervals;
                    if (token == "r") {
                        // Only "r" follows the bass after a slash; the other steps count from the
                        // root. For C/E from 36, "r" is 40 and "5" is 36 + 7 = 43.
                        keys.push_back(LowestWithPc(fixed, chord->bass_pc));
                    } else if (token == "3") {
                        // Every row of kQualities has at least two intervals, so entry 1 exists.
                        // It is the chord's second tone, such as the 5 of "sus4".
                        keys.push_back(root + iv[1]);
                    } else if (token == "5") {
                        keys.push_back(root + (iv.size() > 2 ? iv[2] : 7));
                    } else if (token == "7") {
                        // A chord of three tones or fewer has no entry 3, so the step falls back
                        // to 10 semitones above the root.
                        keys.push_back(root + (iv.size() > 3 ? iv[3] : 10));
                    } else if (token == "8") {
                        keys.push_back(root + 12);
                    } else {
                        return Fail(error_, voice.line_no, "bad bass step " + token);
                    }
                }
            }
            for (int key : keys) {
                key += shift;
                // Checked after the shift, which can push a valid pitch or a high chord tone
                // outside the MIDI range.
                if (key < 0 || key > 127) return Fail(error_, voice.line_no, "note out of range");
                // Notes are added voice by voice, so the list is not in time order; RenderLoop
                // sorts the events it makes from them.
                score_.notes.push_back(
                    {beat, length, inst->channel, key, Humanise(velocity, beat, score_.beats_per_bar, key)});
            }
        }
    }
    return true;
}

bool Reader::ExpandSection(const Section& section, double start_beat) {
    // Chord lines are read in a pass of their own, so a voice may stand above the chords it plays.
    std::vector<ChordSpan> chords;
    for (const VoiceLine& v : section.lines) {
        if (v.header.empty() || v.header[0].rfind("chords", 0) != 0) continue;
        int div = steps_;
        const size_t at = v.header[0].find('@');
        if (at != std::string::npos && (!ParseInt(v.header[0].substr(at + 1), div) || div <= 0)) {
            return Fail(error_, v.line_no, "bad @steps");
        }
        std::vector<Group> groups;
        int count = 0;
        if (!ReadSteps(v.body, false, score_.beats_per_bar * div, v.line_no, groups, count, error_))
            return false;
        const int section_steps = section.bars * score_.beats_per_bar * div;
        // A chord line repeats like a voice: at one step per beat, four bars of 4 make 16 steps,
        // and a line of 8 runs twice.
        if (count > section_steps || section_steps % count != 0) {
            return Fail(error_, v.line_no, "chords do not fill the section");
        }
        for (int rep = 0; rep < section_steps / count; ++rep) {
            for (const Group& g : groups) {
                ChordSpan span;
                // The same sum as for notes in ExpandVoice, so that the two can be compared
                // directly in ChordAt.
                span.start = start_beat + static_cast<double>(rep * count + g.step) / div;
                span.end = span.start + static_cast<double>(g.length) / div;
                if (!ParseChord(g.token, span.chord)) return Fail(error_, v.line_no, "bad chord " + g.token);
                chords.push_back(span);
            }
        }
    }
    for (const VoiceLine& v : section.lines) {
        if (!ExpandVoice(v, start_beat, section.bars, chords)) return false;
    }
    return true;
}

bool Reader::Finish() {
    if (form_.empty()) return Fail(error_, 0, "no form");
    double beat = 0;
    for (const std::string& name : form_) {
        const Section* found = nullptr;
        for (const Section& s : sections_) {
            // The search runs on to the end, so of two sections with the same name the later one
            // is played.
            if (s.name == name) found = &s;
        }
        if (!found) return Fail(error_, 0, "form names an unknown section " + name);
        // A section named again is expanded afresh at its new beat, which also gives its notes a
        // different jitter.
        if (!ExpandSection(*found, beat)) return false;
        beat += found->bars * score_.beats_per_bar;
    }
    // Comes from the bars, not from the last note, so rests at the end count towards the loop
    // length in RenderLoop.
    score_.total_beats = beat;
    return true;
}

}  // namespace

bool ParseScore(const std::string& text, Score& score, std::string& error) {
    // Clears whatever the caller's score held, since the reader only adds to it. After a failure
    // it may be partly filled and should not be used.
    score = Score{};
    Reader reader(score, error);
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    // A carriage return left at the end of a line does no harm, as words and steps are both split
    // on white space.
    while (std::getline(in, line)) {
        ++line_no;
        if (!reader.ReadLine(line, line_no)) return false;
    }
    return reader.Finish();
}
