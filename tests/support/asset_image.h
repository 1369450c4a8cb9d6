#pragma once
// Reads one committed asset picture from the source tree as plain RGB bytes (and its alpha), so that
// asset tests can check the files themselves, independent of the game's picture store.
#include <cstdint>
#include <string>
#include <vector>

namespace pelbo::test {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;    // width * height * 3, rows top to bottom
  std::vector<uint8_t> alpha;  // width * height, 255 throughout for a picture without alpha

  struct Pixel {
    uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
  };
  Pixel At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
  uint8_t AlphaAt(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

// path is relative to the repository root, e.g. "assets/pictures/sprHit.png".
// Fails the calling test (and returns an empty image) when the file cannot be decoded.
RgbImage LoadAssetImage(const std::string& path);

// Absolute path of a file in the repository.
std::string RepoPath(const std::string& path);

}  // namespace pelbo::test
