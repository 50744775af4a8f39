// Data diagnostics: one line on standard error for every data file refused and every row
// skipped, so a damaged copy of the data never passes in silence. Unlike DebugPrint these lines
// are for whoever made the data, not for the player: nothing is shown on screen.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

// Length of the well-formed UTF-8 character at text[at] that is no control character (C1
// controls, U+0080 to U+009F, steer a terminal as C0 ones do), or 0.
size_t PrintableCharacterLength(const std::string& text, size_t at) {
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    size_t length = 0;
    unsigned min = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < min || code > 0x10FFFF || surrogate || code < 0xA0) return 0;
    return length;
}

}  // namespace

std::string KitEscapeControls(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const size_t length = PrintableCharacterLength(text, at);
        if (length > 0) {
            out.append(text, at, length);
            at += length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
        out += escaped;
        ++at;
    }
    return out;
}

void DiagnosticPrint(const char* format, ...) {
    if (format == nullptr) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "game: %s\n", KitEscapeControls(text).c_str());
}
