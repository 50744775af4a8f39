// Where a font's face comes from: fontconfig on the desktop (font_faces_desktop.cpp), the face
// that comes with the data in a browser page, which has no system fonts (font_faces_browser.cpp).
// Only the text's sources include this.
#pragma once

#include <string>

// The file (and face index) for the face's name; false when there is none.
bool MatchFace(const char* face, std::string* file, int* index);
// Lets go of what the matching holds; the next MatchFace takes it up again.
void StopFaceMatching();
