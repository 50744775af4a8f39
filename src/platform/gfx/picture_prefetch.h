// Pictures decoded ahead, on a worker, before the game asks for them. Only kit sources include this.
#pragma once

#include <string>

#include "platform/gfx/png_io.h"

// With KitOptions::prefetch_pictures, MediaInit sets a worker decoding every picture of the game's
// catalogue (GfxSetPictureCatalogue) and MediaEnd stops it.
void PicturePrefetchStart();
void PicturePrefetchStop();
// Whether a worker can run at all: on the desktop (picture_prefetch_desktop.cpp), not in a browser
// page, which has no threads, so every picture is decoded when it is loaded
// (picture_prefetch_browser.cpp).
bool PrefetchWorkerPossible();
struct LoadedPixels {
    int width = 0;
    int height = 0;
    SharedPixels pixels;
};
// Decodes the file at `path` (as resolved for loading), or takes the worker's decoding of it:
// the same result either way.
bool PictureDecode(const std::string& path, LoadedPixels* loaded);
