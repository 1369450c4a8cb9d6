// The intro screen, the game screen and the link picture: sizes and the pixels the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

constexpr Pixel kYellow{255, 255, 0};

// The rider painting inside its gilt frame on the intro screen.
constexpr Rect kPainting{154, 75, 292, 221};

// CIE L* (D65) of an sRGB pixel, 0..100.
double CieLightness(Pixel p) {
  auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
  const double f = y > 216.0 / 24389.0 ? std::cbrt(y) : (24389.0 / 27.0 * y + 16.0) / 116.0;
  return 116.0 * f - 16.0;
}

bool Inside(Rect r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// FNV-1a over the pixels of a rectangle that lie outside the painting.
uint64_t HashAroundPainting(const RgbImage& img, Rect r) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (Inside(kPainting, x, y)) continue;
      const Pixel p = img.At(x, y);
      for (int v : {p.r, p.g, p.b}) h = (h ^ uint64_t(v)) * 0x100000001b3ull;
    }
  return h;
}

TEST(ScreenArt, PicturesHaveTheirSizes) {
  const struct {
    const char* path;
    int w, h;
  } cases[] = {{"assets/pictures/picIntro.png", 600, 400},
               {"assets/pictures/picPlayground.png", 600, 400},
               {"assets/pictures/sprLink.png", 141, 20}};
  for (const auto& c : cases) {
    const RgbImage img = LoadAssetImage(c.path);
    EXPECT_EQ(img.width, c.w) << c.path;
    EXPECT_EQ(img.height, c.h) << c.path;
  }
}

class PlaygroundArt : public ::testing::Test {
 protected:
  void SetUp() override {
    img = LoadAssetImage("assets/pictures/picPlayground.png");
    ASSERT_EQ(img.width, 600);
    ASSERT_EQ(img.height, 400);
  }
  RgbImage img;
};

TEST_F(PlaygroundArt, BoardFrameIsBlack) {
  for (int y = 0; y < 400; ++y) {
    for (int x : {0, 1, 2, 3, 395, 396, 397, 398}) ASSERT_EQ(img.At(x, y), kBlack) << x << "," << y;
  }
  for (int x = 0; x <= 398; ++x) {
    for (int y : {0, 1, 2, 3, 395, 396, 397, 398, 399}) ASSERT_EQ(img.At(x, y), kBlack) << x << "," << y;
  }
}

// Nothing crowds the buttons: under RESET and QUIT (the panel's last rows) no letter of the
// credit line or anything else as bright.
TEST_F(PlaygroundArt, NothingBrightUnderTheButtons) {
  int bright = 0;
  for (int y = 395; y < 400; ++y)
    for (int x = 399; x < 600; ++x) bright += Luma(img.At(x, y)) > 140;
  EXPECT_EQ(bright, 0);
}

TEST_F(PlaygroundArt, GridLinesAreBlackAlongTheirWholeLength) {
  for (int i = 0; i <= 6; ++i) {
    const int line = 52 + 49 * i;
    for (int t = 4; t <= 394; ++t) {
      ASSERT_EQ(img.At(line, t), kBlack) << "column line x=" << line << " at y=" << t;
      ASSERT_EQ(img.At(t, line), kBlack) << "row line y=" << line << " at x=" << t;
    }
  }
}

TEST_F(PlaygroundArt, LabelBoxInteriorIsPlain) {
  const Pixel inside{34, 34, 96};
  for (int y = 18; y <= 49; ++y)
    for (int x = 416; x <= 583; ++x) ASSERT_EQ(img.At(x, y), inside) << x << "," << y;
}

TEST_F(PlaygroundArt, BoardCellsAreDarkButNotFlat) {
  // Every cell shows part of the toned painting (never a flat fill), the figure gives some
  // cells strong detail, and the board as a whole stays dark so that the pieces stand out.
  double total = 0;
  int detailed = 0;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      const Spread s = SpreadOf(img, {4 + 49 * col, 4 + 49 * row, 48, 48}, Brightness);
      total += s.mean;
      EXPECT_LT(s.mean, 120.0) << "cell " << col << "," << row;
      EXPECT_GT(s.variance, 1.5) << "cell " << col << "," << row;
      if (s.variance > 50.0) ++detailed;
    }
  EXPECT_LT(total / 64, 75.0);
  EXPECT_GT(total / 64, 15.0);  // not simply black
  EXPECT_GE(detailed, 6);
}

TEST_F(PlaygroundArt, PieceSlotsArePlainDark) {
  const struct { int x, y; } slots[] = {{457, 121}, {536, 150}, {412, 278}, {477, 278}, {542, 278}};
  for (const auto& s : slots) {
    const Pixel first = img.At(s.x, s.y);
    EXPECT_LT(first.r + first.g + first.b, 3 * 64) << s.x << "," << s.y;
    for (int y = s.y; y < s.y + 48; ++y)
      for (int x = s.x; x < s.x + 48; ++x) ASSERT_EQ(img.At(x, y), first) << x << "," << y;
  }
}

class IntroArt : public ::testing::Test {
 protected:
  void SetUp() override {
    intro = LoadAssetImage("assets/pictures/picIntro.png");
    link = LoadAssetImage("assets/pictures/sprLink.png");
    ASSERT_EQ(intro.width, 600);
    ASSERT_EQ(intro.height, 400);
    ASSERT_EQ(link.width, 141);
    ASSERT_EQ(link.height, 20);
  }
  RgbImage intro, link;
};

TEST_F(IntroArt, NormalLinkStateIsTheIntroPicture) {
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 141; ++x) ASSERT_EQ(link.At(x, y), intro.At(232 + x, 52 + y)) << x << "," << y;
}

TEST_F(IntroArt, HighlightedLinkRecoloursOnlyTheLetters) {
  int letterPixels = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 141; ++x) {
      const Pixel normal = link.At(x, y), hot = link.At(x, y + 10);
      if (normal == kWhite) {
        ++letterPixels;
        ASSERT_EQ(hot, kYellow) << x << "," << y;
      } else {
        ASSERT_EQ(hot, normal) << x << "," << y;
        ASSERT_NE(hot, kYellow) << x << "," << y;
      }
    }
  // The address is there: enough letter pixels, and spread across the rectangle.
  EXPECT_GT(letterPixels, 150);
  int firstColumn = 141, lastColumn = -1;
  for (int x = 0; x < 141; ++x)
    for (int y = 0; y < 10; ++y)
      if (link.At(x, y) == kWhite) firstColumn = std::min(firstColumn, x), lastColumn = std::max(lastColumn, x);
  EXPECT_GT(lastColumn - firstColumn, 80);
  EXPECT_LT(std::abs((firstColumn + lastColumn) - 140), 6) << "address not centred";
}

// The title stands clear of the window's top edge: in its two top rows nothing but the grainy
// background (no pixel further than the grain from the mean of the row's empty left part).
TEST_F(IntroArt, TitleKeepsAMarginBelowTheTopEdge) {
  for (int y = 0; y < 2; ++y) {
    double sum[3] = {0, 0, 0};
    for (int x = 0; x < 100; ++x) {
      const Pixel p = intro.At(x, y);
      sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
    }
    int logo = 0;
    for (int x = 0; x < 600; ++x) {
      const Pixel p = intro.At(x, y);
      const double d =
          std::max({std::abs(p.r - sum[0] / 100), std::abs(p.g - sum[1] / 100), std::abs(p.b - sum[2] / 100)});
      logo += d > 30;
    }
    RecordProperty("title_pixels_in_row_" + std::to_string(y), logo);
    EXPECT_EQ(logo, 0) << "title pixels in row " << y;
  }
}

TEST_F(IntroArt, EverythingAroundThePaintingKeepsItsPixels) {
  // The hashes of the intro screen around the painting (the title as laid out with its margin
  // above, the ground a woven cloth lit from above, the small letters in one treatment): the
  // painting may change, the title, link, frame, key legends and scroll band may not.
  const struct {
    const char* what;
    Rect r;
    uint64_t hash;
  } regions[] = {{"title", {0, 0, 600, 52}, 0x11b684fcef7d8472ull},
                 {"link row", {0, 52, 600, 10}, 0x1bc57bcd8dae9162ull},
                 {"frame top", {0, 62, 600, 13}, 0x43567e9199360d5dull},
                 {"left of the painting", {0, 75, 154, 221}, 0x951734cbea445e94ull},
                 {"right of the painting", {446, 75, 154, 221}, 0xe3814347d10405dfull},
                 {"frame bottom and key legends", {0, 296, 600, 84}, 0x8e2153b442041cf6ull},
                 {"scroll band", {0, 380, 600, 20}, 0x08c9d92c9bc075f4ull}};
  for (const auto& g : regions) EXPECT_EQ(HashAroundPainting(intro, g.r), g.hash) << g.what;
}

TEST_F(IntroArt, RiderPaintingIsLitByTheSunset) {
  const Spread lightness = SpreadOf(intro, kPainting, CieLightness);
  EXPECT_GT(lightness.mean, 28.0);
  EXPECT_LT(lightness.mean, 55.0);
  // The low sun on the right lights the horse warm on one side and leaves a cool shadow on the
  // other: both show on the chest and on the hindquarters, not one flat tone.
  const struct {
    const char* what;
    Rect r;
  } parts[] = {{"chest", {334, 136, 20, 40}}, {"hindquarters", {262, 189, 39, 39}}};
  for (const auto& part : parts) {
    const double warm = ShareOf(intro, part.r, [](Pixel p) { return CieLightness(p) > 60 && p.r - p.b > 30; });
    const double cool = ShareOf(intro, part.r, [](Pixel p) { return CieLightness(p) > 25 && p.b > p.r + 5; });
    EXPECT_GT(warm, 0.2) << part.what;
    EXPECT_GT(cool, 0.05) << part.what;
  }
}

// The horse's hindquarters are one form from the croup to the gaskin: along every row across
// the haunch the coat darkens only where it turns from the sun, never in a band with lighter
// coat on both sides of it, as when the near hind leg was a shape of its own whose top edge cast
// a shadow across the croup (dips of 58 to 68 levels there; the brushwork alone gives about 30).
TEST_F(IntroArt, HindquartersHaveNoSeamAcrossTheHaunch) {
  const Rect haunch{260, 190, 32, 25};
  for (int y = haunch.y; y < haunch.y + haunch.h; ++y) {
    std::vector<double> row;
    for (int x = haunch.x; x < haunch.x + haunch.w; ++x) row.push_back(Luma(intro.At(x, y)));
    for (size_t i = 0; i < row.size(); ++i) {
      const double before = *std::max_element(row.begin(), row.begin() + long(i) + 1);
      const double after = *std::max_element(row.begin() + long(i), row.end());
      EXPECT_LT(std::min(before, after) - row[i], 45.0) << "dark band at " << haunch.x + int(i) << "," << y;
    }
  }
}

TEST_F(IntroArt, RidersFaceReadsAtOneToOne) {
  // The face under the hat: enough lit skin to read as a face at 1x, with dark features (eye,
  // brow, moustache) inside it.
  const Rect face{313, 97, 18, 20};
  int skin = 0, x0 = 999, x1 = -1, y0 = 999, y1 = -1;
  double skinL = 0;
  for (int y = face.y; y < face.y + face.h; ++y)
    for (int x = face.x; x < face.x + face.w; ++x) {
      const Pixel p = intro.At(x, y);
      if (CieLightness(p) > 50 && p.r - p.b > 40) {
        ++skin, skinL += CieLightness(p);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
    }
  ASSERT_GE(skin, 55);
  skinL /= skin;
  int features = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (CieLightness(intro.At(x, y)) < skinL - 30) ++features;
  EXPECT_GE(features, 12);
}

// The ground round the painting is no flat periwinkle field: it is lit from above, brighter
// beside the painting than in the bottom corners, and woven, every patch with a visible
// thread texture (a plain fill with fine grain has a spread of about 2 levels).
TEST_F(IntroArt, GroundIsLitAndWoven) {
  const Rect besidePainting{90, 120, 40, 40}, corners[] = {{5, 335, 40, 40}, {555, 335, 40, 40}};
  const double lit = SpreadOf(intro, besidePainting, Brightness).mean;
  for (const Rect& corner : corners) EXPECT_GT(lit - SpreadOf(intro, corner, Brightness).mean, 10.0);
  for (const Rect& patch : {besidePainting, corners[0], corners[1], Rect{90, 30, 40, 20}})
    EXPECT_GT(std::sqrt(SpreadOf(intro, patch, Brightness).variance), 2.4) << patch.x << "," << patch.y;
}

TEST_F(IntroArt, ScrollBandIsPlainBackground) {
  const Spread band = SpreadOf(intro, {0, 380, 600, 16}, Brightness);
  EXPECT_LT(band.variance, 16.0);
  const Pixel periwinkle{109, 127, 184};
  for (int y = 380; y < 396; ++y)
    for (int x = 0; x < 600; ++x) {
      const Pixel p = intro.At(x, y);
      ASSERT_LE(std::abs(p.r - periwinkle.r), 12) << x << "," << y;
      ASSERT_LE(std::abs(p.g - periwinkle.g), 12) << x << "," << y;
      ASSERT_LE(std::abs(p.b - periwinkle.b), 12) << x << "," << y;
    }
}

}  // namespace
