// The reader of the music's note files: how lines become notes, and how mistakes are reported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "score.h"

namespace {

// The tests give short note texts to ParseScore and compare the resulting notes, or the error,
// with fixed expectations. Read demands that a text parses, and Notes reduces its result to the
// four values of Played. The lists are compared in order, so the order in which the parser puts
// out its voices is checked as well. Every text starts with the same six lines of kHead, and the
// line numbers in the expected errors depend on that.
struct Played {
    double beat;
    double length;
    int channel;
    int key;
};

// Velocity is left out because it varies slightly from note to note, so a fixed list could not
// match it.
std::vector<Played> Notes(const Score& score) {
    std::vector<Played> out;
    for (const ScoreNote& n : score.notes) out.push_back({n.beat, n.length, n.channel, n.key});
    return out;
}

// Exact comparison works because the expected beats and lengths are multiples of 0.5, which a
// double holds exactly.
bool operator==(const Played& a, const Played& b) {
    return a.beat == b.beat && a.length == b.length && a.channel == b.channel && a.key == b.key;
}

// gtest finds this function through the type's namespace; without it a failed comparison would
// print the notes as raw bytes.
void PrintTo(const Played& p, std::ostream* os) {
    *os << "{beat " << p.beat << ", length " << p.length << ", ch " << p.channel << ", key " << p.key << "}";
}

Score Read(const std::string& text) {
    Score score;
    std::string error;
    EXPECT_TRUE(ParseScore(text, score, error)) << error;
    return score;
}

const char* const kHead =
    "tempo 120\n"
    "meter 4\n"
    "steps 2\n"
    "inst lead 73\n"
    "inst kit drums\n"
    "inst pad 48\n";

}  // namespace

TEST(ScoreReader, NotesHoldAndRestInSteps) {
    const Score score = Read(std::string(kHead) +
                             "section A 1\n"
                             "note lead: c4 - - . e4,g4 - f#5! bb3?\n"
                             "form A A\n");
    EXPECT_EQ(score.total_beats, 8);
    // c4 and two holds last three half-beat steps, 1.5 beats, and the dot rests until beat 2. The
    // comma starts e4 and g4 together.
    const std::vector<Played> first = {
        {0, 1.5, 0, 60}, {2, 1, 0, 64}, {2, 1, 0, 67}, {3, 0.5, 0, 78}, {3.5, 0.5, 0, 58}};
    std::vector<Played> expected = first;
    for (Played p : first) {
        p.beat += 4;
        expected.push_back(p);
    }
    EXPECT_EQ(Notes(score), expected);
    // The accent and the softening stay apart whatever the small variation of each note.
    EXPECT_GT(score.notes[3].velocity, score.notes[4].velocity + 20);
}

TEST(ScoreReader, ChordsVoiceThePadArpAndBass) {
    // At @1 a step is one beat, so each chord lasts two. The pad holds four half-beat steps and
    // then rests, so it plays nothing over C/E. The two arp steps repeat to fill the bar.
    const Score score = Read(std::string(kHead) +
                             "section A 1\n"
                             "chords@1: Am - C/E -\n"
                             "pad pad c4: x---....\n"
                             "arp lead@1 c4: 0 3\n"
                             "bass lead@1 c2: r 5 r 8\n"
                             "form A\n");
    const std::vector<Played> expected = {
        {0, 2, 1, 60}, {0, 2, 1, 64}, {0, 2, 1, 69},  // A minor from c4 upward: c4 e4 a4
        {0, 1, 0, 60}, {1, 1, 0, 72},                 // arp: tone 0, tone 3 (c5 over Am)
        {2, 1, 0, 60}, {3, 1, 0, 72},                 // arp over C/E: c4, then c5
        {0, 1, 0, 45}, {1, 1, 0, 52},                 // bass: a2 root, e3 fifth
        {2, 1, 0, 40}, {3, 1, 0, 48},                 // slash bass e2, then octave of the root c3
    };
    EXPECT_EQ(Notes(score), expected);
}

TEST(ScoreReader, ShortLinesRepeatUnlessOnceAndDrumsSitOnTheirChannel) {
    const Score score = Read(std::string(kHead) +
                             "section A 2\n"
                             "drum kit kick@1: x.\n"
                             "drum kit crash@1 once: x\n"
                             "note lead shift 12: c4 # a comment after a space\n"
                             "form A\n");
    // Two bars are 8 beats. The two-beat kick pattern therefore plays four times, while the crash
    // marked once plays at beat 0 only. The single c4 repeats on all 16 half-beat steps, shifted
    // from 60 to 72.
    const std::vector<Played> expected = {
        {0, 1, 9, 36},     {2, 1, 9, 36},     {4, 1, 9, 36},     {6, 1, 9, 36},     {0, 1, 9, 49},
        {0, 0.5, 0, 72},   {0.5, 0.5, 0, 72}, {1, 0.5, 0, 72},   {1.5, 0.5, 0, 72}, {2, 0.5, 0, 72},
        {2.5, 0.5, 0, 72}, {3, 0.5, 0, 72},   {3.5, 0.5, 0, 72}, {4, 0.5, 0, 72},   {4.5, 0.5, 0, 72},
        {5, 0.5, 0, 72},   {5.5, 0.5, 0, 72}, {6, 0.5, 0, 72},   {6.5, 0.5, 0, 72}, {7, 0.5, 0, 72},
        {7.5, 0.5, 0, 72}};
    EXPECT_EQ(Notes(score), expected);
}

TEST(ScoreReader, MistakesNameTheirLine) {
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"section A 1\nnote lead: c4 - | d4\nform A\n", "line 8: bar line after 2 steps"},
        {"section A 1\nnote lead: c4 d4 e4\nform A\n", "line 8: 3 steps do not fill 8"},
        {"section A 1\nnote horn: c4\nform A\n", "line 8: unknown instrument horn"},
        {"section A 1\nchords: Hm\nnote lead: c4\nform A\n", "line 8: bad chord Hm"},
        {"section A 1\nnote lead: c4 x9\nform A\n", "line 8: bad note x9"},
        {"section A 1\nnote lead: c4\nform B\n", "form names an unknown section B"},
        {"note lead: c4\n", "line 7: voice outside a section"},
    };
    for (const Case& c : cases) {
        Score score;
        std::string error;
        EXPECT_FALSE(ParseScore(std::string(kHead) + c.body, score, error)) << c.body;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got \"" << error << "\" for\n" << c.body;
    }
}
