// Placeholder until the window and renderer land: a headless loop that draws nothing.
#include <cstdarg>
#include <cstdio>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

int MessageBoxA(const char* text, const char* caption, int kind) {
    std::fprintf(stderr, "MESSAGEBOX: %s: %s\n", caption, text);
    return kind == MB_KIND_YESNO_QUESTION ? MB_ANSWER_NO : MB_ANSWER_OK;
}
void ScreenSetWindowed(int) {}
void WindowSetTitle(const char*) {}
void ScreenSetMode(int, int, int, int) {}
int MediaInit() { return 0; }
void MediaEnd() {}
int MediaProcessMessages() { return 0; }
int ScreenSetTarget(int) { return 0; }
int ScreenClear() { return 0; }
void ScreenPresent() {}
bool KitSaveScreenshot(const char*) { return false; }
uint32_t KitReadPixel(int, int) { return 0; }
void DebugPrint(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::fputs("DEBUG: ", stderr);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
bool KitDrawEnabled() { return !KitGetOptions().no_draw; }
