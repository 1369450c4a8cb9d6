// The burst that plays over a cleared line must show over every backdrop: over the palest cell
// of a sky as well as over the darkest cell of a night scene. It is drawn with a masked copy
// (AND mask, OR figure) into the 36 x 36 square inset by 6 pixels in a 48 x 48 board cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

constexpr int kFrame = 36;
constexpr int kFrames = 9;
constexpr int kCell = 48;
constexpr int kInset = 6;

struct CellPick {
  int x = 0, y = 0;
  double mean = 0;
};

// The brightest and the darkest of the 64 board cells of a backdrop, by mean luma.
std::pair<CellPick, CellPick> BrightestAndDarkestCell(const RgbImage& back) {
  CellPick bright{0, 0, -1}, dark{0, 0, 1e9};
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      const Rect cell = BackdropCell(col, row);
      const CellPick c{cell.x, cell.y, SpreadOf(back, cell, Luma).mean};
      if (c.mean > bright.mean) bright = c;
      if (c.mean < dark.mean) dark = c;
    }
  return {bright, dark};
}

// Share of the burst's outline band (figure pixels within two pixels of its edge) that stands
// out from the backdrop around it: a pixel stands out when its luma differs by at least 60 from
// the mean of the uncovered backdrop pixels in its 5 x 5 neighbourhood.
double OutlineThatStandsOut(const RgbImage& hit, int frame, const RgbImage& back, CellPick cell) {
  auto inFigure = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < kFrame && y < kFrame && hit.At(kFrame * frame + x, kFrame + y) == kBlack;
  };
  // Backdrop luma under the square, over a margin of two pixels all round.
  auto under = [&](int x, int y) { return Luma(back.At(cell.x + kInset + x, cell.y + kInset + y)); };
  int band = 0, standing = 0;
  for (int y = 0; y < kFrame; ++y)
    for (int x = 0; x < kFrame; ++x) {
      if (!inFigure(x, y)) continue;
      double bgSum = 0;
      int bgCount = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (!inFigure(x + dx, y + dy)) bgSum += under(x + dx, y + dy), ++bgCount;
      if (bgCount == 0) continue;  // deep inside: not part of the outline
      ++band;
      standing += std::fabs(Luma(hit.At(kFrame * frame + x, y)) - bgSum / bgCount) >= 60;
    }
  return band ? double(standing) / band : 0;
}

TEST(HitBurst, KeepsToASixteenColourPalette) {
  const RgbImage hit = LoadAssetImage("assets/pictures/sprHit.png");
  ASSERT_EQ(hit.width, kFrame * kFrames);
  std::set<uint32_t> colours;
  for (int y = 0; y < hit.height; ++y)
    for (int x = 0; x < hit.width; ++x) {
      colours.insert(Pack(hit.At(x, y)));
    }
  EXPECT_LE(colours.size(), 16u);
  // A dark edge and a bright body: both must be there for the burst to show on any ground.
  int darkest = 255, brightest = 0;
  for (uint32_t c : colours) {
    if (c == 0 || c == 0xFFFFFF) continue;  // black and white also serve the masks
    const int l = int(Luma({uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)}));
    darkest = std::min(darkest, l), brightest = std::max(brightest, l);
  }
  EXPECT_LT(darkest, 60);
  EXPECT_GT(brightest, 200);
}

TEST(HitBurst, ShowsOverThePalestAndTheDarkestCellOfEveryBackdrop) {
  const RgbImage hit = LoadAssetImage("assets/pictures/sprHit.png");
  ASSERT_EQ(hit.width, kFrame * kFrames);
  for (int k = 0; k < 10; ++k) {
    const std::string path = "assets/pictures/picBack" + std::to_string(k) + ".jpg";
    const RgbImage back = LoadAssetImage(path);
    ASSERT_EQ(back.width, 400) << path;
    const auto [bright, dark] = BrightestAndDarkestCell(back);
    for (int f = 0; f < kFrames; ++f) {
      // At least a third of the outline stands clearly apart from the backdrop around it.
      for (const CellPick& cell : {bright, dark}) {
        const double share = OutlineThatStandsOut(hit, f, back, cell);
        EXPECT_GE(share, 0.33) << path << " cell at " << cell.x << "," << cell.y << " (mean luma " << cell.mean
                               << "), frame " << f << ": " << share << " of the outline stands out";
      }
    }
  }
}

}  // namespace
