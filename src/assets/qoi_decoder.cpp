#include "assets/qoi_decoder.h"

#include <array>
#include <cstddef>
#include <utility>

namespace pelbo {

namespace {

constexpr size_t kHeaderBytes = 14;
constexpr std::array<uint8_t, 8> kEndMarker{0, 0, 0, 0, 0, 0, 0, 1};

constexpr uint8_t kOpRgb = 0xFE;
constexpr uint8_t kOpRgba = 0xFF;
constexpr uint8_t kTagMask = 0xC0;
constexpr uint8_t kTagIndex = 0x00;
constexpr uint8_t kTagDiff = 0x40;
constexpr uint8_t kTagLuma = 0x80;  // kTagRun is the fourth, 0xC0

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  size_t Hash() const { return (r * 3u + g * 5u + b * 7u + a * 11u) % 64u; }
};

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool DecodeQoi(std::span<const uint8_t> bytes, Surface& out, std::string& error) {
  if (bytes.size() < kHeaderBytes + kEndMarker.size() || bytes[0] != 'q' || bytes[1] != 'o' || bytes[2] != 'i' ||
      bytes[3] != 'f') {
    error = "not a QOI picture";
    return false;
  }
  const uint32_t width = BigEndian32(&bytes[4]);
  const uint32_t height = BigEndian32(&bytes[8]);
  const uint64_t count = uint64_t{width} * height;
  if (width == 0 || height == 0 || count > kQoiMaxPixels || (bytes[12] != 3 && bytes[12] != 4)) {
    error = "the QOI header is damaged";
    return false;
  }
  Surface picture(static_cast<int>(width), static_cast<int>(height));
  Pixel* pixel = picture.Row(0);
  const Pixel* const pixels_end = pixel + count;
  // The chunks end where the end marker begins; reading stops there even when pixels are
  // still missing.
  const uint8_t* p = bytes.data() + kHeaderBytes;
  const uint8_t* const chunks_end = bytes.data() + bytes.size() - kEndMarker.size();
  std::array<Rgba, 64> seen{};
  Rgba px;
  while (pixel < pixels_end && p < chunks_end) {
    const uint8_t op = *p++;
    size_t run = 1;
    if (op == kOpRgb || op == kOpRgba) {
      const size_t need = op == kOpRgb ? 3 : 4;
      if (static_cast<size_t>(chunks_end - p) < need) break;
      px.r = p[0];
      px.g = p[1];
      px.b = p[2];
      if (op == kOpRgba) px.a = p[3];
      p += need;
    } else if ((op & kTagMask) == kTagIndex) {
      px = seen[op];
    } else if ((op & kTagMask) == kTagDiff) {
      px.r = static_cast<uint8_t>(px.r + ((op >> 4) & 3) - 2);
      px.g = static_cast<uint8_t>(px.g + ((op >> 2) & 3) - 2);
      px.b = static_cast<uint8_t>(px.b + (op & 3) - 2);
    } else if ((op & kTagMask) == kTagLuma) {
      if (p == chunks_end) break;
      const int dg = (op & 0x3F) - 32;
      const uint8_t rb = *p++;
      px.r = static_cast<uint8_t>(px.r + dg + ((rb >> 4) & 0x0F) - 8);
      px.g = static_cast<uint8_t>(px.g + dg);
      px.b = static_cast<uint8_t>(px.b + dg + (rb & 0x0F) - 8);
    } else {
      run = (op & 0x3F) + 1u;
      if (run > static_cast<size_t>(pixels_end - pixel)) break;
    }
    seen[px.Hash()] = px;
    const Pixel value = Rgb(px.r, px.g, px.b);
    for (size_t i = 0; i < run; ++i) *pixel++ = value;
  }
  if (pixel != pixels_end || p != chunks_end) {
    error = "the QOI data is damaged or cut short";
    return false;
  }
  for (size_t i = 0; i < kEndMarker.size(); ++i) {
    if (chunks_end[i] != kEndMarker[i]) {
      error = "the QOI data has no end marker";
      return false;
    }
  }
  picture.TakeDirty();
  out = std::move(picture);
  return true;
}

}  // namespace pelbo
