// The headless harness around the frame loop: scripted input, recording, --start, the trace,
// screenshots and the state hash. Without harness options every hook does nothing.
#pragma once

#include <cstdint>

#include "harness/command_line.h"

// Reads the input script and opens the harness files, then seeds the random generator: with
// `seed`, or with the seed an input script names (its "# seed N" line) unless --seed was given.
// Prints the reason and returns false when a file cannot be used.
bool HarnessStart(const CommandLine& command_line, uint64_t seed);
void HarnessBeforeInput(long long frame);                // feeds the input script to the kit
void HarnessAfterInput(long long frame);                 // records what was pressed
void HarnessAfterScene(int ran_scene);                   // steers a --start game past the logo and title
void HarnessEndOfFrame(long long frame, int ran_scene);  // trace line and screenshots
// Steers the game started next (from its reset) to stage S, section N as --start does; 0, 0 none.
void HarnessSteerStart(int stage, int section);
// Closes the files; after a normal end also prints the state hash (--hash). False (with a message
// on standard error) when a trace, recording or screenshot asked for could not be written.
// A screenshot asked for a frame the run never reached counts as one not written.
bool HarnessFinish(bool normal_end);
// Frames run to their end so far (the frames of the trace).
long long HarnessFramesRun();
