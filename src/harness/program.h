// The program: the command line, the data folder, the player's settings and the harness around
// the game's frame loop.
#pragma once

// The whole program; returns its exit code.
int ProgramMain(int argc, char** argv);
