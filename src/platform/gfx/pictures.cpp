// The picture table: loading PNG files (whole or cut into frames that share one texture),
// off-screen pictures, screen capture and release. Handles start at 1, so a zeroed record never
// names a picture; -1 and every unknown handle name nothing.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/gfx/display.h"
#include "platform/gfx/picture_prefetch.h"
#include "platform/gfx/picture_table.h"
#include "platform/gfx/png_io.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {

constexpr int kFirstHandle = 1;
constexpr int kMaxScreenSide = 4096;
// Fixed tables: far beyond what the game loads, and they stay reachable until the process ends
// (a sanitizer sees nothing leaked when a test never calls MediaEnd).
constexpr int kMaxTextures = 4096;
constexpr int kMaxPictures = 16384;

struct Texture {
    bool used = false;
    SDL_Texture* texture = nullptr;  // none with --no-draw (only the size is known) or not yet made
    bool texture_due = false;        // made from `pixels` when first drawn
    int width = 0;
    int height = 0;
    int users = 0;  // pictures showing a part of it
    // Drawing in memory, the rotated and scaled draws sample these (0xAARRGGBB) themselves; in an
    // accelerated window they are kept only until the texture is made.
    SharedPixels pixels;
    std::string path;      // the game path it was loaded from ("" for an off-screen picture)
    std::string resolved;  // the file it came from: the path, or its translation (PicturePathFor)
};

struct Picture {
    bool live = false;
    int texture = -1;
    SDL_Rect source{};
};

Texture textures[kMaxTextures];
Picture pictures[kMaxPictures];
int texture_count = 0;  // slots ever used
int picture_count = 0;
// The region a capture copies, read back from the back buffer.
uint32_t capture_pixels[kScreenWidth * kScreenHeight];

SDL_Texture* MakeTexture(const PixelBuffer& argb, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(kit_display.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) return nullptr;
    if (SDL_UpdateTexture(texture, nullptr, argb.data(), width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Whether the renderer can hold a texture of this size at all (a graphics card has a limit).
bool RendererTakes(int width, int height) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(kit_display.renderer, &info) != 0) return true;
    return (info.max_texture_width == 0 || width <= info.max_texture_width) &&
           (info.max_texture_height == 0 || height <= info.max_texture_height);
}

// Takes the pixels. The renderer's texture is made when the picture is first drawn: loading a
// stage's or the start's pictures costs no texture (its memory, clearing and copy) for pictures
// not yet on screen. With --no-draw there are no pixels and no texture, only the slot and the size.
int AddTexture(SharedPixels argb, int width, int height, const char* path = "",
               const std::string& resolved = "") {
    if (kit_display.renderer == nullptr) return -1;
    if (KitDrawEnabled() && !RendererTakes(width, height)) return -1;
    int slot = 0;
    while (slot < texture_count && textures[slot].used) ++slot;
    if (slot == kMaxTextures) return -1;
    texture_count = std::max(texture_count, slot + 1);
    textures[slot] = Texture{true, nullptr, KitDrawEnabled(), width, height, 0, {}, path, resolved};
    if (KitDrawEnabled()) textures[slot].pixels = std::move(argb);
    return slot;
}

// Makes a texture that is due; in an accelerated window its pixels then go. False if it cannot
// be made (it is not tried again: the picture draws nothing).
bool TextureReady(Texture& texture) {
    if (!texture.texture_due) return texture.texture != nullptr;
    texture.texture_due = false;
    texture.texture = MakeTexture(*texture.pixels, texture.width, texture.height);
    if (kit_display.surface == nullptr) texture.pixels.reset();
    return texture.texture != nullptr;
}

// The lowest free handle, so the same loads always give the same handles.
int AddPicture(int texture, const SDL_Rect& source) {
    int slot = 0;
    while (slot < picture_count && pictures[slot].live) ++slot;
    if (slot == kMaxPictures) return -1;
    picture_count = std::max(picture_count, slot + 1);
    pictures[slot] = Picture{true, texture, source};
    ++textures[texture].users;
    return slot + kFirstHandle;
}

Picture* Find(int handle) {
    const int index = handle - kFirstHandle;
    if (index < 0 || index >= picture_count || !pictures[index].live) return nullptr;
    return &pictures[index];
}

// A picture must fit its frames; frame sizes and counts must make sense.
// Only the size with --no-draw; the decoded pixels otherwise.
std::vector<std::string> paths_asked;

// The game paths loads asked for, each once (the picture catalogue is checked against them).
void NoteAsked(const char* path) {
    if (std::find(paths_asked.begin(), paths_asked.end(), path) == paths_asked.end())
        paths_asked.push_back(path);
}

bool ReadFile(const std::string& file, LoadedPixels* image) {
    if (KitDrawEnabled()) return PictureDecode(KitDataPath(file.c_str()), image);
    DecodedImage header;
    header.header_only = true;
    if (!PngDecodeFile(KitDataPath(file.c_str()).c_str(), &header)) return false;
    *image = LoadedPixels{header.width, header.height, nullptr};
    return true;
}

bool FramesFit(const LoadedPixels& image, int total, int columns, int rows, int frame_w, int frame_h) {
    if (total <= 0 || columns <= 0 || rows <= 0 || frame_w <= 0 || frame_h <= 0) return false;
    if (total > columns * rows) return false;
    return static_cast<long long>(columns) * frame_w <= image.width &&
           static_cast<long long>(rows) * frame_h <= image.height;
}

}  // namespace

const std::vector<std::string>& KitPicturePathsAsked() {
    return paths_asked;
}

bool PictureFind(int handle, PictureView* view) {
    const Picture* picture = Find(handle);
    if (picture == nullptr) return false;
    Texture& texture = textures[picture->texture];
    if (!TextureReady(texture)) return false;
    *view = PictureView{texture.texture, picture->source, texture.width, texture.height,
                        texture.pixels == nullptr ? nullptr : texture.pixels->data()};
    return true;
}

void PicturesReleaseAll() {
    for (int i = 0; i < texture_count; ++i) {
        if (textures[i].texture != nullptr) SDL_DestroyTexture(textures[i].texture);
        textures[i] = Texture{};
    }
    for (int i = 0; i < picture_count; ++i) pictures[i] = Picture{};
    texture_count = 0;
    picture_count = 0;
}

int GfxLoad(const char* path, int /*flag*/) {
    if (path == nullptr) return -1;
    LoadedPixels image;
    NoteAsked(path);
    const std::string file = PicturePathFor(path);
    if (!ReadFile(file, &image)) return -1;
    const int texture = AddTexture(std::move(image.pixels), image.width, image.height, path, file);
    if (texture < 0) return -1;
    return AddPicture(texture, SDL_Rect{0, 0, image.width, image.height});
}

int GfxLoadFrames(const char* path, int total, int columns, int rows, int frame_w, int frame_h, int* handles,
                  int /*flag*/) {
    if (handles == nullptr || total <= 0) return -1;
    std::fill(handles, handles + total, -1);
    if (path == nullptr) return -1;
    LoadedPixels image;
    NoteAsked(path);
    const std::string file = PicturePathFor(path);
    if (!ReadFile(file, &image)) return -1;
    if (!FramesFit(image, total, columns, rows, frame_w, frame_h)) {
        DiagnosticPrint(
            "%s: picture refused: its %d x %d pixels do not hold %d frames of %d x %d in %d columns and %d "
            "rows",
            file.c_str(), image.width, image.height, total, frame_w, frame_h, columns, rows);
        return -1;
    }
    const int texture = AddTexture(std::move(image.pixels), image.width, image.height, path, file);
    if (texture < 0) return -1;
    for (int i = 0; i < total; ++i) {
        const SDL_Rect source{(i % columns) * frame_w, (i / columns) * frame_h, frame_w, frame_h};
        handles[i] = AddPicture(texture, source);
    }
    return 0;
}

std::string PicturePathFor(const char* path) {
    const char* code = LanguagePictureFolder();
    if (code[0] == '\0' || std::strncmp(path, "dat/", 4) != 0) return path;
    std::string translated = std::string("dat/lang/") + code + "/" + (path + 4);
    std::error_code error;
    return std::filesystem::is_regular_file(KitDataPath(translated.c_str()), error) ? translated : path;
}

void PicturesFollowLanguage() {
    for (int i = 0; i < texture_count; ++i) {
        Texture& texture = textures[i];
        if (!texture.used || texture.path.empty()) continue;
        const std::string file = PicturePathFor(texture.path.c_str());
        if (file == texture.resolved) continue;
        LoadedPixels image;
        if (!ReadFile(file, &image)) continue;  // the picture stays as it was
        if (image.width != texture.width || image.height != texture.height) {
            DiagnosticPrint("%s: picture refused: %d x %d pixels, where %s has %d x %d", file.c_str(),
                            image.width, image.height, texture.resolved.c_str(), texture.width,
                            texture.height);
            continue;
        }
        if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
        texture.texture = nullptr;
        texture.texture_due = KitDrawEnabled();
        texture.pixels = std::move(image.pixels);
        texture.resolved = file;
    }
}

int GfxGetSize(int handle, int* width, int* height) {
    const Picture* picture = Find(handle);
    if (width != nullptr) *width = picture != nullptr ? picture->source.w : 0;
    if (height != nullptr) *height = picture != nullptr ? picture->source.h : 0;
    return picture != nullptr ? 0 : -1;
}

int GfxMakeScreen(int width, int height, int alpha) {
    if (width <= 0 || height <= 0 || width > kMaxScreenSide || height > kMaxScreenSide) return -1;
    // Starts black: opaque without an alpha channel, clear with one.
    SharedPixels black;
    if (KitDrawEnabled()) {
        black =
            std::make_shared<PixelBuffer>(static_cast<size_t>(width) * height, alpha != 0 ? 0u : 0xFF000000u);
    }
    const int texture = AddTexture(std::move(black), width, height);
    if (texture < 0) return -1;
    return AddPicture(texture, SDL_Rect{0, 0, width, height});
}

// Copies the region into the picture's top-left corner, as much of it as fits. What is captured
// is what a player saw, so it is stored opaque.
void GfxCapture(int x1, int y1, int x2, int y2, int handle, int /*flag*/) {
    if (!KitDrawEnabled()) return;
    const Picture* picture = Find(handle);
    if (picture == nullptr) return;
    const int left = std::clamp(std::min(x1, x2), 0, kScreenWidth);
    const int top = std::clamp(std::min(y1, y2), 0, kScreenHeight);
    const int width = std::min({std::clamp(std::max(x1, x2), 0, kScreenWidth) - left, picture->source.w});
    const int height = std::min({std::clamp(std::max(y1, y2), 0, kScreenHeight) - top, picture->source.h});
    if (width <= 0 || height <= 0) return;
    if (!BackBufferRead(SDL_Rect{left, top, width, height}, capture_pixels)) return;
    for (int i = 0; i < width * height; ++i) capture_pixels[i] |= 0xFF000000u;
    const SDL_Rect into{picture->source.x, picture->source.y, width, height};
    Texture& texture = textures[picture->texture];
    // A texture not made yet takes the capture in its pixels, from which it is made.
    if (texture.texture != nullptr) SDL_UpdateTexture(texture.texture, &into, capture_pixels, width * 4);
    if (texture.pixels == nullptr) return;
    if (texture.pixels.use_count() > 1) texture.pixels = std::make_shared<PixelBuffer>(*texture.pixels);
    for (int row = 0; row < height; ++row) {
        std::copy_n(capture_pixels + row * width, width,
                    texture.pixels->begin() + (into.y + row) * texture.width + into.x);
    }
}

void GfxDelete(int handle) {
    Picture* picture = Find(handle);
    if (picture == nullptr) return;
    Texture& texture = textures[picture->texture];
    *picture = Picture{};
    if (--texture.users == 0) {
        if (texture.texture != nullptr) SDL_DestroyTexture(texture.texture);
        texture = Texture{};
    }
}
