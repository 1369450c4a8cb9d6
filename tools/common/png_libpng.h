#pragma once
// PNG files through libpng, for the formats only it writes here: 1-bit grey masks, 4-bit
// palettes and 8-bit RGB sprites. No time chunk and a fixed compression level, so the same
// pixels always give the same bytes. (Pictures first written with stb keep png_stb.h: the two
// compressors give different bytes for the same pixels.)
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/raster.h"

namespace tools {

using Image8 = Raster<Rgb8>;
// A fixed palette of at most 16 colours for 4-bit indexed pictures.
using Palette = std::vector<Rgb8>;
using PackedRows = std::vector<std::vector<uint8_t>>;

// Writes rows already packed for the given format; palette only for indexed files.
inline void WritePngRows(const std::string& path, int w, int h, int bitDepth, int colourType, const Palette& palette,
                         const PackedRows& rows) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(f);
    throw std::runtime_error("libpng failed on " + path);
  }
  png_init_io(png, f);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, w, h, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> entries;
  for (const Rgb8& c : palette) entries.push_back({c.r, c.g, c.b});
  if (!entries.empty()) png_set_PLTE(png, info, entries.data(), int(entries.size()));
  png_write_info(png, info);
  for (const auto& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// bitDepth1 writes a 1-bit greyscale file; every pixel must then be pure black or pure white.
inline void WritePng(const std::string& path, const Image8& img, bool bitDepth1 = false) {
  PackedRows rows(img.h);
  for (int y = 0; y < img.h; ++y) {
    std::vector<uint8_t>& row = rows[y];
    if (bitDepth1) {
      row.assign((img.w + 7) / 8, 0);
      for (int x = 0; x < img.w; ++x) {
        const Rgb8 p = img.at(x, y);
        if (!(p == Rgb8{0, 0, 0}) && !(p == Rgb8{255, 255, 255}))
          throw std::runtime_error("non-binary pixel in 1-bit picture " + path);
        if (p.r) row[x / 8] |= uint8_t(0x80 >> (x % 8));
      }
    } else {
      for (int x = 0; x < img.w; ++x) row.insert(row.end(), {img.at(x, y).r, img.at(x, y).g, img.at(x, y).b});
    }
  }
  WritePngRows(path, img.w, img.h, bitDepth1 ? 1 : 8, bitDepth1 ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, {}, rows);
}

// Writes a 4-bit indexed file; every pixel must be one of the palette's colours.
inline void WritePalettePng(const std::string& path, const Image8& img, const Palette& palette) {
  if (palette.empty() || palette.size() > 16) throw std::runtime_error("a 4-bit palette holds 1..16 colours");
  PackedRows rows(img.h, std::vector<uint8_t>((img.w + 1) / 2, 0));
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      size_t index = 0;
      while (index < palette.size() && !(palette[index] == img.at(x, y))) ++index;
      if (index == palette.size()) throw std::runtime_error("colour outside the palette in " + path);
      rows[y][x / 2] |= uint8_t(index << (x % 2 ? 0 : 4));
    }
  WritePngRows(path, img.w, img.h, 4, PNG_COLOR_TYPE_PALETTE, palette, rows);
}

}  // namespace tools
