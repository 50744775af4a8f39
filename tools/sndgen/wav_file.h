// Writes 16-bit PCM RIFF/WAVE files.
#pragma once

#include <string>
#include <vector>

// Mono samples in [-1, 1]; returns false when the file cannot be written.
bool WriteWavMono16(const std::string& path, const std::vector<float>& samples, int sample_rate);
