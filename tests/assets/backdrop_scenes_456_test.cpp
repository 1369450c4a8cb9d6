// Backdrops 4, 5 and 6 (the suspension bridge tower, fireworks over the arena, the sea
// cliffs): detail in every single board cell, and the character of each scene. File format
// and the veil are checked for all ten backdrops by BackdropArt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/asset_image.h"

namespace {

using pelbo::test::LoadAssetImage;
using pelbo::test::RgbImage;

constexpr int kScenes[] = {4, 5, 6};

std::string SharpPath(int k) { return "assets/pictures/picBack" + std::to_string(k) + ".jpg"; }

double Luma(RgbImage::Pixel p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

// Every one of the 64 squares the board shows must hold something, not a flat patch.
TEST(BackdropScenes456, EveryBoardCellShowsDetail) {
  for (int k : kScenes) {
    const RgbImage img = LoadAssetImage(SharpPath(k));
    ASSERT_EQ(img.width, 400);
    ASSERT_EQ(img.height, 400);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        double sum = 0, sum2 = 0;
        for (int y = 49 * row; y < 49 * row + 48; ++y)
          for (int x = 49 * col; x < 49 * col + 48; ++x) {
            const double v = Luma(img.At(x, y));
            sum += v;
            sum2 += v * v;
          }
        const double mean = sum / (48 * 48);
        const double spread = std::sqrt(std::max(0.0, sum2 / (48 * 48) - mean * mean));
        EXPECT_GT(spread, 4.0) << "picBack" << k << " cell " << col << "," << row;
      }
  }
}

// Shares of pixel kinds inside a rectangle of the picture.
struct Census {
  double meanLuma = 0, dark = 0, blue = 0, green = 0, warm = 0, red = 0, white = 0;
};

Census TakeCensus(const RgbImage& img, int x0, int y0, int x1, int y1) {
  Census c;
  const double n = double(x1 - x0) * (y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto p = img.At(x, y);
      const int r = p.r, g = p.g, b = p.b;
      c.meanLuma += Luma(p) / n;
      if (Luma(p) < 60) c.dark += 1 / n;
      if (b > r + 30 && b > 90) c.blue += 1 / n;
      if (g > r + 10 && g > b + 10 && g > 70) c.green += 1 / n;
      if (r > 170 && g > 100 && b < g - 30) c.warm += 1 / n;
      if (r > 150 && r > g + 60 && r > b + 40) c.red += 1 / n;
      if (r > 190 && g > 190 && b > 190) c.white += 1 / n;
    }
  return c;
}

TEST(BackdropScenes456, EachSceneKeepsItsLight) {
  // Bridge: blue sky around a sunlit stone tower; bright, neither washed out nor murky.
  const RgbImage bridge = LoadAssetImage(SharpPath(4));
  const Census bridgeAll = TakeCensus(bridge, 0, 0, 391, 391);
  EXPECT_GT(bridgeAll.blue, 0.15);
  EXPECT_GT(bridgeAll.meanLuma, 80.0);
  EXPECT_LT(bridgeAll.meanLuma, 190.0);

  // Fireworks: a dark night sky carrying bursts of several colours over a gold, floodlit arena.
  const RgbImage night = LoadAssetImage(SharpPath(5));
  const Census sky = TakeCensus(night, 0, 0, 391, 140);
  EXPECT_GT(sky.dark, 0.25);  // the bursts and their glow fill much of it, yet it stays night
  EXPECT_GT(sky.red, 0.003);
  EXPECT_GT(sky.green, 0.002);
  EXPECT_GT(sky.blue, 0.002);
  EXPECT_GT(TakeCensus(night, 0, 150, 391, 300).warm, 0.10);

  // Cliffs: green fields on the left, blue sea on the right, white surf at the foot.
  const RgbImage cliffs = LoadAssetImage(SharpPath(6));
  EXPECT_GT(TakeCensus(cliffs, 0, 200, 100, 391).green, 0.5);
  EXPECT_GT(TakeCensus(cliffs, 200, 200, 391, 391).blue, 0.3);
  EXPECT_GT(TakeCensus(cliffs, 100, 150, 300, 300).white, 0.005);
}

}  // namespace
