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
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unsigned char* data = bytes.empty() ? nullptr
                                      : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width,
                                                              &image.height, &channels, 3);
  if (data == nullptr) {
    ADD_FAILURE() << "cannot decode " << full << ": " << (bytes.empty() ? "missing or empty" : stbi_failure_reason());
    image.width = image.height = 0;
    return image;
  }
  image.rgb.assign(data, data + static_cast<size_t>(image.width) * image.height * 3);
  stbi_image_free(data);
  return image;
}

}  // namespace pelbo::test
