/*
 * Walks an Ogg file from page header to page header and returns the reason to refuse it, or null
 * if it is one unbroken stream. Bytes come through a read callback, which the in-memory overload
 * supplies with ReadMemory. A file cut off inside its last page is accepted.
 */
#include "platform/sound/ogg_pages.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kPageHeaderSize = 27;
constexpr uint8_t kContinued = 0x01;
constexpr uint8_t kFirstPage = 0x02;
constexpr uint8_t kLastPage = 0x04;

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

const char* OggPagesRefusal(OggPageRead read, void* source, size_t size) {
    size_t at = 0;
    uint32_t serial = 0;
    uint32_t sequence = 0;
    bool ended = false;
    // Room for the longest segment table, as its length is a single byte.
    uint8_t header[kPageHeaderSize + 255];
    // `at` never passes `size`, so the subtraction cannot wrap.
    for (int page = 0; size - at >= kPageHeaderSize; ++page) {
        const size_t wanted = std::min(sizeof header, size - at);
        if (read(source, at, header, wanted) != wanted) return "cannot be read";
        if (std::memcmp(header, "OggS", 4) != 0) return "bytes between its pages";
        if (ended) return "more after the page that ends its stream";
        if (header[4] != 0) return "an Ogg page of an unknown version";
        const uint8_t flags = header[5];
        if ((flags & ~(kContinued | kFirstPage | kLastPage)) != 0) return "an Ogg page with unknown flags";
        // Catches both a later page marked as first and a first page without the mark.
        if (((flags & kFirstPage) != 0) != (page == 0)) return "more than one stream";
        const uint32_t page_serial = Read32(header + 14);
        const uint32_t page_sequence = Read32(header + 18);
        if (page == 0) {
            serial = page_serial;
        } else if (page_serial != serial) {
            return "more than one stream";
        } else if (page_sequence != sequence + 1) {
            return "Ogg pages out of sequence";
        }
        sequence = page_sequence;
        const size_t segments = header[26];
        if (size - at < kPageHeaderSize + segments) break;  // an unfinished last page
        size_t body = 0;
        // Segments of 255 and 10 bytes make a body of 265 and a page of 27 + 2 + 265 = 294.
        for (size_t k = 0; k < segments; ++k) body += header[kPageHeaderSize + k];
        const size_t page_size = kPageHeaderSize + segments + body;
        if (size - at < page_size) break;
        at += page_size;
        ended = (flags & kLastPage) != 0;
    }
    return nullptr;
}

namespace {

// Does no bounds check: the caller never asks for more than `size - at` bytes.
size_t ReadMemory(void* source, size_t offset, uint8_t* buffer, size_t count) {
    std::memcpy(buffer, static_cast<const uint8_t*>(source) + offset, count);
    return count;
}

}  // namespace

const char* OggPagesRefusal(const uint8_t* data, size_t size) {
    return OggPagesRefusal(ReadMemory, const_cast<uint8_t*>(data), size);
}
