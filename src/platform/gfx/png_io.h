// PNG files read into pixels and written from them. Only kit sources include this.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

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

// A picture's pixels, shared by the worker's store of decoded files and the textures made from
// them, so that a load copies nothing; whoever writes into shared pixels takes a copy first.
using SharedPixels = std::shared_ptr<PixelBuffer>;
// A decoding's pixels, shared by every load of them; their bytes count against the decoded
// pictures' budget for as long as any of them lives.
SharedPixels PngTakePixels(DecodedImage& image);
