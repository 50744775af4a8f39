// --record: writes what the player pressed as an input script that --input replays.
#pragma once

#include <cstdint>
#include <string>

bool RecorderOpen(const std::string& path, uint64_t seed, std::string& error);
// The inputs down in this frame: game keys as kScriptKeys bits, InputPad bits, pad connected.
// A line is written only when they change.
void RecorderFrame(long long frame, unsigned keys, int pad_bits, bool pad_connected);
// False when the recording could not be written whole (a full disk, say).
bool RecorderClose();
