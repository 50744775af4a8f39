// DebugPrint: every line goes to standard error, and the most recent ones stay on screen over the
// frame for a few seconds (counted in presented frames), in a small font.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/gfx/draw_state.h"
#include "platform/gfx/text.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

constexpr int kOverlayLines = 8;
constexpr int kOverlayFrames = 240;  // four seconds
constexpr int kOverlaySize = 14;
constexpr int kLineHeight = 18;
constexpr int kOverlayX = 8;
constexpr int kOverlayY = 8;

struct OverlayLine {
    char text[256];
    int frames_left;
};
OverlayLine lines[kOverlayLines];
int line_count = 0;

void AddLine(const char* text) {
    if (line_count == kOverlayLines) {
        std::memmove(&lines[0], &lines[1], sizeof(OverlayLine) * (kOverlayLines - 1));
        --line_count;
    }
    OverlayLine& line = lines[line_count++];
    std::snprintf(line.text, sizeof line.text, "%s", text);
    // One screen line per message: the final line end is not drawn.
    const size_t len = std::strlen(line.text);
    if (len > 0 && line.text[len - 1] == '\n') line.text[len - 1] = '\0';
    line.frames_left = kOverlayFrames;
}

}  // namespace

void DebugPrint(const char* format, ...) {
    if (format == nullptr) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const size_t len = std::strlen(text);
    std::fprintf(stderr, "DEBUG: %s%s", text, len > 0 && text[len - 1] == '\n' ? "" : "\n");
    AddLine(text);
}

void DebugOverlayFrame() {
    if (line_count == 0) return;
    if (KitFrameDrawn() && OverlayFontOpen(kOverlaySize)) {
        // The overlay ignores the game's blend, brightness and filter, and leaves them as they were.
        const DrawState game_state = draw_state;
        DrawStateReset();
        for (int i = 0; i < line_count; ++i) {
            FontDrawString(kOverlayFont, kOverlayX, kOverlayY + i * kLineHeight, 0xFFFF80u, lines[i].text);
        }
        draw_state = game_state;
    }
    int kept = 0;
    for (int i = 0; i < line_count; ++i) {
        if (--lines[i].frames_left > 0) lines[kept++] = lines[i];
    }
    line_count = kept;
}

void DebugOverlayReset() {
    line_count = 0;
}
