// The 60-per-second pace of the frames. Only kit sources include this.
#pragma once

// Starts the 60-per-second schedule; `vsync` tells whether the presents already wait for a
// 60 Hz display.
void PacerStart(bool vsync);
// Called right after each present (or, drawing in memory, right before it); waits out the rest of
// the frame unless vsync does it, and never makes up for a frame that ended late with a run of
// short frames.
// Returns false when vsync turns out not to be holding the frame rate (the caller switches it
// off; the limiter takes over).
bool PacerFrameDone();
