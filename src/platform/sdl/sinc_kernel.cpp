#include "platform/sdl/sinc_kernel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelbo {
namespace {

// Kaiser's shape for about 80 dB of stopband over a transition a tenth of the rate wide.
constexpr double kBeta = 7.86;

// The modified Bessel function of order zero, by its series (converges fast for the window).
double BesselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40; ++k) {
    const double half = x / (2.0 * k);
    term *= half * half;
    sum += term;
    if (term < sum * 1e-12) break;
  }
  return sum;
}

}  // namespace

SincKernel::SincKernel() {
  const double norm = BesselI0(kBeta);
  for (int i = 0; i <= kHalfTaps * kSteps; ++i) {
    const double x = static_cast<double>(i) / kSteps;
    const double arg = 2 * kCutoff * x;
    const double sinc = i == 0 ? 1.0 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
    const double r = x / kHalfTaps;
    const double window = BesselI0(kBeta * std::sqrt(std::max(0.0, 1 - r * r))) / norm;
    table_[static_cast<size_t>(i)] = static_cast<float>(2 * kCutoff * sinc * window);
  }
  // The last entry stays 0: a read at the very edge interpolates toward nothing.
}

float SincKernel::Weight(double distance, double scale) const {
  const double at = std::fabs(distance) * scale * kSteps;
  if (at >= kHalfTaps * kSteps) return 0.0f;
  const auto i = static_cast<size_t>(at);
  const auto f = static_cast<float>(at - static_cast<double>(i));
  return static_cast<float>(scale) * (table_[i] + (table_[i + 1] - table_[i]) * f);
}

float SincKernel::Read(const float* samples, size_t frames, int channels, int channel, size_t lead, size_t index,
                       double fraction, double scale) const {
  const auto reach = static_cast<size_t>(Reach(scale));
  // Padded positions [first, last) that hold samples of the source.
  const size_t first = std::max(index + 1 > reach ? index + 1 - reach : 0, lead);
  const size_t last = std::min(frames + lead, index + reach + 1);
  const auto stride = static_cast<size_t>(channels);
  const auto ch = static_cast<size_t>(channel);
  float sum = 0.0f;
  for (size_t n = first; n < last; ++n) {
    const double distance = static_cast<double>(index) - static_cast<double>(n) + fraction;
    sum += samples[(n - lead) * stride + ch] * Weight(distance, scale);
  }
  return sum;
}

const SincKernel& TheSincKernel() {
  static const SincKernel kernel;
  return kernel;
}

}  // namespace pelbo
