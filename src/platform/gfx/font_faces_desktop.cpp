// The desktop's faces: a face is asked for by name through fontconfig, with a Japanese
// proportional gothic face standing in where it is missing.
#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "platform/gfx/font_faces.h"

namespace {
// Stand-ins for a face the system does not have, best first; "ja" ranks Japanese faces next.
constexpr const char* kFallbackFaces[] = {"IPAPGothic", "IPAGothic", "VL PGothic", "Noto Sans CJK JP"};
bool fontconfig_started = false;
}  // namespace

// Fontconfig keeps its configuration until told otherwise; the next FontCreate loads it again.
void StopFaceMatching() {
    if (fontconfig_started) FcFini();
    fontconfig_started = false;
}

// The file (and face index) fontconfig picks for the name, Japanese stand-ins behind it.
bool MatchFace(const char* face, std::string* file, int* index) {
    if (!fontconfig_started) {
        if (!FcInit()) return false;
        fontconfig_started = true;
        // A run that never reaches MediaEnd still hands fontconfig's tables back at exit.
        static const bool stop_at_exit = std::atexit(StopFaceMatching) == 0;
        (void)stop_at_exit;
    }
    FcPattern* pattern = FcPatternCreate();
    if (face != nullptr && face[0] != '\0') {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face));
    }
    for (const char* fallback : kFallbackFaces) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback));
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* path = nullptr;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr;
    if (found) *file = reinterpret_cast<const char*>(path);
    if (FcPatternGetInteger(match, FC_INDEX, 0, index) != FcResultMatch) *index = 0;
    FcPatternDestroy(match);
    return found;
}
