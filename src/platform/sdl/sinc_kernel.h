#pragma once
// The band-limited interpolation the mixer plays effects through: a Kaiser-windowed sinc,
// tabulated once. Linear interpolation between source samples leaves mirror images of an
// effect above its own Nyquist frequency (a 5,500 Hz knock fizzes at 48 kHz); this kernel
// passes everything below 0.4 of the source rate and holds everything above half of it at
// least 80 dB down, so no image reaches the ear.
#include <array>
#include <cstddef>

namespace pelbo {

class SincKernel {
 public:
  // Source samples on each side of the point being read.
  static constexpr int kHalfTaps = 26;
  // Table points per source sample; the kernel is read between them linearly.
  static constexpr int kSteps = 256;
  // Where the response falls to half, as a fraction of the source rate.
  static constexpr double kCutoff = 0.45;

  SincKernel();

  // The weight of a sample `distance` source samples away from the point read. `scale` is 1
  // when the device is at least as fast as the source; for a slower device it is device rate
  // over source rate, and the cutoff follows the device's Nyquist frequency (a wider kernel).
  float Weight(double distance, double scale) const;

  // How far either side a read at `scale` reaches, in source samples.
  static int Reach(double scale) { return static_cast<int>(kHalfTaps / scale) + 1; }

  // The value of channel `channel` of an interleaved source of `frames` frames and
  // `channels` channels, preceded by `lead` frames of silence (and silent after its end), at
  // position `index` + `fraction` of that padded source.
  float Read(const float* samples, size_t frames, int channels, int channel, size_t lead, size_t index, double fraction,
             double scale) const;

 private:
  std::array<float, kHalfTaps * kSteps + 2> table_{};
};

// The one table, made on first use.
const SincKernel& TheSincKernel();

}  // namespace pelbo
