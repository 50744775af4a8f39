// Any block file: the reader fills at most 18 x 128 cells and never the columns beyond.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "stage/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("dat/blockmat/stage1.txt", data, size);
    block_grid.cells[0][128] = 0;
    ReadBlockFile("dat/blockmat/stage1.txt");
    if (block_grid.cells[0][128] != 0) __builtin_trap();
    return 0;
}
