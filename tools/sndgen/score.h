// The note files of the music (tools/sndgen/music/*.txt) and their reader.
//
// A file names its tempo, meter and instruments, then sections of whole bars, then the form that
// strings the sections together. Inside a section every line is one voice:
//
//   tempo 150             beats per minute
//   meter 4               beats per bar
//   steps 2               default tokens per beat of the voice lines
//   reverb 0.6 0.5        room size and level of the hall
//   inst lead 73 vol 100 pan 64 reverb 40 chorus 10     (General MIDI program, or "drums")
//   section A 4           a section of 4 bars
//   chords: Am - F - | C - G - |                     harmony (chord symbols, - holds, . none)
//   note lead@2: e5 - d5 c5 | a4,c5 - - . |             notes and note groups, - holds, . rests
//   pad strings c4 vel 70: x - - - | x - x - |          the chord voiced upward from c4
//   arp harp@4 c4: 0 1 2 1 3 1 2 1                      chord tones by index upward from c4
//   bass bass@2 e1: r - 5 - 8 - 5 -                     r root (or slash bass), 3 5 7 8 above the root
//   drum kit snare@4: ....x.......x...                  x hit, X accent, o soft, . rest
//   form A A B A
//
// Token suffix ! accents a note, ? softens it. A "|" must fall on a bar line. A voice line
// shorter than its section repeats to fill it, unless its header says "once". A pad whose header
// says "power" plays root, fifth and octave only; "shift N" moves a line by N semitones.
#pragma once

#include <string>
#include <vector>

struct Instrument {
    std::string name;
    int channel = 0;
    int program = 0;
    bool drums = false;
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
};

struct ScoreNote {
    double beat = 0;    // from the start of the piece
    double length = 0;  // in beats
    int channel = 0;
    int key = 60;
    int velocity = 90;
};

struct Score {
    double tempo = 120;
    int beats_per_bar = 4;
    double total_beats = 0;
    double reverb_room = 0.6;
    double reverb_level = 0.5;
    std::vector<Instrument> instruments;
    std::vector<ScoreNote> notes;  // one pass through the form
};

// Reads a note file; on failure error holds "line N: what is wrong".
bool ParseScore(const std::string& text, Score& score, std::string& error);
