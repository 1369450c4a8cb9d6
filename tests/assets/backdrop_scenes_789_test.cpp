// Backdrops 7, 8 and 9 (the lattice tower by day, the tower at night, the marble mausoleum)
// and their veiled twins: the veil, and the character of each scene. File format and detail
// in every board cell are checked for all ten backdrops by BackdropArt.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/asset_image.h"

namespace {

using pelbo::test::LoadAssetImage;
using pelbo::test::RepoPath;
using pelbo::test::RgbImage;

constexpr int kScenes[] = {7, 8, 9};

std::string SharpPath(int k) { return "assets/pictures/picBack" + std::to_string(k) + ".jpg"; }
std::string VeiledPath(int k) { return "assets/pictures/picBackB" + std::to_string(k) + ".jpg"; }

double Luma(const RgbImage& img, int x, int y) {
  const auto p = img.At(x, y);
  return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
}

std::vector<double> LumaPlane(const RgbImage& img) {
  std::vector<double> out(static_cast<size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) out[static_cast<size_t>(y) * img.width + x] = Luma(img, x, y);
  return out;
}

// The veil is darker, toned sepia, and lies exactly over its picture: its luminance matches
// the sharp picture best without any shift.
TEST(BackdropScenes789, VeilIsDarkerSepiaAndAligned) {
  for (int k : kScenes) {
    const RgbImage sharp = LoadAssetImage(SharpPath(k));
    const RgbImage veil = LoadAssetImage(VeiledPath(k));
    ASSERT_EQ(veil.width, sharp.width);
    ASSERT_EQ(veil.height, sharp.height);
    const std::vector<double> a = LumaPlane(sharp), b = LumaPlane(veil);
    const int w = sharp.width, h = sharp.height;

    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < a.size(); ++i) meanA += a[i], meanB += b[i];
    meanA /= static_cast<double>(a.size());
    meanB /= static_cast<double>(b.size());
    EXPECT_LT(meanB, meanA) << "picBackB" << k << " is not darker";

    int notSepia = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto p = veil.At(x, y);
        if (p.r + 6 < p.g || p.g + 6 < p.b) ++notSepia;
      }
    EXPECT_LT(notSepia, w * h / 200) << "picBackB" << k << " has colours outside the sepia ramp";

    auto correlation = [&](int dx, int dy) {
      double sab = 0, saa = 0, sbb = 0;
      for (int y = 8; y < h - 8; ++y)
        for (int x = 8; x < w - 8; ++x) {
          const double va = a[static_cast<size_t>(y + dy) * w + x + dx] - meanA;
          const double vb = b[static_cast<size_t>(y) * w + x] - meanB;
          sab += va * vb, saa += va * va, sbb += vb * vb;
        }
      return sab / std::sqrt(saa * sbb);
    };
    const double centred = correlation(0, 0);
    EXPECT_GT(centred, 0.8) << "picBackB" << k << " does not show its picture";
    for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
      EXPECT_GT(centred, correlation(dx, dy)) << "picBackB" << k << " is shifted by " << dx << "," << dy;
  }
}

struct Census {
  double meanLuma = 0;
  double blueSky = 0;     // share of clearly blue pixels
  double warmLight = 0;   // share of bright gold and amber pixels
  double nearWhite = 0;   // share of bright, nearly neutral pixels
};

Census TakeCensus(const RgbImage& img, int y0, int y1) {
  Census c;
  const double n = double(img.width) * (y1 - y0);
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < img.width; ++x) {
      const auto p = img.At(x, y);
      c.meanLuma += Luma(img, x, y) / n;
      if (p.b > p.r + 40 && p.b > 120) c.blueSky += 1 / n;
      if (p.r > 190 && p.g > 110 && p.b < p.g - 30) c.warmLight += 1 / n;
      if (p.r > 200 && p.g > 200 && p.b > 190 && std::abs(p.r - p.b) < 40) c.nearWhite += 1 / n;
    }
  return c;
}

TEST(BackdropScenes789, EachSceneKeepsItsLight) {
  // Day: a blue sky behind brown ironwork, neither washed out nor murky.
  const Census day = TakeCensus(LoadAssetImage(SharpPath(7)), 0, 391);
  EXPECT_GT(day.blueSky, 0.20);
  EXPECT_GT(day.meanLuma, 80.0);
  EXPECT_LT(day.meanLuma, 190.0);

  // Night: dark overall, with a gold tower and lamps that really glow.
  const Census night = TakeCensus(LoadAssetImage(SharpPath(8)), 0, 391);
  EXPECT_LT(night.meanLuma, 90.0);
  EXPECT_GT(night.warmLight, 0.01);

  // Marble: white building in the upper half and its mirror image in the pool below.
  const RgbImage tomb = LoadAssetImage(SharpPath(9));
  EXPECT_GT(TakeCensus(tomb, 0, 200).nearWhite, 0.03);
  EXPECT_GT(TakeCensus(tomb, 200, 391).nearWhite, 0.01);
}

}  // namespace
