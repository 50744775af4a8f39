// The scene machine: one handler per scene number, run once per frame.
#pragma once

// Runs the handler of the current scene (a number without a handler does nothing).
// Returns false when the handler ends the program (the title's or the pause menu's quit).
bool RunScene();

// The exit scene waits until its timer passes this before the program ends.
inline constexpr int kExitWaitFrames = 60;
