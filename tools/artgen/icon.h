// The game's desktop icon: the heroine's portrait from the status display, painted afresh at each
// of the sizes desktops look for.
#pragma once

#include <string>

// Writes ROOT/icons/hicolor/NxN/apps/raxbane.png for every size; false on the first failure.
bool WriteIcons(const std::string& root);
