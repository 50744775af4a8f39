// Placeholder until device input lands: only scripted input is reported.
#include <cstring>

#include "platform/kit.h"
#include "platform/kit_harness.h"
#include "platform/kit_internal.h"

namespace {
// Gates the three values below: the readers test it first, so clearing it is enough and stale
// values go unreported.
bool scripted = false;
unsigned char scripted_keys[256];
int scripted_pad_bits = 0;
int scripted_pad_count = 0;
}  // namespace

void KitSetScriptedInput(const unsigned char keys[256], int pad_bits, int pad_count) {
    scripted = true;
    // Copied, so the caller may reuse its array afterwards.
    std::memcpy(scripted_keys, keys, 256);
    scripted_pad_bits = pad_bits;
    scripted_pad_count = pad_count;
}
void KitClearScriptedInput() {
    scripted = false;
}
void InputKeyboard(unsigned char keys[256]) {
    if (scripted) {
        std::memcpy(keys, scripted_keys, 256);
    } else {
        std::memset(keys, 0, 256);
    }
}
int InputPad(int pad) {
    // Only pad 1 carries the bits: with a count of 2, pad 2 still reads 0; with a count of 0, so
    // does pad 1.
    return scripted && pad == 1 && scripted_pad_count > 0 ? scripted_pad_bits : 0;
}
int InputPadCount() {
    return scripted ? scripted_pad_count : 0;
}
void KitInputStart(bool) {}
void KitInputStop() {}
