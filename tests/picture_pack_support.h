// Whether the picture pack is there to be checked: always after a build that paints it, and also
// when a build without it (the sanitizer build) runs against another build's data folder.
#pragma once

#include <unistd.h>

#include <string>

inline bool PicturePackPresent() {
    return GAME_ASSETS_BUILT || access((std::string(GAME_BUILD_DIR) + "/dat/img").c_str(), F_OK) == 0;
}
