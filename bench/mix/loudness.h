#pragma once
// Loudness of a 48 kHz stereo float capture as broadcast meters measure it: K-weighting,
// 400 ms blocks, gating (ITU-R BS.1770-4 / EBU R 128), plus octave-band levels.
#include <cstddef>
#include <span>
#include <vector>

namespace pelbo::mix {

inline constexpr int kMeterRate = 48000;

// Per-frame K-weighted power (sum over both channels of the squared, filtered sample).
std::vector<double> KWeightedPower(std::span<const float> stereo);

// Loudness in LUFS of the mean power over [first, last) frames; -inf for silence.
double Loudness(const std::vector<double>& power, size_t first, size_t last);

// Integrated loudness over [first, last) frames: 400 ms blocks every 100 ms, absolute gate
// at -70 LUFS, relative gate 10 LU below the mean of the blocks that pass it.
double IntegratedLoudness(const std::vector<double>& power, size_t first, size_t last);

// The loudest and quietest window of `window` frames stepped by 100 ms over [first, last).
struct Range {
  double lowest, highest;
};
Range WindowedLoudness(const std::vector<double>& power, size_t first, size_t last, size_t window);

// Mean level in dB (full scale sine = -3 dB) of both channels after an octave band-pass
// centred on `centre` Hz, over [first, last) frames.
double BandLevel(std::span<const float> stereo, double centre, size_t first, size_t last);

inline constexpr double kOctaves[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000};

}  // namespace pelbo::mix
