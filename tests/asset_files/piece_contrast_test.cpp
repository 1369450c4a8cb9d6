// Pieces must stand out on every backdrop: a piece reads where the outer two pixels of its
// figure differ in luminance by at least 3:1 from the two pixels of backdrop just outside its
// mask, or from its own next two pixels inside (a dark rim around a light lip reads on any
// ground). Measured from the committed strips, the shared mask strip and the sharp backdrops,
// which are what a laid piece lies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

constexpr int kPiece = 48;
constexpr int kShapes = 10;  // the ordinary shapes, columns 1..10
constexpr double kStandsOut = 3.0;

const RgbImage& Picture(const std::string& path) {
  static std::map<std::string, RgbImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, LoadAssetImage(path)).first;
  return it->second;
}

std::string StripPath(int index) { return "assets/pictures/sprSymbolSet" + std::to_string(index) + ".png"; }

// Relative luminance of an sRGB colour, 0 (black) .. 1 (white).
double RelativeLuminance(Pixel p) {
  auto lin = [](uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(p.r) + 0.7152 * lin(p.g) + 0.0722 * lin(p.b);
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The bands of one shape's 48 x 48 square, as pixel indices y * 48 + x.
struct Bands {
  std::vector<int> outer;     // figure pixels 1..2 steps from the ground
  std::vector<int> inner;     // figure pixels 3..4 steps from the ground
  std::vector<int> surround;  // ground pixels 1..2 steps from the figure (holes included)
};

// Steps (8-connected) from every pixel to the nearest pixel of the other kind; beyond the
// square counts as ground.
std::vector<int> StepsToOtherKind(const std::vector<bool>& figure) {
  std::vector<int> steps(kPiece * kPiece, 99);
  for (int y = 0; y < kPiece; ++y)
    for (int x = 0; x < kPiece; ++x)
      for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
          const int nx = x + dx, ny = y + dy;
          const bool inside = nx >= 0 && ny >= 0 && nx < kPiece && ny < kPiece;
          const bool other = inside ? figure[ny * kPiece + nx] != figure[y * kPiece + x] : figure[y * kPiece + x];
          if (other) steps[y * kPiece + x] = std::min(steps[y * kPiece + x], std::max(std::abs(dx), std::abs(dy)));
        }
  return steps;
}

Bands BandsOf(const RgbImage& mask, int column) {
  std::vector<bool> figure(kPiece * kPiece);
  for (int y = 0; y < kPiece; ++y)
    for (int x = 0; x < kPiece; ++x) figure[y * kPiece + x] = mask.At(kPiece * column + x, y) == kBlack;
  const std::vector<int> steps = StepsToOtherKind(figure);
  Bands b;
  for (int i = 0; i < kPiece * kPiece; ++i) {
    if (figure[i] && steps[i] <= 2) b.outer.push_back(i);
    if (figure[i] && steps[i] >= 3 && steps[i] <= 4) b.inner.push_back(i);
    if (!figure[i] && steps[i] <= 2) b.surround.push_back(i);
  }
  return b;
}

double MeanLuminance(const RgbImage& img, int x0, int y0, const std::vector<int>& pixels) {
  double s = 0;
  for (int i : pixels) s += RelativeLuminance(img.At(x0 + i % kPiece, y0 + i / kPiece));
  return pixels.empty() ? 0 : s / double(pixels.size());
}

// One hue's figures: the mean luminance of each shape's outer band and of its best contrast
// with its own inner band.
struct HueFigures {
  std::array<double, kShapes> outer{};
  std::array<double, kShapes> selfContrast{};
};

// Mean luminance of the backdrop just outside each shape, for each of the 64 cells.
using Surrounds = std::array<std::array<double, kShapes>, 64>;
Surrounds SurroundsOn(const RgbImage& backdrop, const std::array<Bands, kShapes>& bands) {
  Surrounds around{};
  for (int cell = 0; cell < 64; ++cell) {
    const Rect r = BackdropCell(cell % 8, cell / 8);
    for (int s = 0; s < kShapes; ++s) around[cell][s] = MeanLuminance(backdrop, r.x, r.y, bands[s].surround);
  }
  return around;
}

// Share of the 64 cells of a backdrop where a piece of the hue stands out, taking for each
// cell the median over the ten shapes.
double StandOutShare(const Surrounds& around, const HueFigures& hue) {
  int standing = 0;
  for (int cell = 0; cell < 64; ++cell) {
    std::array<double, kShapes> best{};
    for (int s = 0; s < kShapes; ++s)
      best[s] = std::max(hue.selfContrast[s], ContrastRatio(hue.outer[s], around[cell][s]));
    std::sort(best.begin(), best.end());
    standing += (best[kShapes / 2 - 1] + best[kShapes / 2]) / 2 >= kStandsOut;
  }
  return standing / 64.0;
}

class PieceContrast : public testing::Test {
 protected:
  void SetUp() override {
    const RgbImage& mask = Picture(StripPath(0));
    ASSERT_EQ(mask.width, kPiece * 11);
    for (int s = 0; s < kShapes; ++s) bands_[s] = BandsOf(mask, s + 1);
    for (int h = 1; h <= 8; ++h) {
      const RgbImage& strip = Picture(StripPath(h));
      ASSERT_EQ(strip.width, kPiece * 11);
      for (int s = 0; s < kShapes; ++s) {
        const int x0 = kPiece * (s + 1);
        hues_[h].outer[s] = MeanLuminance(strip, x0, 0, bands_[s].outer);
        hues_[h].selfContrast[s] = bands_[s].inner.empty()
                                       ? 1
                                       : ContrastRatio(hues_[h].outer[s], MeanLuminance(strip, x0, 0, bands_[s].inner));
      }
    }
  }
  std::array<Bands, kShapes> bands_;
  std::array<HueFigures, 9> hues_;
};

// The measure itself, on grounds made to order: a plain ground as light as the piece's rim
// hides it unless the piece carries its own inner contrast; a black ground shows a light rim.
TEST_F(PieceContrast, MeasureTellsAHiddenPieceFromAVisibleOne) {
  RgbImage ground{400, 400, std::vector<uint8_t>(400 * 400 * 3, 0), std::vector<uint8_t>(400 * 400, 255)};
  const Surrounds black = SurroundsOn(ground, bands_);
  std::fill(ground.rgb.begin(), ground.rgb.end(), uint8_t(231));  // luminance about 0.8
  const Surrounds pale = SurroundsOn(ground, bands_);
  HueFigures light{};
  light.outer.fill(0.8);
  light.selfContrast.fill(1.2);
  EXPECT_EQ(StandOutShare(black, light), 1.0) << "a light rim on black";
  EXPECT_EQ(StandOutShare(pale, light), 0.0) << "a light rim on a ground as light";
  light.selfContrast.fill(3.5);
  EXPECT_EQ(StandOutShare(pale, light), 1.0) << "a double rim on a ground as light";
  // The median over the shapes: six readable shapes of ten carry a cell, four do not.
  for (int s = 0; s < 4; ++s) light.selfContrast[s] = 1.0;
  EXPECT_EQ(StandOutShare(pale, light), 1.0) << "six of ten shapes readable";
  for (int s = 4; s < 6; ++s) light.selfContrast[s] = 1.0;
  EXPECT_EQ(StandOutShare(pale, light), 0.0) << "four of ten shapes readable";
}

// Every hue stands out in at least 90 % of the cells of every backdrop.
TEST_F(PieceContrast, EveryHueStandsOutOnEveryBackdrop) {
  std::ostringstream table;
  table << "backdrop: share of cells per hue 1..8\n";
  for (int k = 0; k < 10; ++k) {
    const RgbImage& backdrop = Picture("assets/pictures/picBack" + std::to_string(k) + ".jpg");
    ASSERT_EQ(backdrop.width, 400);
    const Surrounds around = SurroundsOn(backdrop, bands_);
    table << "  " << k << ":";
    for (int h = 1; h <= 8; ++h) {
      const double share = StandOutShare(around, hues_[h]);
      table << " " << std::lround(100 * share);
      RecordProperty("stand_out_" + std::to_string(k) + "_" + std::to_string(h), std::to_string(share));
      EXPECT_GE(share, 0.9) << "hue " << h << " on backdrop " << k;
    }
    table << "\n";
  }
  std::cout << table.str();
}

// The ten shapes weigh alike: the ink of the largest covers at most 1.5 times the cell of the
// smallest (a heart beside a thin sign reads as a different size of piece).
TEST_F(PieceContrast, ShapesCarryEvenWeight) {
  const RgbImage& mask = Picture(StripPath(0));
  int least = kPiece * kPiece, most = 0;
  for (int c = 1; c <= kShapes; ++c) {
    const int ink = int(
        ShareOf(mask, {kPiece * c, 0, kPiece, kPiece}, [](Pixel p) { return p == kBlack; }) * kPiece * kPiece + 0.5);
    RecordProperty("ink_" + std::to_string(c), std::to_string(ink));
    std::cout << "ink of shape " << c << ": " << ink << "\n";
    least = std::min(least, ink), most = std::max(most, ink);
  }
  EXPECT_LE(most, least * 3 / 2) << "ink from " << least << " to " << most << " pixels";
}

}  // namespace
