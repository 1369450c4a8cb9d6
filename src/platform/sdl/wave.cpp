#include "platform/sdl/wave.h"

#include <cstring>
#include <utility>

namespace pelbo {
namespace {

uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kFormatPcm = 1;
// Far above any rate a sound card plays; anything larger is a corrupt header.
constexpr uint32_t kMaxRate = 1'000'000;

}  // namespace

bool ParseWave(std::span<const uint8_t> bytes, Wave& out) {
  out = Wave{};
  if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) return false;
  // The RIFF size bounds the chunks; bytes past it (some tools append padding) are ignored.
  const uint64_t riff_size = Le32(bytes.data() + 4);
  if (riff_size < 4 || riff_size + 8 > bytes.size()) return false;
  const size_t end = static_cast<size_t>(riff_size + 8);

  const uint8_t* fmt = nullptr;
  const uint8_t* data = nullptr;
  size_t data_size = 0;
  size_t pos = 12;
  while (end - pos >= 8) {
    const uint8_t* header = bytes.data() + pos;
    const uint64_t size = Le32(header + 4);
    if (size > end - pos - 8) return false;  // chunk runs past the file: truncated
    const uint8_t* body = header + 8;
    if (Tag(header, "fmt ") && fmt == nullptr) {
      if (size < 16) return false;
      fmt = body;
    } else if (Tag(header, "data") && data == nullptr) {
      data = body;
      data_size = static_cast<size_t>(size);
    }
    // Chunks are word aligned; a missing pad byte after the last chunk is tolerated.
    pos += 8 + static_cast<size_t>(size);
    if ((size & 1) != 0 && pos < end) ++pos;
  }
  if (fmt == nullptr || data == nullptr) return false;

  const uint16_t format = Le16(fmt);
  const uint16_t channels = Le16(fmt + 2);
  const uint32_t rate = Le32(fmt + 4);
  const uint16_t block_align = Le16(fmt + 12);
  const uint16_t bits = Le16(fmt + 14);
  if (format != kFormatPcm) return false;
  if (channels != 1 && channels != 2) return false;
  if (bits != 8 && bits != 16) return false;
  if (rate == 0 || rate > kMaxRate) return false;
  const size_t bytes_per_sample = bits / 8;
  if (block_align != channels * bytes_per_sample) return false;
  if (data_size % block_align != 0) return false;

  const size_t count = data_size / bytes_per_sample;
  Wave wave;
  wave.sample_rate = static_cast<int>(rate);
  wave.channels = channels;
  wave.samples.resize(count);
  if (bits == 8) {
    for (size_t i = 0; i < count; ++i) wave.samples[i] = static_cast<float>(static_cast<int>(data[i]) - 128) / 128.0f;
  } else {
    for (size_t i = 0; i < count; ++i) {
      wave.samples[i] = static_cast<float>(static_cast<int16_t>(Le16(data + 2 * i))) / 32768.0f;
    }
  }
  out = std::move(wave);
  return true;
}

}  // namespace pelbo
