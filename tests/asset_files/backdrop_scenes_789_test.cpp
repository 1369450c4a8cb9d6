// Backdrops 7, 8 and 9 (the lattice tower by day, the tower at night, the marble mausoleum):
// the character of each scene. File format, detail in every board cell and the veil (dark,
// sepia, aligned) are checked for all ten backdrops by BackdropArt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

std::string SharpPath(int k) { return "assets/pictures/picBack" + std::to_string(k) + ".jpg"; }

// Full-width bands of the picture, rows y0 up to y1.
Rect Band(int y0, int y1) { return {0, y0, 400, y1 - y0}; }

// Pixel kinds of the census.
bool IsBlueSky(Pixel p) { return p.b > p.r + 40 && p.b > 120; }
bool IsWarmLight(Pixel p) { return p.r > 190 && p.g > 110 && p.b < p.g - 30; }  // bright gold and amber
// white marble as the low sun lights it: pale, and no more than cream
bool IsSunlitWhite(Pixel p) { return p.r > 200 && p.g > 180 && p.b > 150 && std::abs(p.r - p.b) < 70; }

TEST(BackdropScenes789, EachSceneKeepsItsLight) {
  // Day: a blue sky behind brown ironwork, neither washed out nor murky.
  const RgbImage day = LoadAssetImage(SharpPath(7));
  EXPECT_GT(ShareOf(day, Band(0, 391), IsBlueSky), 0.20);
  EXPECT_GT(SpreadOf(day, Band(0, 391), Luma).mean, 80.0);
  EXPECT_LT(SpreadOf(day, Band(0, 391), Luma).mean, 190.0);

  // Night: dark overall, with a gold tower and lamps that really glow.
  const RgbImage night = LoadAssetImage(SharpPath(8));
  EXPECT_LT(SpreadOf(night, Band(0, 391), Luma).mean, 90.0);
  EXPECT_GT(ShareOf(night, Band(0, 391), IsWarmLight), 0.01);

  // Marble: a white building in the golden hour in the upper half, its mirror image in the pool below.
  const RgbImage tomb = LoadAssetImage(SharpPath(9));
  EXPECT_GT(ShareOf(tomb, Band(0, 200), IsSunlitWhite), 0.03);
  EXPECT_GT(ShareOf(tomb, Band(200, 391), IsSunlitWhite), 0.01);
}

}  // namespace
