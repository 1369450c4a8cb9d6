/*
 * These measures work on interleaved stereo floats at kMusicRate. SpectrumOf windows the L+R
 * signal in 4096-frame Hann blocks and runs the local FFT on each. LoudnessOf K-weights each
 * channel with two biquads and sums the powers per frame. It then averages them over sliding
 * blocks through a prefix sum and applies the absolute gate and the relative gate.
 * LeftRightCorrelation is a single pass of running sums.
 */
#include "music_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace pelbo::test {
namespace {

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // This is the bit-reversal permutation, with j holding i's bits reversed. For n = 8, index 1
  // swaps with 4 and index 3 with 6.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    // w is the len-th root of unity e^(−2πi/len). Each pass merges pairs of transforms of size len
    // / 2.
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Run(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// K-weighted power per frame, both channels summed (the two stages as tabulated for 48 kHz).
std::vector<double> KWeightedPower(std::span<const float> stereo) {
  const size_t frames = stereo.size() / 2;
  std::vector<double> power(frames, 0.0);
  for (size_t c = 0; c < 2; ++c) {
    // The coefficients hold only at 48 kHz. Each channel gets fresh filter state, so left history
    // never leaks into right.
    Biquad shelf{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585};
    Biquad high{1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621};
    for (size_t k = 0; k < frames; ++k) {
      const double y = high.Run(shelf.Run(stereo[2 * k + c]));
      power[k] += y * y;
    }
  }
  return power;
}

// The 1e-30 floor keeps log10 finite, so silence reads about −300.7 LUFS.
double Lufs(double mean_power) { return -0.691 + 10 * std::log10(std::max(mean_power, 1e-30)); }

// Mean power of windows of `window` frames every 100 ms.
std::vector<double> Blocks(const std::vector<double>& power, size_t window) {
  std::vector<double> prefix(power.size() + 1, 0.0);
  for (size_t k = 0; k < power.size(); ++k) prefix[k + 1] = prefix[k] + power[k];
  std::vector<double> blocks;
  // The hop is 4800 frames (100 ms), so 400 ms windows overlap by 75%. Input shorter than one
  // window yields no blocks.
  for (size_t at = 0; at + window <= power.size(); at += kMusicRate / 10)
    blocks.push_back((prefix[at + window] - prefix[at]) / static_cast<double>(window));
  return blocks;
}

// The blocks louder than `gate` LUFS.
std::vector<double> Gated(const std::vector<double>& blocks, double gate) {
  std::vector<double> kept;
  std::copy_if(blocks.begin(), blocks.end(), std::back_inserter(kept), [&](double b) { return Lufs(b) > gate; });
  return kept;
}

double Mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
}

}  // namespace

Spectrum SpectrumOf(std::span<const float> stereo) {
  constexpr size_t kSize = 4096;
  const size_t frames = stereo.size() / 2;
  std::vector<double> power(kSize / 2, 0.0);
  std::vector<std::complex<double>> a(kSize);
  // Only whole 4096-frame blocks are used and trailing frames are dropped. Fewer than 4096 frames
  // leaves total at 0, and the result is all zeros.
  for (size_t at = 0; at + kSize <= frames; at += kSize) {
    for (size_t i = 0; i < kSize; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSize);
      a[i] = hann * (stereo[2 * (at + i)] + stereo[2 * (at + i) + 1]);
    }
    Fft(a);
    // Bin 0 (DC) is skipped. Bins are 48000 / 4096 ≈ 11.72 Hz apart, up to just under Nyquist.
    for (size_t k = 1; k < kSize / 2; ++k) power[k] += std::norm(a[k]);
  }
  double total = 0, weighted = 0, low = 0;
  for (size_t k = 1; k < kSize / 2; ++k) {
    const double hz = static_cast<double>(k) * kMusicRate / kSize;
    total += power[k];
    weighted += hz * power[k];
    // Bins 1..187 fall under 2200 Hz, since bin 187 is about 2191 Hz and bin 188 about 2203 Hz.
    if (hz < 2200) low += power[k];
  }
  if (total <= 0) return {};
  return {weighted / total, low / total};
}

double LeftRightCorrelation(std::span<const float> stereo) {
  double ll = 0, rr = 0, lr = 0, l = 0, r = 0;
  const size_t frames = stereo.size() / 2;
  for (size_t k = 0; k < frames; ++k) {
    const double x = stereo[2 * k], y = stereo[2 * k + 1];
    l += x, r += y, ll += x * x, rr += y * y, lr += x * y;
  }
  if (frames == 0) return 0;
  const double n = static_cast<double>(frames);
  // These are centred sums of squares. A constant or silent channel has zero variance and returns
  // 0.
  const double cov = lr - l * r / n, vl = ll - l * l / n, vr = rr - r * r / n;
  return vl > 0 && vr > 0 ? cov / std::sqrt(vl * vr) : 0.0;
}

Loudness LoudnessOf(std::span<const float> stereo) {
  const std::vector<double> power = KWeightedPower(stereo);
  Loudness out;
  // Integrated: 400 ms blocks, gated at -70 LUFS and 10 LU under the mean of what passes.
  const std::vector<double> momentary = Gated(Blocks(power, kMusicRate * 4 / 10), -70.0);
  // The relative gate sits 10 LU under the loudness of the mean power of the blocks that pass. The
  // mean is taken of powers, not of LUFS values.
  out.integrated_lufs = Lufs(Mean(Gated(momentary, Lufs(Mean(momentary)) - 10.0)));
  // Range: 3 s blocks, gated at -70 LUFS and 20 LU under the mean of what passes.
  const std::vector<double> short_term = Gated(Blocks(power, kMusicRate * 3), -70.0);
  std::vector<double> levels;
  for (double b : Gated(short_term, Lufs(Mean(short_term)) - 20.0)) levels.push_back(Lufs(b));
  // When no 3 s block survives the gates, range_lu stays 0.
  if (levels.empty()) return out;
  std::sort(levels.begin(), levels.end());
  auto percentile = [&](double p) {
    // This is a nearest-rank percentile. With 21 levels, 0.95 picks index 19 and 0.10 picks index
    // 2.
    return levels[static_cast<size_t>(std::lround(p * static_cast<double>(levels.size() - 1)))];
  };
  out.range_lu = percentile(0.95) - percentile(0.10);
  return out;
}

}  // namespace pelbo::test
