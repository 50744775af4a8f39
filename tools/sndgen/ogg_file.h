// Writes Ogg Vorbis files through libvorbisenc.
#pragma once

#include <string>
#include <vector>

// Interleaved stereo samples in [-1, 1]; quality 0..1 (0.5 is "quality 5"). The stream serial
// number is fixed so the same samples always give the same file.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& stereo, int sample_rate, float quality,
                    int serial, const std::string& title);
