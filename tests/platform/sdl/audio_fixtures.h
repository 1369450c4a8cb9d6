#pragma once
// Sounds built in memory for the audio tests: WAVE files chunk by chunk, a tiny module,
// and the RMS measure the tests judge loudness by.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace pelbo::test {

inline void AppendLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// One RIFF chunk; `pad` adds the word-alignment byte after an odd-sized body.
inline std::vector<uint8_t> Chunk(const char* tag, const std::vector<uint8_t>& body, bool pad = true) {
  std::vector<uint8_t> out(tag, tag + 4);
  AppendLe(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  if (pad && body.size() % 2 == 1) out.push_back(0);
  return out;
}

inline std::vector<uint8_t> FmtBody(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                                    int block_align = -1) {
  const uint16_t align =
      block_align >= 0 ? static_cast<uint16_t>(block_align) : static_cast<uint16_t>(channels * bits / 8);
  std::vector<uint8_t> body;
  AppendLe(body, format, 2);
  AppendLe(body, channels, 2);
  AppendLe(body, rate, 4);
  AppendLe(body, rate * align, 4);
  AppendLe(body, align, 2);
  AppendLe(body, bits, 2);
  return body;
}

// "RIFF" <size> "WAVE" followed by the chunks as given.
inline std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const auto& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  AppendLe(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline std::vector<uint8_t> PcmWave(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data) {
  return Riff({Chunk("fmt ", FmtBody(1, channels, rate, bits)), Chunk("data", data)});
}

// Root mean square of interleaved samples [first, last) frames of a stereo capture.
inline double Rms(std::span<const float> stereo, size_t first, size_t last) {
  last = std::min(last, stereo.size() / 2);
  if (first >= last) return 0.0;
  double sum = 0.0;
  for (size_t i = 2 * first; i < 2 * last; ++i) sum += double{stereo[i]} * stereo[i];
  return std::sqrt(sum / static_cast<double>(2 * (last - first)));
}

// A tiny ProTracker "M.K." module: one looped 32-byte sample and a 16-row pattern whose
// note changes every row, so that any moment of the tune can be told from its start.
// 1.92 s long; it ends with a pattern break on its last row.

inline std::vector<uint8_t> TinyModule() {
  constexpr int kHeader = 1084, kPattern = 64 * 4 * 4, kSampleBytes = 32;
  std::vector<uint8_t> mod(kHeader + kPattern + kSampleBytes, 0);
  auto be16 = [&](int at, int value) {
    mod[at] = static_cast<uint8_t>(value >> 8);
    mod[at + 1] = static_cast<uint8_t>(value & 0xFF);
  };
  for (int slot = 0; slot < 31; ++slot) {
    const int at = 20 + 30 * slot;
    if (slot == 0) {
      be16(at + 22, kSampleBytes / 2);  // length in words
      mod[at + 25] = 64;                // volume
      be16(at + 26, 0);                 // loop start
      be16(at + 28, kSampleBytes / 2);  // loop length
    } else {
      be16(at + 28, 1);  // empty slot
    }
  }
  mod[950] = 1;  // song length
  mod[951] = 0x7F;
  mod[952] = 0;  // order 0 plays pattern 0
  mod[1080] = 'M', mod[1081] = '.', mod[1082] = 'K', mod[1083] = '.';
  static constexpr int kPeriods[16] = {428, 381, 339, 320, 285, 254, 226, 214, 226, 254, 285, 320, 339, 381, 428, 453};
  for (int row = 0; row < 16; ++row) {
    uint8_t* cell = &mod[kHeader + row * 16];  // channel 0
    cell[0] = static_cast<uint8_t>(kPeriods[row] >> 8);
    cell[1] = static_cast<uint8_t>(kPeriods[row] & 0xFF);
    cell[2] = 0x10;  // sample 1, no effect
  }
  mod[kHeader + 15 * 16 + 4 + 2] = 0x0D;  // channel 1, row 15: pattern break ends the song
  for (int i = 0; i < kSampleBytes; ++i) {
    mod[kHeader + kPattern + i] = static_cast<uint8_t>(static_cast<int8_t>(i < 16 ? 80 - 10 * i : -80 + 10 * (i - 16)));
  }
  return mod;
}

}  // namespace pelbo::test
