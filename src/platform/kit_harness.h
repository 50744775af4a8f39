// What the command line, the headless harness, the tests and the benchmarks need of the kit
// beyond the game's own operations. The game's rules never call these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KitOptions {
    bool headless = false;      // no window, no audio device, no waiting; software renderer in memory
    bool no_draw = false;       // headless only: every drawing operation returns at once
    int window_mode = -1;       // -1 ask at start-up, 0 window, 1 full screen
    std::string data_dir;       // folder that holds dat/ ("" = current folder)
    double window_scale = 1.0;  // a window is 800 x 600 times this (kept within the desktop)
    std::string pad_mappings;   // a game-controller mapping file read at start ("" = none)
    // A drawn game decodes every picture under dat/img/ on a worker thread from the start, so
    // that loading one later costs no decoding on the frame.
    bool prefetch_pictures = false;
    // The language asked for: a code of the catalogue ("ja", "en"), "auto", or "" when neither the
    // command line nor the settings name one. The program chooses with it (LanguageSet).
    std::string language;
    // Headless only: the loop runs its updates in groups of this many and draws only the last of
    // each, as a browser does when the display calls back less often than 60 times per second.
    int updates_per_picture = 1;
};

// Called once before GameMain's start-up; headless also makes MessageBoxA print and return.
void KitConfigure(const KitOptions& options);
const KitOptions& KitGetOptions();
// An OK box with an error icon, in a window, for what the player must know before the game can
// start; false (and nothing shown) headless or where no box can be shown.
bool KitShowMessageBox(const char* text, const char* caption);
// The frame loop: `step` runs one frame and returns false when the loop must end; `end` runs once
// after the last frame. The desktop and every headless run call the frames one after another
// (a window's presents wait for the display) and return after `end`. A browser page returns at
// once and calls `step` from the display's animation callbacks, 60 times per second: each
// callback runs as many updates as are due (at most four) and only the last of them draws.
using KitFrameStep = bool (*)();
using KitLoopEnd = void (*)();
void KitRunFrames(KitFrameStep step, KitLoopEnd end);
// False in an update whose picture nobody sees (an earlier update of a browser callback that runs
// several) and with --no-draw: every drawing operation then returns at once. Play never depends
// on it.
bool KitFrameDrawn();
// True once after a browser page was hidden during the loop: the game pauses play as its pause
// button would. Always false elsewhere.
bool KitTakePauseRequest();
// False where the program cannot end itself (a browser page cannot close its tab): the game's end
// items lead back to the title instead.
bool KitProgramCanEnd();
// SIGINT, SIGTERM and SIGHUP end the frame loop as a closed window does (MediaProcessMessages
// reports a quit at the next frame); the program calls this once at start. KitStopSignal is the
// signal that arrived, 0 for none.
void KitCatchStopSignals();
int KitStopSignal();
// A line for the terminal: control characters (C0, DEL, C1) and bytes that are not UTF-8 become
// \xNN, so a file's name or contents repeated in a message cannot steer the terminal.
std::string KitEscapeControls(const std::string& text);
// Resolves a game path ("dat/...") against the data folder.
std::string KitDataPath(const char* path);

// Scripted input: while set, InputKeyboard, InputPad and InputPadCount report these values
// instead of the devices.
void KitSetScriptedInput(const unsigned char keys[256], int pad_bits, int pad_count);
void KitClearScriptedInput();

// The player's keyboard layout: InputKeyboard reports key k (a keyboard scan code) as
// reported[k], 0 for nothing. Until it is set, or after it is reset, every key is itself.
void KitSetKeyboardLayout(const uint8_t reported[256]);
void KitResetKeyboardLayout();
// Full screen or a window of 800 x 600 times `window_scale` (kept within the desktop), at once;
// headless only remembered. KitIsFullScreen tells which the game shows now (Alt+Enter included).
void KitSetScreen(bool full_screen, double window_scale);
bool KitIsFullScreen();

// Keys by name, as the settings file names them ("J", "Space", "Left Shift", "Keypad 0": SDL's
// names of the keys' places on a US keyboard, any case): the scan code, 0 for an unknown name or a
// key without one. KitKeyName gives the name back ("" for none).
int KitKeyCodeOfName(const char* name);
const char* KitKeyName(int code);

// The player's volumes, in percent of the levels the game sets: music (streamed tracks) and
// sound effects (clips). 100 leaves the game's levels as they are; 0 is silent.
void KitSetVolumes(int music_percent, int effects_percent);

// Random generator: seeding and its state (part of the game state hash).
void KitSeedRandom(uint64_t seed);
uint64_t KitRandomState();

// Every picture path GfxLoad and GfxLoadFrames were given so far, once each, in the order first
// asked (tests check the game's picture catalogue against it).
const std::vector<std::string>& KitPicturePathsAsked();
// How many files the worker decodes ahead (the catalogue's files that are there).
int KitPicturesDecodedAhead();

// The back buffer: write it as an 800 x 600 PNG; read one pixel as 0xRRGGBB.
bool KitSaveScreenshot(const char* path);
uint32_t KitReadPixel(int x, int y);
// The renderer SDL chose ("software", "opengl", ...), for benchmarks and diagnostics; "" before
// MediaInit.
const char* KitRendererName();
// Writes 0xAARRGGBB pixels (row after row) as an RGBA PNG; tests and tools make pictures with it.
bool KitWritePng(const char* path, const uint32_t* argb, int width, int height);

// Sound inspection for tests and benchmarks: mix n stereo frames into out (interleaved
// 16-bit) as the device would; how many voices are playing.
void KitMixAudio(int16_t* out, int frames);
int KitPlayingVoices();
int KitAudioRate();
