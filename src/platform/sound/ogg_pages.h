// A look over an Ogg file's pages before the decoder sees it.
#pragma once

#include <cstddef>
#include <cstdint>

// Nullptr when `data` is one plain logical stream: pages one right after another from the first
// byte, the first opening the stream, every page of its serial number in sequence, nothing after
// the page that ends it (an unfinished last page is let through: the decoder never sees it as a
// page). Otherwise why not. Chained or interleaved streams and bytes between pages are refused: the
// decoder's library has been seen to overrun its own buffers on crafted mixes of them.
const char* OggPagesRefusal(const uint8_t* data, size_t size);
// The same over a file of `size` bytes read through `read` (up to `count` bytes at `offset`, the
// count read), so that a long track need not be in memory to be looked over: only the headers
// of its pages are read.
using OggPageRead = size_t (*)(void* source, size_t offset, uint8_t* buffer, size_t count);
const char* OggPagesRefusal(OggPageRead read, void* source, size_t size);
