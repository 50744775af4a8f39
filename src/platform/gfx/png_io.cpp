// PNG reading (every colour type and bit depth, to 8-bit RGBA) and writing (screenshots), with
// libpng. A damaged file makes libpng jump back to the setjmp in the routine that created its
// structures; everything that must survive the jump lives in the caller's DecodedImage, so no
// destructor is skipped.
//
// Nothing is allocated for a picture before its header has been checked against two limits: the
// declared size (kMaxPixels) and the data actually present (deflate cannot expand its input more
// than about 1032 times, so a short file declaring a huge picture is damaged). libpng is given a
// limit on the memory of any one chunk. A refused file gets one diagnostic line naming it.
#include "platform/gfx/png_io.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <string>

#include "platform/file_save.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

namespace {

// Larger pictures than these are taken for damaged headers, not for art: the largest picture of
// the game is a few hundred thousand pixels (an 800 x 600 background, a sprite sheet).
constexpr png_uint_32 kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 4096ull * 4096;  // 64 MiB decoded
// No chunk of a picture needs more (text and colour profiles are a few kilobytes; the pixel data
// is read in pieces, whatever its size); nor more ancillary chunks than this.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 1000;
// A picture file larger than this is no picture of ours (the largest picture holds 64 MiB of
// pixels, and deflate makes them smaller).
constexpr size_t kMaxFileBytes = 256u << 20;
// All decoded pictures together: the game's own take 44 MiB; a picture beyond what is left
// is refused, the game playing on without it.
constexpr unsigned long long kDecodedBudgetBytes = 512ull << 20;
std::atomic<unsigned long long> decoded_bytes{0};  // the worker and the game thread decode
// deflate's largest expansion is 1032:1; with room for zlib's and the file's own overhead.
constexpr unsigned long long kMaxInflation = 1100;

// Where libpng's last error is kept for the diagnostic line.
struct ReadContext {
    char error[128] = "";
    long long file_bytes = 0;
    mutable unsigned long long counted_bytes = 0;  // taken from the budget, given back on a failure
};

[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    if (auto* context = static_cast<ReadContext*>(png_get_error_ptr(png)); context != nullptr)
        std::snprintf(context->error, sizeof context->error, "%s", message);
    png_longjmp(png, 1);
}
void PngWarning(png_structp, png_const_charp) {}

// The header's size against both limits, before anything is allocated for the pixels.
void CheckDeclaredSize(png_structp png, png_infop info, const ReadContext& context) {
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    char why[96];
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<unsigned long long>(width) * height > kMaxPixels) {
        std::snprintf(why, sizeof why, "declares %u x %u pixels, more than %llu", width, height, kMaxPixels);
        png_error(png, why);
    }
    const unsigned long long bits =
        static_cast<unsigned long long>(png_get_bit_depth(png, info)) * png_get_channels(png, info);
    const unsigned long long packed = (static_cast<unsigned long long>(width) * bits + 7) / 8 * height;
    if (packed > static_cast<unsigned long long>(context.file_bytes) * kMaxInflation) {
        std::snprintf(why, sizeof why, "declares %u x %u pixels, more than its %lld bytes can hold", width,
                      height, context.file_bytes);
        png_error(png, why);
    }
}

// Runs after the setjmp; may jump back out at any call into libpng.
void ReadHeader(png_structp png, png_infop info, const ReadContext& context) {
    png_read_info(png, info);
    CheckDeclaredSize(png, info, context);
}

void ReadBody(png_structp png, png_infop info, const ReadContext& context, DecodedImage* image) {
    ReadHeader(png, info, context);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);

    // Palette, grey, 16-bit and tRNS all become 8-bit B, G, R, A: in the memory of a little-endian
    // machine, the 0xAARRGGBB pixels themselves, decoded straight into place.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are decoded as B, G, R, A bytes");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * 4) png_error(png, "layout");
    const unsigned long long bytes = static_cast<unsigned long long>(width) * height * 4;
    if (decoded_bytes.fetch_add(bytes) + bytes > kDecodedBudgetBytes) {
        decoded_bytes.fetch_sub(bytes);
        char why[128];
        std::snprintf(why, sizeof why,
                      "its %u x %u pixels would take the decoded pictures past their budget of %llu MiB",
                      width, height, kDecodedBudgetBytes >> 20);
        png_error(png, why);
    }
    context.counted_bytes = bytes;

    image->width = static_cast<int>(width);
    image->height = static_cast<int>(height);
    image->argb.resize(static_cast<size_t>(width) * height);
    image->row_pointers.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        image->row_pointers[y] =
            reinterpret_cast<unsigned char*>(&image->argb[static_cast<size_t>(y) * width]);
    png_read_image(png, image->row_pointers.data());
    png_read_end(png, nullptr);
}

// Only the header when `image` has header_only set.
bool ReadPng(std::FILE* file, ReadContext* context, DecodedImage* image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, context, PngError, PngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    // libpng reports a chunk beyond that limit as a "benign" error, a mere warning when reading,
    // and then allocates the chunk anyway: every such error ends the reading instead.
    png_set_benign_errors(png, 0);
    png_set_chunk_cache_max(png, kMaxAncillaryChunks);
    png_init_io(png, file);
    if (image->header_only) {
        ReadHeader(png, info, *context);
        image->width = static_cast<int>(png_get_image_width(png, info));
        image->height = static_cast<int>(png_get_image_height(png, info));
    } else {
        ReadBody(png, info, *context, image);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void WriteBody(png_structp png, png_infop info, std::FILE* file, const unsigned char* const* rows, int width,
               int height) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);  // screenshots are written often by tests; speed over size
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
}

bool WritePng(std::FILE* file, const unsigned char* const* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    WriteBody(png, info, file, rows, width, height);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngDecodeFile(const char* path, DecodedImage* image) {
    // Only a regular file, opened without blocking: a named pipe in a picture's place is refused.
    size_t size = 0;
    std::string why;
    FileReadFailure failure = FILE_READ_OK;
    const int fd = FileOpenRegular(path, kMaxFileBytes, &size, &failure, &why);
    std::FILE* file = fd >= 0 ? fdopen(fd, "rb") : nullptr;
    if (file == nullptr) {
        if (fd >= 0) close(fd);
        if (fd >= 0 || failure == FILE_READ_MISSING) why = "cannot be opened";
        DiagnosticPrint("%s: picture refused: %s", path, why.c_str());
        return false;
    }
    ReadContext context;
    context.file_bytes = static_cast<long long>(size);
    const bool ok = ReadPng(file, &context, image);
    std::fclose(file);
    image->row_pointers.clear();
    if (!ok) {
        decoded_bytes.fetch_sub(context.counted_bytes);
        DiagnosticPrint("%s: picture refused: %s", path,
                        context.error[0] != '\0' ? context.error : "damaged");
        image->argb.clear();
        return false;
    }
    return true;
}

SharedPixels PngTakePixels(DecodedImage& image) {
    // The budget counts the pixels alive: whoever lets the last of them go gives their bytes back
    // (a picture deleted, a language's picture changed for another's, the kit's end).
    const unsigned long long bytes = static_cast<unsigned long long>(image.argb.size()) * 4;
    return SharedPixels(new PixelBuffer(std::move(image.argb)), [bytes](PixelBuffer* pixels) {
        decoded_bytes.fetch_sub(bytes);
        delete pixels;
    });
}

bool PngWriteFile(const char* path, const uint32_t* argb, int width, int height) {
    if (path == nullptr || argb == nullptr || width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
    std::vector<const unsigned char*> rows(static_cast<size_t>(height));
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
        const uint32_t c = argb[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(c >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(c >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(c);
        rgba[i * 4 + 3] = static_cast<unsigned char>(c >> 24);
    }
    for (int y = 0; y < height; ++y) rows[y] = &rgba[static_cast<size_t>(y) * width * 4];
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    bool ok = WritePng(file, rows.data(), width, height);
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

bool KitWritePng(const char* path, const uint32_t* argb, int width, int height) {
    return PngWriteFile(path, argb, width, height);
}
