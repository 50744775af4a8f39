// Data diagnostics: one line on standard error for every data file refused and every row
// skipped, so a damaged copy of the data never passes in silence. Unlike DebugPrint these lines
// are for whoever made the data, not for the player: nothing is shown on screen.
#include <cstdarg>
#include <cstdio>

#include "platform/kit.h"

void DiagnosticPrint(const char* format, ...) {
    if (format == nullptr) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "game: %s\n", text);
}
