// Any input script: read whole or refused with one line; the lines read never go back in frames,
// and the refusal, escaped as the game prints it, holds no control byte for the terminal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "harness/input_script.h"
#include "platform/kit_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteGameFile("input.txt", data, size);
    InputScript script;
    std::string error;
    if (!LoadInputScript(KitDataPath("input.txt"), script, error)) {
        for (const unsigned char c : KitEscapeControls(error)) {
            if (c < 0x20 || c == 0x7F) __builtin_trap();
        }
        return 0;
    }
    for (size_t i = 1; i < script.lines.size(); ++i) {
        if (script.lines[i].frame < script.lines[i - 1].frame) __builtin_trap();
    }
    return 0;
}
