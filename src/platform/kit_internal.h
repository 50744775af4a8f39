// Hooks between the parts of the kit; the game never includes this.
#pragma once

// Called by MediaInit after the window (or the headless surface) exists, and by MediaEnd.
// A machine without an audio device (or a headless run) mixes into a buffer nobody hears.
void KitAudioStart(bool headless);
void KitAudioStop();
// Without a running device (headless, or no audio hardware) the mixer is advanced by one
// frame's worth of samples at every ScreenPresent, so playback ends on the same frame every run.
void KitAudioAdvanceFrame();
// Game controllers are opened and closed as they come and go.
void KitInputStart(bool headless);
void KitInputStop();
// Every drawing operation returns at once when this is false (--no-draw); loads still hand out
// the same handles so the game state does not depend on it.
bool KitDrawEnabled();
