/*
 * Turns a 48 kHz interleaved stereo float capture into numbers a loudness meter would show.
 * KWeightedPower runs once over the whole capture and yields one K-weighted power value per frame;
 * Loudness, IntegratedLoudness and WindowedLoudness then read stretches of that vector, so it must
 * be built first. BandLevel works on the raw samples instead and filters them itself. All results
 * share ToLufs or a plain dB scale, and silence or an empty stretch gives minus infinity.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pelbo::mix {
namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The shift order matters: x2 and y2 must take the old x1 and y1 before those are overwritten.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two K-weighting stages at 48 kHz as the recommendation tabulates them.
Biquad Shelf() { return {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585}; }
Biquad HighPass() { return {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}; }

// Band-pass (constant 0 dB peak gain) with the bandwidth of one octave.
Biquad BandPass(double centre) {
  const double w = 2 * std::numbers::pi * centre / kMeterRate;
  // The 1.0 is the bandwidth in octaves; alpha sets how wide the pass band is around w.
  const double alpha = std::sin(w) * std::sinh(std::log(2.0) / 2 * 1.0 * w / std::sin(w));
  const double a0 = 1 + alpha;
  return {alpha / a0, 0.0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

// The -0.691 offset gives 1.0 mean power -0.691 LUFS; zero power returns minus infinity instead of
// calling log10 on 0.
double ToLufs(double mean_power) {
  return mean_power > 0 ? -0.691 + 10 * std::log10(mean_power) : -std::numeric_limits<double>::infinity();
}

}  // namespace

std::vector<double> KWeightedPower(std::span<const float> stereo) {
  // An odd trailing sample is ignored.
  const size_t frames = stereo.size() / 2;
  std::vector<double> power(frames, 0.0);
  for (size_t c = 0; c < 2; ++c) {
    // Each channel gets a fresh filter pair so no state carries over from left to right; their
    // squared outputs add into the same frame slot.
    Biquad shelf = Shelf(), high = HighPass();
    for (size_t k = 0; k < frames; ++k) {
      const double y = high.Run(shelf.Run(stereo[2 * k + c]));
      power[k] += y * y;
    }
  }
  return power;
}

double Loudness(const std::vector<double>& power, size_t first, size_t last) {
  last = std::min(last, power.size());
  // An empty or reversed stretch, including one wholly past the end, gives minus infinity.
  if (first >= last) return -std::numeric_limits<double>::infinity();
  double sum = 0;
  for (size_t k = first; k < last; ++k) sum += power[k];
  return ToLufs(sum / static_cast<double>(last - first));
}

double IntegratedLoudness(const std::vector<double>& power, size_t first, size_t last) {
  // 19200-frame blocks every 4800 frames, so neighbouring blocks overlap by three quarters.
  constexpr size_t block = kMeterRate * 4 / 10, step = kMeterRate / 10;
  last = std::min(last, power.size());
  std::vector<double> blocks;  // mean power of each block
  // A stretch shorter than one block makes no blocks, the gated means are then 0, and the result
  // is minus infinity.
  for (size_t at = first; at + block <= last; at += step) {
    double sum = 0;
    for (size_t k = at; k < at + block; ++k) sum += power[k];
    blocks.push_back(sum / block);
  }
  auto gated_mean = [&](double threshold) {
    double sum = 0;
    size_t n = 0;
    for (double b : blocks) {
      // Only blocks strictly louder than the threshold count.
      if (ToLufs(b) > threshold) sum += b, ++n;
    }
    return n ? sum / static_cast<double>(n) : 0.0;
  };
  const double absolute = gated_mean(-70.0);
  // Example: if the blocks above -70 LUFS average -20 LUFS, the second pass keeps only blocks
  // above -30 LUFS.
  return ToLufs(gated_mean(ToLufs(absolute) - 10.0));
}

Range WindowedLoudness(const std::vector<double>& power, size_t first, size_t last, size_t window) {
  // Starts inverted, so a stretch with no full window returns lowest +inf and highest -inf.
  Range range{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  last = std::min(last, power.size());
  for (size_t at = first; at + window <= last; at += kMeterRate / 10) {
    const double l = Loudness(power, at, at + window);
    range.lowest = std::min(range.lowest, l);
    range.highest = std::max(range.highest, l);
  }
  return range;
}

double BandLevel(std::span<const float> stereo, double centre, size_t first, size_t last) {
  last = std::min(last, stereo.size() / 2);
  if (first >= last) return -std::numeric_limits<double>::infinity();
  double sum = 0;
  // The filters settle over a short lead-in before the measured stretch.
  const size_t lead = std::min<size_t>(first, kMeterRate / 20);
  for (size_t c = 0; c < 2; ++c) {
    // Two equal band-passes in series give steeper skirts than one.
    Biquad band = BandPass(centre), band2 = BandPass(centre);
    for (size_t k = first - lead; k < last; ++k) {
      const double y = band2.Run(band.Run(stereo[2 * k + c]));
      if (k >= first) sum += y * y;
    }
  }
  // Divides by both channels' frames, so this is a per-channel mean; the 1e-30 keeps silence
  // finite at -300 dB.
  return 10 * std::log10(sum / static_cast<double>(2 * (last - first)) + 1e-30);
}

}  // namespace pelbo::mix
