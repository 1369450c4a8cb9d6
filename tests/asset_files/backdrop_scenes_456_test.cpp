// Backdrops 4, 5 and 6 (the suspension bridge tower, fireworks over the arena, the sea
// cliffs): the character of each scene. File format, detail in every board cell and the
// veil are checked for all ten backdrops by BackdropArt.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

std::string SharpPath(int k) { return "assets/pictures/picBack" + std::to_string(k) + ".jpg"; }

// The board's part of the picture (the last column and row of pixels fall outside every cell).
constexpr Rect kBoard{0, 0, 391, 391};

// Pixel kinds of the census.
bool IsDark(Pixel p) { return Luma(p) < 60; }
bool IsBlue(Pixel p) { return p.b > p.r + 30 && p.b > 90; }
bool IsGreen(Pixel p) { return p.g > p.r + 10 && p.g > p.b + 10 && p.g > 70; }
bool IsWarm(Pixel p) { return p.r > 170 && p.g > 100 && p.b < p.g - 30; }
bool IsRed(Pixel p) { return p.r > 150 && p.r > p.g + 60 && p.r > p.b + 40; }
bool IsWhite(Pixel p) { return p.r > 190 && p.g > 190 && p.b > 190; }
bool IsSandstone(Pixel p) { return p.r > p.b + 25 && p.r > 90 && p.g > p.b; }

TEST(BackdropScenes456, EachSceneKeepsItsLight) {
  // Bridge: blue sky around a sunlit stone tower; bright, neither washed out nor murky.
  const RgbImage bridge = LoadAssetImage(SharpPath(4));
  // (0.153 before the set was brought to one sharpness: softened, the cables blend into the
  // sky along their edges.)
  EXPECT_GT(ShareOf(bridge, kBoard, IsBlue), 0.14);
  EXPECT_GT(SpreadOf(bridge, kBoard, Luma).mean, 80.0);
  EXPECT_LT(SpreadOf(bridge, kBoard, Luma).mean, 190.0);

  // Fireworks: a dark night sky carrying bursts of several colours over a gold, floodlit arena.
  const RgbImage night = LoadAssetImage(SharpPath(5));
  const Rect sky{0, 0, 391, 140};
  EXPECT_GT(ShareOf(night, sky, IsDark), 0.25);  // the bursts and their glow fill much of it, yet it stays night
  EXPECT_GT(ShareOf(night, sky, IsRed), 0.003);
  EXPECT_GT(ShareOf(night, sky, IsGreen), 0.002);
  EXPECT_GT(ShareOf(night, sky, IsBlue), 0.002);
  EXPECT_GT(ShareOf(night, {0, 150, 391, 150}, IsWarm), 0.10);

  // Cliffs: layered sandstone faces on the left, a blue sea on the right, white foam at their
  // feet and on the open sea.
  const RgbImage cliffs = LoadAssetImage(SharpPath(6));
  EXPECT_GT(ShareOf(cliffs, {0, 200, 100, 191}, IsSandstone), 0.4);
  EXPECT_GT(ShareOf(cliffs, {200, 200, 191, 191}, IsBlue), 0.15);
  EXPECT_GT(ShareOf(cliffs, {60, 200, 140, 191}, IsWhite), 0.0015);
}

}  // namespace
