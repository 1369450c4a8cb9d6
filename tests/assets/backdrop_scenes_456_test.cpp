// Backdrops 4, 5 and 6 (the suspension bridge tower, fireworks over the arena, the sea
// cliffs): the character of each scene. File format, detail in every board cell and the
// veil are checked for all ten backdrops by BackdropArt.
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
