// Any spawn file: the reader stays inside the 1000 entries of the table.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "stage/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("dat/csv/honban/stage0-0.csv", data, size);
    stage_no = 0;
    section_no = 0;
    ClearSpawnTable();
    ReadSpawnFile();
    return 0;
}
