#pragma once
// Measures of a stereo render (48 kHz, interleaved floats) that tell how a tune sounds as a whole:
// its brightness (spectral centroid, the share of energy under a frequency), its width (the
// correlation of left and right) and its loudness (integrated loudness and loudness range as
// broadcast meters take them: K-weighting, gated blocks, ITU-R BS.1770 and EBU Tech 3342).
#include <span>

namespace pelbo::test {

inline constexpr int kMusicRate = 48000;

struct Spectrum {
  double centroid_hz = 0;      // the power-weighted mean frequency of the mid (L+R) signal
  double share_below_2k2 = 0;  // the part of that power under 2.2 kHz
};
Spectrum SpectrumOf(std::span<const float> stereo);

// Pearson correlation of the left and right samples: 1 is mono, 0 two unrelated channels.
double LeftRightCorrelation(std::span<const float> stereo);

struct Loudness {
  double integrated_lufs = 0;
  double range_lu = 0;  // 95th minus 10th percentile of the gated 3 s loudness
};
Loudness LoudnessOf(std::span<const float> stereo);

}  // namespace pelbo::test
