#pragma once
// RIFF WAVE files from memory, as stored for the sound effects: uncompressed PCM,
// 8-bit unsigned or 16-bit signed, mono or stereo, any sample rate.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pelbo {

struct Wave {
  int sample_rate = 0;
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved by channel, nominally in [-1, 1)

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Decodes a whole WAVE file. Unknown chunks are skipped. Returns false, leaving out
// empty, for anything it does not fully understand; never reads outside bytes.
bool ParseWave(std::span<const uint8_t> bytes, Wave& out);

}  // namespace pelbo
