// Placeholder until the renderer lands: no picture loads, drawing does nothing.
#include "platform/kit.h"

// Loads fail with -1, the handle PictureFind treats as no live picture, so only the colour packing
// computes a real result.
int GfxLoad(const char*, int) { return -1; }
// Every one of the total entries is set to -1, so the caller's array never keeps stale handles.
int GfxLoadFrames(const char*, int total, int, int, int, int, int* handles, int) {
    for (int i = 0; i < total; ++i) handles[i] = -1;
    return -1;
}
void GfxDraw(int, int, int, int) {}
void GfxDrawRotated(float, float, double, double, int, int, int) {}
void GfxDrawRotatedInt(int, int, double, double, int, int, int) {}
void GfxDrawQuad(float, float, float, float, float, float, float, float, int, int) {}
void GfxDrawPart(int, int, int, int, int, int, int, int, int) {}
void GfxDrawBox(int, int, int, int, unsigned, int) {}
void GfxSetBlend(int, int) {}
void GfxSetBright(int, int, int) {}
void GfxSetFilter(int) {}
// Both sizes are zeroed even though the call fails; w and h must be non-null.
int GfxGetSize(int, int* w, int* h) {
    *w = 0;
    *h = 0;
    return -1;
}
int GfxMakeScreen(int, int, int) { return -1; }
void GfxCapture(int, int, int, int, int, int) {}
void GfxDelete(int) {}
// Packs 0xRRGGBB, keeping each channel's low eight bits, so values wrap instead of clamping: 256
// becomes 0, -1 becomes 255.
unsigned GfxColour(int r, int g, int b) {
    return (static_cast<unsigned>(r & 255) << 16) | (static_cast<unsigned>(g & 255) << 8) |
           static_cast<unsigned>(b & 255);
}
int FontCreate(const char*, int, int, int, int, int, int, int, int) { return -1; }
void FontDrawText(int, int, unsigned, int, const char*, ...) {}
int FontTextWidth(int, const char*, ...) { return 0; }
