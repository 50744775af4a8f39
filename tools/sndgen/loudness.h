// Loudness and peak control of the music, for interleaved stereo at kSampleRate.
#pragma once

#include <vector>

// Integrated loudness in LUFS: K-weighting, 400 ms blocks overlapping by 75 %, an absolute gate
// at -70 LUFS and a relative gate 10 LU below the ungated mean.
double IntegratedLoudness(const std::vector<float>& stereo);

// Keeps every sample at or below ceiling with a smooth look-ahead gain. The buffer is treated as
// a loop: the gain at its end runs on into its start, so the seam stays smooth.
void LimitPeaksLooped(std::vector<float>& stereo, double ceiling);

void ApplyGain(std::vector<float>& stereo, double gain);
