// InputPad's bits as the README documents them: directions, then buttons 1..12.
#pragma once

namespace pad_bits {
constexpr int kDown = 1 << 0;
constexpr int kLeft = 1 << 1;
constexpr int kRight = 1 << 2;
constexpr int kUp = 1 << 3;
constexpr int Button(int n) {
    return 1 << (3 + n);
}
}  // namespace pad_bits
