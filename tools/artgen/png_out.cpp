/*
 * Converts a cairo image surface to PNG one row at a time through libpng. Each 32-bit pixel is
 * split into channels, turned back from premultiplied to straight colour unless the picture is
 * additive, and stored as four bytes in R, G, B, A order. The pixels are read as ARGB32 without
 * checking the format, so the surface must have been created that way, as RenderSheet does.
 */
#include "png_out.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <vector>

bool WritePng(cairo_surface_t* surface, const char* path, bool additive) {
    // Cairo may still hold pending drawing; it must be flushed before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Rows are stepped by the stride in bytes, since cairo may pad them beyond w * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Binary mode matters: text mode on Windows would expand newline bytes and corrupt the PNG.
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // The level is pinned so that the output does not depend on the default of the compression
    // library.
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One buffer serves all rows, because libpng is done with it when png_write_row returns.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // ARGB32 stores each pixel as a native-endian word, so shifting gives the right
            // channels on either byte order.
            const uint32_t p = src[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Undoes the premultiplication with rounding: alpha 128 and red 64 give (64 * 255 +
            // 64) / 128 = 128, whereas an additive picture keeps the 64. Alpha 0 is left out to
            // avoid dividing by zero, and alpha 255 would not change.
            if (!additive && a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
                // A channel larger than its alpha would come out above 255 and wrap in the byte
                // cast: red 130 at alpha 128 gives 259, which would be stored as 3.
                if (r > 255) r = 255;
                if (g > 255) g = 255;
                if (b > 255) b = 255;
            }
            unsigned char* out = &row[static_cast<size_t>(x) * 4];
            out[0] = static_cast<unsigned char>(r);
            out[1] = static_cast<unsigned char>(g);
            out[2] = static_cast<unsigned char>(b);
            out[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may show up only here; its result
    // decides success.
    return std::fclose(f) == 0;
}
