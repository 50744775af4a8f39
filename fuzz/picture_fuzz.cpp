// Any picture file, loaded as the game loads pictures (whole and cut into frames) and drawn:
// a damaged one gives -1, a loaded one draws inside the screen, and no header makes the loader
// allocate more than the file can hold.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartDrawingKit();
    WriteGameFile("dat/img/fuzz.png", data, size);
    const int handle = GfxLoad("dat/img/fuzz.png", 0);
    if (handle == 0 || handle < -1) __builtin_trap();
    if (handle > 0) {
        GfxDraw(10, 10, handle, 1);
        GfxDrawRotated(400.0f, 300.0f, 1.5, 0.7, handle, 1, 1);
        GfxDrawQuad(0, 0, 90, 10, 80, 70, 5, 60, handle, 1);
        GfxDrawPart(100, 100, 3, 3, 40, 40, handle, 1, 1);
        GfxDelete(handle);
    }
    // Four 8 x 8 frames, two by two, as the sprite sheets are cut.
    int frames[4];
    if (GfxLoadFrames("dat/img/fuzz.png", 4, 2, 2, 8, 8, frames, 0) == 0) {
        for (const int frame : frames) {
            GfxDrawRotated(50.0f, 50.0f, 1.0, 0.0, frame, 1, 0);
            GfxDelete(frame);
        }
    }
    return 0;
}
