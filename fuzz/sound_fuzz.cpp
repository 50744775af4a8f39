// Any sound file: SndLoad recognises it or gives -1; a loaded one plays (looping from a point
// past its end too) without reading outside what was decoded.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/kit.h"
#include "platform/kit_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("dat/se/tarsel/fuzz", data, size);
    const int handle = SndLoad("dat/se/tarsel/fuzz", 3, -1);
    if (handle == 0 || handle < -1) __builtin_trap();
    if (handle > 0) {
        static int16_t mixed[4096 * 2];
        SndSetLoopStart(size % 3 == 0 ? 0 : 50, handle);
        SndPlay(handle, 3, 1);
        KitMixAudio(mixed, 4096);
        SndPlay(handle, 1, 1);
        KitMixAudio(mixed, 4096);
        SndDelete(handle);
    }
    return 0;
}
