// The game kit: every window, picture, text, sound, input, file and random-number operation the
// game uses. The game calls nothing else of the platform. Handles are plain ints; -1 means "no
// such picture/sound" and every operation given -1 does nothing.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- window and frame
enum : int {
    MB_KIND_OK = 0,             // one OK button
    MB_KIND_YESNO_QUESTION = 1  // yes/no buttons with a question icon
};
enum : int { MB_ANSWER_OK = 1, MB_ANSWER_YES = 6, MB_ANSWER_NO = 7 };

int MessageBoxA(const char* text, const char* caption, int kind);  // blocks; headless: prints, answers No/OK
// A yes/no question (kind MB_KIND_YESNO_QUESTION) whose buttons carry these words instead of yes and
// no, so that each says what it does; answers as MessageBoxA.
int MessageBoxChoose(const char* text, const char* caption, const char* yes_label, const char* no_label);
void ScreenSetWindowed(int flag);
void WindowSetTitle(const char* text);
void ScreenSetMode(int width, int height, int bits, int refresh_hz);
int MediaInit();  // 0, or -1 on failure
void MediaEnd();
int MediaProcessMessages();       // non-zero when the program must quit
int ScreenSetTarget(int target);  // -2 = back buffer; 0 on success
int ScreenClear();                // 0, non-zero on failure
void ScreenPresent();             // presents and paces the loop at 60 updates per second

// ---------------------------------------------------------------- pictures
// The draws' `transparent` and `mirror` arguments, GfxSetBlend's and GfxSetFilter's modes.
constexpr int DRAW_OPAQUE = 0;       // the picture's alpha ignored
constexpr int DRAW_TRANSPARENT = 1;  // the picture's alpha honoured
constexpr int MIRROR_NONE = 0;
constexpr int MIRROR_LEFT_RIGHT = 1;
constexpr int BLEND_NONE = 0;
constexpr int BLEND_ALPHA = 1;  // the parameter is the opacity
constexpr int BLEND_ADD = 2;    // the parameter is the strength
constexpr int FILTER_NEAREST = 0;
constexpr int FILTER_BILINEAR = 1;  // for scaled and rotated draws

int GfxLoad(const char* path, int flag);
// Asks for the picture at `path` to be decoded ahead, before the pictures no one has asked for
// yet, so that its GfxLoad finds it ready; nothing else changes (handles come from GfxLoad alone).
void GfxPrefetch(const char* path);
// The pictures the game will load, every path of them ("dat/img/..."): the only files decoded
// ahead. Given before MediaInit; the pointers must last (a constant table). Without it nothing
// is decoded ahead.
void GfxSetPictureCatalogue(const char* const* paths, int count);
int GfxLoadFrames(const char* path, int total, int columns, int rows, int frame_w, int frame_h, int* handles,
                  int flag);
void GfxDraw(int x, int y, int handle, int transparent);
void GfxDrawRotated(float x, float y, double scale, double angle, int handle, int transparent, int mirror);
void GfxDrawRotatedInt(int x, int y, double scale, double angle, int handle, int transparent, int mirror);
// Corners in the order top-left, top-right, bottom-right, bottom-left.
void GfxDrawQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int handle,
                 int transparent);
void GfxDrawPart(int x, int y, int src_x, int src_y, int width, int height, int handle, int transparent,
                 int mirror);
void GfxDrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled);
void GfxSetBlend(int mode, int param);                // a BLEND_ mode; param clamped to 0..255
void GfxSetBright(int red, int green, int blue);      // each clamped to 0..255
void GfxSetFilter(int mode);                          // a FILTER_ mode
int GfxGetSize(int handle, int* width, int* height);  // 0, or -1 for an unknown handle
int GfxMakeScreen(int width, int height, int alpha);
void GfxCapture(int x1, int y1, int x2, int y2, int handle, int flag);
void GfxDelete(int handle);  // releases a picture (used for the pause capture)
unsigned GfxColour(int red, int green, int blue);

// ---------------------------------------------------------------- text
int FontCreate(const char* face, int size, int thickness, int type, int charset, int edge_size, int italic,
               int reserved1, int reserved2);
void FontDrawText(int x, int y, unsigned colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
int FontTextWidth(int font, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The height of one line of the font, its edge included; 0 for an unknown font.
int FontLineHeight(int font);

// ---------------------------------------------------------------- sound
// SndLoad's `buffers` and unused last argument; SndPlay's modes and `from_start`.
constexpr int SND_BUFFERS = 3;
constexpr int SND_UNUSED = -1;
constexpr int PLAY_ONCE = 1;    // in the background
constexpr int PLAY_LOOP = 3;    // in the background, from the loop start at every end
constexpr int PLAY_RESUME = 0;  // from where the sound stopped
constexpr int PLAY_FROM_START = 1;
int SndLoad(const char* path, int buffers, int unused);
void SndPlay(int handle, int mode, int from_start);  // a PLAY_ mode
void SndStop(int handle);
void SndDelete(int handle);
int SndIsPlaying(int handle);
void SndSetVolume(int volume, int handle);  // 0..255
void SndSetLoopStart(int milliseconds, int handle);

// ---------------------------------------------------------------- input
// Keyboard scan codes the game reads.
enum : int {
    KEY_ESCAPE = 1,
    KEY_LSHIFT = 42,
    KEY_Z = 44,
    KEY_X = 45,
    KEY_C = 46,
    KEY_UP = 200,
    KEY_LEFT = 203,
    KEY_RIGHT = 205,
    KEY_DOWN = 208,
};
void InputKeyboard(unsigned char keys[256]);
int InputPad(int pad);  // bit 0 down, 1 left, 2 right, 3 up, 4..15 buttons 1..12
int InputPadCount();

// ---------------------------------------------------------------- files (relative to the data folder)
int FileOpen(const char* path, int mode);  // handle, 0 on failure
// Why the last FileOpen failed, for the caller's one line: "" for a missing file (or none
// failed), else " (" + the reason + ")", as in " (not a regular file)".
const char* FileOpenFailureNote();
void FileClose(int handle);
int FileEof(int handle);
int FileReadLine(char* buffer, int max_chars, int handle);
int FileReadChar(int handle);  // next byte, -1 at the end
// Steps over a UTF-8 byte-order mark at the very start of the file; 1 when there was one.
int FileSkipByteOrderMark(int handle);

// ---------------------------------------------------------------- misc
int RandInt(int max);  // uniform 0..max inclusive
void DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One line "game: <text>" on standard error (never on screen): a data file refused or a row skipped.
void DiagnosticPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
