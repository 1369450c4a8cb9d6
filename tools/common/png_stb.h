#pragma once
// 8-bit RGB PNG files through stb_image_write, for the pictures first made with it: stb's own
// compressor decides their bytes, so they stay with it. Include this header from one source
// file of a program only: it holds stb's code.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace tools {

// stb's default compression level is 8.
inline void WriteStbPng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb, int compressionLevel) {
  stbi_write_png_compression_level = compressionLevel;
  if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

}  // namespace tools
