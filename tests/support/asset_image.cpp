/*
 * The whole file is read into memory, decoded by stb_image with four channels requested, and split
 * into RgbImage's separate rgb and alpha arrays. Any read or decode failure records a non-fatal
 * test failure and returns a 0 x 0 image.
 */
#include "asset_image.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>
#include <iterator>

namespace pelbo::test {

std::string RepoPath(const std::string& path) { return std::string(PELBO_SOURCE_DIR) + "/" + path; }

RgbImage LoadAssetImage(const std::string& path) {
  RgbImage image;
  int channels = 0;
  const std::string full = RepoPath(path);
  std::ifstream in(full, std::ios::binary);
  // A missing file leaves the stream failed and the vector empty. That case is reported before stb
  // is called.
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unsigned char* data = bytes.empty() ? nullptr
                                      : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                              &image.width, &image.height, &channels, 4);
  if (data == nullptr) {
    ADD_FAILURE() << "cannot decode " << full << ": " << (bytes.empty() ? "missing or empty" : stbi_failure_reason());
    image.width = image.height = 0;
    return image;
  }
  const size_t pixels = static_cast<size_t>(image.width) * image.height;
  image.rgb.resize(pixels * 3);
  image.alpha.resize(pixels);
  for (size_t i = 0; i < pixels; ++i) {
    // Asking stb for 4 channels makes every pixel 4 bytes, with alpha set to 255 for pictures that
    // have none.
    for (size_t c = 0; c < 3; ++c) image.rgb[3 * i + c] = data[4 * i + c];
    image.alpha[i] = data[4 * i + 3];
  }
  stbi_image_free(data);
  return image;
}

}  // namespace pelbo::test
