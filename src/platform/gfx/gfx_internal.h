// What the window, picture, text and overlay parts of the kit share. Only kit sources include
// this; it is the one place beside them that sees SDL.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// The one display of the kit. Drawing in memory (headless, or a window without a real graphics
// processor) goes straight into `surface` through SDL's software renderer, and a window shows that
// surface at every present; a window with an accelerated renderer draws into the render-target
// texture `back_buffer` and scales it into the window at every present.
struct KitDisplay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;      // drawing in memory
    SDL_Texture* back_buffer = nullptr;  // accelerated window only
    bool headless = false;
    bool fullscreen = false;
};
extern KitDisplay kit_display;

// Sends drawing to the back buffer (the surface headless, the texture in a window).
void BackBufferBind();
// Reads a rectangle of the back buffer as 0xAARRGGBB pixels, `rect.w` per row.
bool BackBufferRead(const SDL_Rect& rect, uint32_t* argb);

// ---------------------------------------------------------------- PNG files
// Pixels that are written whole before they are read (a decoded picture, a copy of one) are not
// cleared first: an allocator whose plain resize leaves the values as they come.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>& /*other*/) {}
    template <class U>
    void construct(U* place) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};
// 0xAARRGGBB pixels, row after row.
using PixelBuffer = std::vector<uint32_t, UnclearedAllocator<uint32_t>>;

// A decoded picture.
struct DecodedImage {
    bool header_only = false;  // set before decoding: the size alone, with the header's checks
    int width = 0;
    int height = 0;
    PixelBuffer argb;
    std::vector<unsigned char*> row_pointers;  // into argb, while decoding
};
// Any colour type and bit depth; false (and never a crash) on a missing or damaged file.
bool PngDecodeFile(const char* path, DecodedImage* image);
bool PngWriteFile(const char* path, const uint32_t* argb, int width, int height);

// ---------------------------------------------------------------- pictures decoded ahead
// With KitOptions::prefetch_pictures, MediaInit sets a worker decoding every picture of the game's
// catalogue (GfxSetPictureCatalogue) and MediaEnd stops it.
void PicturePrefetchStart();
void PicturePrefetchStop();
// A picture's pixels, shared by the worker's store of decoded files and the textures made from
// them, so that a load copies nothing; whoever writes into shared pixels takes a copy first.
using SharedPixels = std::shared_ptr<PixelBuffer>;
// A decoding's pixels, shared by every load of them; their bytes count against the decoded
// pictures' budget for as long as any of them lives.
SharedPixels PngTakePixels(DecodedImage& image);
struct LoadedPixels {
    int width = 0;
    int height = 0;
    SharedPixels pixels;
};
// Decodes the file at `path` (as resolved for loading), or takes the worker's decoding of it:
// the same result either way.
bool PictureDecode(const std::string& path, LoadedPixels* loaded);

// ---------------------------------------------------------------- pictures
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

// ---------------------------------------------------------------- pictures with words
// A picture with words has its translation at the same path under dat/lang/<code>/ (for
// "dat/img/title/start.png" in English, "dat/lang/en/img/title/start.png"); a load takes it when
// that language is chosen and the file is there, the game's own picture otherwise.
const char* LanguagePictureFolder();  // the chosen language's code, "" for the game's own
std::string PicturePathFor(const char* path);
// After a change of language: every loaded picture whose file is now another takes that file's
// pixels (a file of another size is refused and reported; the picture stays as it was).
void PicturesFollowLanguage();

// ---------------------------------------------------------------- draw state
// Set by GfxSetBlend, GfxSetBright and GfxSetFilter; holds for every following draw.
struct DrawState {
    int blend_mode = 0;  // 0 none, 1 alpha, 2 additive
    int blend_param = 255;
    int bright_r = 255;
    int bright_g = 255;
    int bright_b = 255;
    int filter = 0;  // 0 nearest, 1 bilinear
};
extern DrawState draw_state;
void DrawStateReset();
// Blend, brightness and filter of the draw state on a picture's texture.
void DrawStateApply(SDL_Texture* texture, int transparent);

// ---------------------------------------------------------------- rotated and scaled pictures
// One rotated, scaled or mirrored draw into an in-memory back buffer.
struct TransformedDraw {
    float centre_x;
    float centre_y;
    double width;  // on screen
    double height;
    double angle;  // radians, clockwise on screen
    bool mirror;
    bool bilinear;
    SDL_BlendMode blend;  // none, blend or add
    bool tinted;          // red, green or blue below 255
    uint32_t red, green, blue, alpha;
};
// `pixels` are the whole texture (0xAARRGGBB, `pitch` per row); `source` the part drawn.
void DrawTransformed(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
                     const TransformedDraw& draw);
// The same draw one pixel at a time, as builds without SSE2 make it: the wide path must match it.
void DrawTransformedOnePixelAtATime(SDL_Surface* target, const uint32_t* pixels, int pitch, const SDL_Rect& source,
                                    const TransformedDraw& draw);

// ---------------------------------------------------------------- text and the diagnostic overlay
// Font slot 0 is the kit's own (the diagnostic overlay); the game's handles start at 1, so the
// overlay never changes which handles the game is given.
constexpr int kOverlayFont = 0;
bool OverlayFontOpen(int size);
// Draws text already formatted, through the string cache.
void FontDrawString(int font, int x, int y, unsigned colour, const char* text);
void FontsReleaseAll();
// Once per present, just before it: draws the recent DebugPrint lines over the frame and ages them.
void DebugOverlayFrame();
void DebugOverlayReset();

// ---------------------------------------------------------------- frame pacing
// Starts the 60-per-second schedule; `vsync` tells whether the presents already wait for a
// 60 Hz display.
void PacerStart(bool vsync);
// Called right after each present (or, drawing in memory, right before it); waits out the rest of
// the frame unless vsync does it, and never makes up for a frame that ended late with a run of
// short frames.
// Returns false when vsync turns out not to be holding the frame rate (the caller switches it
// off; the limiter takes over).
bool PacerFrameDone();

// ---------------------------------------------------------------- frame-time record
// Opened by MediaInit when GAME_FRAME_TIMES names a file, closed with its summary by MediaEnd.
void FrameRecordStart();
void FrameRecordEnd();
// Around each present: the moment the frame was shown, and the moment the next one starts (after
// the wait for the pace).
void FrameRecordPresented();
void FrameRecordFrameStarts();
// A wait for the pace inside a frame (before its present), which is not the frame's work.
void FrameRecordWaited(uint64_t ticks);
