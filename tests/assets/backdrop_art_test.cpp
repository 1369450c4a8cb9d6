// The ten backdrops and their veiled twins: file format and size, real detail spread over
// the board, and a veil that is darker, less colourful, warm, and lies exactly over its
// own picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/asset_image.h"

namespace {

using pelbo::test::LoadAssetImage;
using pelbo::test::RepoPath;
using pelbo::test::RgbImage;

constexpr int kBackdrops = 10;
constexpr int kSize = 400;

std::string SharpPath(int k) { return "assets/pictures/picBack" + std::to_string(k) + ".jpg"; }
std::string VeiledPath(int k) { return "assets/pictures/picBackB" + std::to_string(k) + ".jpg"; }

// Decoding twenty pictures once is enough for every test here.
const RgbImage& Picture(const std::string& path) {
  static std::map<std::string, RgbImage> cache;
  auto it = cache.find(path);
  if (it == cache.end()) it = cache.emplace(path, LoadAssetImage(path)).first;
  return it->second;
}

struct Plane {
  int w = 0, h = 0;
  std::vector<double> v;
  double& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
  double at(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }
};

Plane Luma(const RgbImage& img) {
  Plane p{img.width, img.height, std::vector<double>(static_cast<size_t>(img.width) * img.height)};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const auto c = img.At(x, y);
      p.at(x, y) = 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
    }
  return p;
}

Plane FromFunction(const std::function<double(int, int)>& f) {
  Plane p{kSize, kSize, std::vector<double>(static_cast<size_t>(kSize) * kSize)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) p.at(x, y) = f(x, y);
  return p;
}

// Separable box blur with clamped borders.
Plane BoxBlur(const Plane& in, int r) {
  Plane tmp = in, out = in;
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      double s = 0;
      for (int d = -r; d <= r; ++d) s += in.at(std::clamp(x + d, 0, in.w - 1), y);
      tmp.at(x, y) = s / (2 * r + 1);
    }
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      double s = 0;
      for (int d = -r; d <= r; ++d) s += tmp.at(x, std::clamp(y + d, 0, in.h - 1));
      out.at(x, y) = s / (2 * r + 1);
    }
  return out;
}

// Gradient magnitude in grey levels per pixel (central differences, one-sided at the border).
Plane Gradient(const Plane& in) {
  Plane out = in;
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      const int xl = std::max(0, x - 1), xr = std::min(in.w - 1, x + 1);
      const int yu = std::max(0, y - 1), yd = std::min(in.h - 1, y + 1);
      const double gx = (in.at(xr, y) - in.at(xl, y)) / (xr - xl);
      const double gy = (in.at(x, yd) - in.at(x, yu)) / (yd - yu);
      out.at(x, y) = std::sqrt(gx * gx + gy * gy);
    }
  return out;
}

// Detail of each of the 64 board cells: the mean gradient of the luminance over the 48 x 48
// square the cell shows. A light blur first keeps JPEG noise and film grain from counting.
std::array<double, 64> CellDetail(const Plane& luma) {
  const Plane g = Gradient(BoxBlur(luma, 1));
  std::array<double, 64> cells{};
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) {
      double s = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) s += g.at(49 * c + x, 49 * r + y);
      cells[8 * r + c] = s / (48 * 48);
    }
  return cells;
}

// The median cell: at least half the board has to show this much detail.
double MedianCellDetail(const Plane& luma) {
  std::array<double, 64> cells = CellDetail(luma);
  std::nth_element(cells.begin(), cells.begin() + 32, cells.end());
  return cells[32];
}

// Twice the steepest smooth ramp a backdrop could hold (black to white across the board is
// about 0.65 levels per pixel); the fixtures below show that flat, smooth and banded fills
// stay under it.
constexpr double kDetailBar = 1.5;

// Hasler and Suesstrunk's colourfulness: spread and mean of the opponent colour channels.
double Colourfulness(const RgbImage& img) {
  double srg = 0, syb = 0, srg2 = 0, syb2 = 0;
  const double n = static_cast<double>(img.width) * img.height;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const auto p = img.At(x, y);
      const double rg = double(p.r) - p.g, yb = 0.5 * (double(p.r) + p.g) - p.b;
      srg += rg, syb += yb, srg2 += rg * rg, syb2 += yb * yb;
    }
  const double mrg = srg / n, myb = syb / n;
  const double spread = std::sqrt(std::max(0.0, srg2 / n - mrg * mrg) + std::max(0.0, syb2 / n - myb * myb));
  return spread + 0.3 * std::sqrt(mrg * mrg + myb * myb);
}

double Mean(const Plane& p) {
  double s = 0;
  for (double v : p.v) s += v;
  return s / static_cast<double>(p.v.size());
}

// Pearson correlation of a with b displaced by (dx, dy), over the interior.
double Correlation(const Plane& a, const Plane& b, int dx, int dy) {
  constexpr int m = 8;
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, n = 0;
  for (int y = m; y < a.h - m; ++y)
    for (int x = m; x < a.w - m; ++x) {
      const double u = a.at(x, y), v = b.at(x + dx, y + dy);
      sa += u, sb += v, saa += u * u, sbb += v * v, sab += u * v, n += 1;
    }
  const double ca = saa / n - (sa / n) * (sa / n), cb = sbb / n - (sb / n) * (sb / n);
  return (sab / n - (sa / n) * (sb / n)) / std::sqrt(ca * cb);
}

// Where the edges of a picture are, on the scale the veil's blur leaves intact.
Plane EdgeMap(const RgbImage& img) { return Gradient(BoxBlur(Luma(img), 2)); }

struct JpegHeader {
  bool baseline = false, metadata = false;
  int width = 0, height = 0, components = 0;
  std::vector<int> sampling;  // per component; 0x11 means full resolution
};

// Walks the markers up to the frame header.
JpegHeader ReadJpegHeader(const std::string& path) {
  std::ifstream in(RepoPath(path), std::ios::binary);
  const std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  JpegHeader h;
  if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return h;
  size_t i = 2;
  while (i + 10 <= d.size() && d[i] == 0xFF) {
    const int marker = d[i + 1];
    const size_t len = (static_cast<size_t>(d[i + 2]) << 8) | d[i + 3];
    if ((marker >= 0xE1 && marker <= 0xEF) || marker == 0xFE) h.metadata = true;
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      h.baseline = marker == 0xC0;
      h.height = (d[i + 5] << 8) | d[i + 6];
      h.width = (d[i + 7] << 8) | d[i + 8];
      h.components = d[i + 9];
      for (int c = 0; c < h.components && i + 11 + 3 * c < d.size(); ++c) h.sampling.push_back(d[i + 11 + 3 * c]);
      return h;
    }
    i += 2 + len;
  }
  return h;
}

TEST(BackdropArt, FilesAreBaseline444JpegsOfBoardSize) {
  for (int k = 0; k < kBackdrops; ++k)
    for (const std::string& path : {SharpPath(k), VeiledPath(k)}) {
      const JpegHeader h = ReadJpegHeader(path);
      EXPECT_TRUE(h.baseline) << path << " is not a baseline JPEG";
      EXPECT_FALSE(h.metadata) << path << " carries metadata";
      EXPECT_EQ(h.components, 3) << path;
      EXPECT_EQ(h.sampling, std::vector<int>(3, 0x11)) << path << " has subsampled chroma";
      const RgbImage& img = Picture(path);
      EXPECT_EQ(img.width, kSize) << path;
      EXPECT_EQ(img.height, kSize) << path;
    }
}

// The detail bar must reject what a lazy backdrop would be; otherwise it proves nothing.
TEST(BackdropArt, DetailBarRejectsFlatSmoothAndBandedFills) {
  const struct {
    const char* name;
    Plane plane;
  } fixtures[] = {
      {"flat grey", FromFunction([](int, int) { return 128.0; })},
      {"diagonal ramp black to white", FromFunction([](int x, int y) { return 255.0 * (x + y) / (2.0 * (kSize - 1)); })},
      {"radial vignette", FromFunction([](int x, int y) {
         return 230.0 - 0.9 * std::hypot(x - 200.0, y - 200.0);
       })},
      {"posterised ramp in ten bands", FromFunction([](int, int y) { return 10.0 + 25.0 * (y / 40); })},
      {"banded sky with a hard horizon", FromFunction([](int, int y) {
         return y < 250 ? 200.0 - 12.0 * (y / 25) : 60.0 + 0.1 * y;
       })},
      {"flat grey under film grain", FromFunction([seed = uint32_t{12345}](int, int) mutable {
         seed = seed * 1664525u + 1013904223u;
         return 128.0 + static_cast<double>(seed >> 24) / 255.0 * 10.0 - 5.0;
       })},
  };
  for (const auto& f : fixtures) EXPECT_LT(MedianCellDetail(f.plane), kDetailBar) << f.name;

  // ...and accepts fine texture, so the bar is not out of reach either.
  const Plane textured = FromFunction([](int x, int y) { return 128.0 + 40.0 * std::sin(x * 0.7) * std::cos(y * 0.5); });
  EXPECT_GT(MedianCellDetail(textured), kDetailBar);
}

TEST(BackdropArt, EveryBackdropShowsDetailAcrossTheBoard) {
  for (int k = 0; k < kBackdrops; ++k) {
    const RgbImage& img = Picture(SharpPath(k));
    ASSERT_EQ(img.width, kSize) << SharpPath(k);
    EXPECT_GT(MedianCellDetail(Luma(img)), kDetailBar) << SharpPath(k) << ": most board cells would show a flat fill";
  }
}

// The player uncovers the picture cell by cell: not one of the 64 squares may be a flat patch.
TEST(BackdropArt, EveryBoardCellShowsDetail) {
  for (int k = 0; k < kBackdrops; ++k) {
    const RgbImage& img = Picture(SharpPath(k));
    ASSERT_EQ(img.width, kSize) << SharpPath(k);
    ASSERT_EQ(img.height, kSize) << SharpPath(k);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        double sum = 0, sum2 = 0;
        for (int y = 49 * row; y < 49 * row + 48; ++y)
          for (int x = 49 * col; x < 49 * col + 48; ++x) {
            const auto p = img.At(x, y);
            const double v = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            sum += v;
            sum2 += v * v;
          }
        const double mean = sum / (48 * 48);
        const double spread = std::sqrt(std::max(0.0, sum2 / (48 * 48) - mean * mean));
        EXPECT_GT(spread, 4.0) << SharpPath(k) << " cell " << col << "," << row;
      }
  }
}

TEST(BackdropArt, VeilIsDarkerLessColourfulAndWarm) {
  for (int k = 0; k < kBackdrops; ++k) {
    const RgbImage& sharp = Picture(SharpPath(k));
    const RgbImage& veil = Picture(VeiledPath(k));
    ASSERT_EQ(sharp.width, kSize);
    ASSERT_EQ(veil.width, kSize);
    EXPECT_LT(Mean(Luma(veil)), 0.9 * Mean(Luma(sharp))) << VeiledPath(k) << " is not clearly darker";
    EXPECT_LT(Colourfulness(veil), Colourfulness(sharp)) << VeiledPath(k) << " is more colourful than its picture";
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const auto p = veil.At(x, y);
        r += p.r, g += p.g, b += p.b;
      }
    EXPECT_GT(r, g) << VeiledPath(k) << " is not toned sepia";
    EXPECT_GT(g, b) << VeiledPath(k) << " is not toned sepia";
  }
}

// The board shows the veil and the picture through the same cell squares, so the veil must
// show the same edges in the same places: its edge map matches its own picture's best
// without any shift, and far better than any other picture's.
TEST(BackdropArt, VeilLiesExactlyOverItsOwnPicture) {
  std::vector<Plane> sharpEdges, veilEdges;
  for (int k = 0; k < kBackdrops; ++k) {
    const RgbImage& sharp = Picture(SharpPath(k));
    const RgbImage& veil = Picture(VeiledPath(k));
    ASSERT_EQ(sharp.width, kSize);
    ASSERT_EQ(veil.width, kSize);
    sharpEdges.push_back(EdgeMap(sharp));
    veilEdges.push_back(EdgeMap(veil));
  }
  for (int k = 0; k < kBackdrops; ++k) {
    const double own = Correlation(sharpEdges[k], veilEdges[k], 0, 0);
    EXPECT_GT(own, 0.6) << VeiledPath(k) << " does not show the edges of its picture";
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}})
      EXPECT_GT(own, Correlation(sharpEdges[k], veilEdges[k], dx, dy))
          << VeiledPath(k) << " fits its picture better shifted by " << dx << "," << dy;
    for (int j = 0; j < kBackdrops; ++j) {
      if (j == k) continue;
      EXPECT_GT(own, Correlation(sharpEdges[k], veilEdges[j], 0, 0) + 0.3)
          << SharpPath(k) << " matches " << VeiledPath(j) << " almost as well as its own veil";
    }
  }
}

}  // namespace
