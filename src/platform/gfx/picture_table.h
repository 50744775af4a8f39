// The kit's table of loaded pictures, and the pictures with words that follow the chosen
// language. Only kit sources include this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

struct PictureView {
    SDL_Texture* texture;
    SDL_Rect source;  // the part of the texture this handle shows
    int texture_width;
    int texture_height;
    const uint32_t* pixels;  // the texture's 0xAARRGGBB pixels when drawing in memory, else null
};
// False for -1 and every handle that is not a live picture.
bool PictureFind(int handle, PictureView* view);
void PicturesReleaseAll();

// A picture with words has its translation at the same path under dat/lang/<code>/ (for
// "dat/img/title/start.png" in English, "dat/lang/en/img/title/start.png"); a load takes it when
// that language is chosen and the file is there, the game's own picture otherwise.
const char* LanguagePictureFolder();  // the chosen language's code, "" for the game's own
std::string PicturePathFor(const char* path);
// After a change of language: every loaded picture whose file is now another takes that file's
// pixels (a file of another size is refused and reported; the picture stays as it was).
void PicturesFollowLanguage();
