// Writes a picture in the QOI format (lossless; the game decodes it several times faster
// than PNG): qoi_encode IN.png OUT.qoi. Three channels, sRGB; the pixels are the PNG's exactly.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "common/file_write.h"

namespace {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  // The alpha of every pixel is 255, which the format hashes too.
  size_t Hash() const { return (r * 3u + g * 5u + b * 7u + 255u * 11u) % 64u; }
};

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

std::vector<uint8_t> Encode(const uint8_t* rgb, uint32_t width, uint32_t height) {
  std::vector<uint8_t> out{'q', 'o', 'i', 'f'};
  Put32(out, width);
  Put32(out, height);
  out.push_back(3);  // channels
  out.push_back(0);  // sRGB
  // A slot the decoder has not filled yet holds transparent black, which no pixel here
  // equals: only slots written by this encoder may be named.
  std::array<Rgb, 64> seen{};
  std::array<bool, 64> filled{};
  Rgb previous;
  int run = 0;
  const size_t count = size_t{width} * height;
  for (size_t i = 0; i < count; ++i) {
    const Rgb px{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    if (px == previous) {
      if (++run == 62) {
        out.push_back(static_cast<uint8_t>(0xC0 | (run - 1)));
        run = 0;
      }
      continue;
    }
    if (run > 0) {
      out.push_back(static_cast<uint8_t>(0xC0 | (run - 1)));
      run = 0;
    }
    const size_t slot = px.Hash();
    if (filled[slot] && seen[slot] == px) {
      out.push_back(static_cast<uint8_t>(slot));
    } else {
      seen[slot] = px;
      filled[slot] = true;
      const int dr = static_cast<int8_t>(px.r - previous.r);
      const int dg = static_cast<int8_t>(px.g - previous.g);
      const int db = static_cast<int8_t>(px.b - previous.b);
      const int dr_dg = dr - dg, db_dg = db - dg;
      if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
        out.push_back(static_cast<uint8_t>(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
      } else if (dg >= -32 && dg <= 31 && dr_dg >= -8 && dr_dg <= 7 && db_dg >= -8 && db_dg <= 7) {
        out.push_back(static_cast<uint8_t>(0x80 | (dg + 32)));
        out.push_back(static_cast<uint8_t>((dr_dg + 8) << 4 | (db_dg + 8)));
      } else {
        out.insert(out.end(), {0xFE, px.r, px.g, px.b});
      }
    }
    previous = px;
  }
  if (run > 0) out.push_back(static_cast<uint8_t>(0xC0 | (run - 1)));
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qoi_encode IN.png OUT.qoi\n");
    return 2;
  }
  int w = 0, h = 0, channels = 0;
  uint8_t* rgb = stbi_load(argv[1], &w, &h, &channels, 3);
  if (rgb == nullptr) {
    std::fprintf(stderr, "qoi_encode: cannot read %s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  const std::vector<uint8_t> qoi = Encode(rgb, static_cast<uint32_t>(w), static_cast<uint32_t>(h));
  stbi_image_free(rgb);
  tools::WriteFileBytes(argv[2], std::string(qoi.begin(), qoi.end()));
  return 0;
}
