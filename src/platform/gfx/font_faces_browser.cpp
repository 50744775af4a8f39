// A browser page has no system fonts: every face is the Japanese gothic that comes with the data.
#include "platform/gfx/font_faces.h"
#include "platform/kit_harness.h"

namespace {
constexpr const char* kBundledFace = "fonts/gothic.otf";
}

void StopFaceMatching() {}

bool MatchFace(const char*, std::string* file, int* index) {
    *file = KitDataPath(kBundledFace);
    *index = 0;
    return true;
}
