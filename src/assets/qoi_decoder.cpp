#include "assets/qoi_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace pelbo {

namespace {

constexpr size_t kHeaderBytes = 14;
constexpr std::array<uint8_t, 8> kEndMarker{0, 0, 0, 0, 0, 0, 0, 1};

// The two-bit tags, in order: index 0x00, diff 0x40, luma 0x80, run 0xC0, whose top two
// codes are the literals instead: 0xFE for r, g, b and 0xFF for r, g, b, a.
constexpr uint8_t kTagDiff = 0x40;
constexpr uint8_t kTagLuma = 0x80;
constexpr uint8_t kTagRun = 0xC0;
constexpr uint8_t kOpRgb = 0xFE;

int Red(uint32_t px) { return static_cast<int>(px & 0xFF); }
int Green(uint32_t px) { return static_cast<int>((px >> 8) & 0xFF); }
int Blue(uint32_t px) { return static_cast<int>((px >> 16) & 0xFF); }
// Packs three channels (wrapped to a byte each) with the alpha of `alpha_from`.
uint32_t Channels(int r, int g, int b, uint32_t alpha_from) {
  return (static_cast<uint32_t>(r) & 0xFF) | (static_cast<uint32_t>(g) & 0xFF) << 8 |
         (static_cast<uint32_t>(b) & 0xFF) << 16 | (alpha_from & 0xFF000000u);
}
size_t Hash(uint32_t px) {
  return (static_cast<size_t>(Red(px)) * 3 + static_cast<size_t>(Green(px)) * 5 + static_cast<size_t>(Blue(px)) * 7 +
          (px >> 24) * 11) %
         64;
}
Pixel OutputPixel(uint32_t px) {
  return Rgb(static_cast<uint8_t>(Red(px)), static_cast<uint8_t>(Green(px)), static_cast<uint8_t>(Blue(px)));
}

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
  // The current pixel and the colour cache, as r, g, b, a from the lowest byte up.
  std::array<uint32_t, 64> seen{};
  uint32_t px = 0xFF000000u;
  while (pixel < pixels_end && p < chunks_end) {
    const uint8_t op = *p++;
    if (op < kTagDiff) {  // index
      px = seen[op];
      // An encoder names only a slot it has filled, which holds px already: no store.
      *pixel++ = OutputPixel(px);
      continue;
    }
    if (op < kTagLuma) {  // diff: each channel moves by -2..1 on its own, wrapping
      px = Channels(Red(px) + ((op >> 4) & 3) - 2, Green(px) + ((op >> 2) & 3) - 2, Blue(px) + (op & 3) - 2, px);
    } else if (op < kTagRun) {  // luma
      if (p == chunks_end) break;
      const int dg = (op & 0x3F) - 32;
      const int rb = *p++;
      px = Channels(Red(px) + dg + (rb >> 4) - 8, Green(px) + dg, Blue(px) + dg + (rb & 0x0F) - 8, px);
    } else if (op >= kOpRgb) {
      const ptrdiff_t need = op == kOpRgb ? 3 : 4;
      if (chunks_end - p < need) break;
      px = Channels(p[0], p[1], p[2], op == kOpRgb ? px : uint32_t{p[3]} << 24);
      p += need;
    } else {
      const ptrdiff_t run = (op & 0x3F) + 1;
      if (run > pixels_end - pixel) break;
      seen[Hash(px)] = px;
      std::fill(pixel, pixel + run, OutputPixel(px));
      pixel += run;
      continue;
    }
    seen[Hash(px)] = px;
    *pixel++ = OutputPixel(px);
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
