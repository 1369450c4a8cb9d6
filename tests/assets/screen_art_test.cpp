// The intro screen, the game screen and the link picture: sizes and the pixels the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

// The colour the letters of the link picture take in its highlighted state.
constexpr Pixel kYellow{255, 255, 0};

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

// Loads the game-screen picture before each test; an ASSERT that fails in SetUp stops the test
// before its body runs.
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
  // The frame covers columns 0 to 3 and 395 to 398 over all rows, and rows 0 to 3 and 395 to 399
  // over columns 0 to 398.
  for (int y = 0; y < 400; ++y) {
    for (int x : {0, 1, 2, 3, 395, 396, 397, 398}) ASSERT_EQ(img.At(x, y), kBlack) << x << "," << y;
  }
  for (int x = 0; x <= 398; ++x) {
    for (int y : {0, 1, 2, 3, 395, 396, 397, 398, 399}) ASSERT_EQ(img.At(x, y), kBlack) << x << "," << y;
  }
}

TEST_F(PlaygroundArt, GridLinesAreBlackAlongTheirWholeLength) {
  for (int i = 0; i <= 6; ++i) {
    // Cells are 48 pixels wide with a one-pixel line between them. Column 0 spans 4 to 51 and the
    // first line lies at 52. The seventh line lies at 52 + 49 * 6 = 346, before the last cell, 347
    // to 394.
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
      // Cell (col, row) is the 48 x 48 square starting at 4 + 49 * col, 4 + 49 * row, between the
      // grid lines.
      const Spread s = SpreadOf(img, {4 + 49 * col, 4 + 49 * row, 48, 48}, Brightness);
      total += s.mean;
      EXPECT_LT(s.mean, 120.0) << "cell " << col << "," << row;
      EXPECT_GT(s.variance, 1.5) << "cell " << col << "," << row;
      // Counts cells whose spread is far above the 1.5 floor, taken as cells with strong detail.
      if (s.variance > 50.0) ++detailed;
    }
  EXPECT_LT(total / 64, 75.0);
  EXPECT_GT(total / 64, 15.0);  // not simply black
  EXPECT_GE(detailed, 6);
}

TEST_F(PlaygroundArt, PieceSlotsArePlainDark) {
  const struct {
    int x, y;
  } slots[] = {{457, 121}, {536, 150}, {412, 278}, {477, 278}, {542, 278}};
  for (const auto& s : slots) {
    // Each slot must be one flat colour, taken from its top-left pixel, whose channels sum below
    // 192, an average under 64.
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
  // The first ten rows of sprLink are the normal state and must equal the intro picture at (232,
  // 52).
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 141; ++x) ASSERT_EQ(link.At(x, y), intro.At(232 + x, 52 + y)) << x << "," << y;
}

TEST_F(IntroArt, HighlightedLinkRecoloursOnlyTheLetters) {
  int letterPixels = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 141; ++x) {
      // Rows 10 to 19 hold the highlighted state, compared pixel by pixel with the row ten above.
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
  // With columns 0 to 140 the centre is 70, so first + last must lie within 6 of 140, which puts
  // the midpoint within 3 pixels of the centre.
  EXPECT_LT(std::abs((firstColumn + lastColumn) - 140), 6) << "address not centred";
}

TEST_F(IntroArt, ScrollBandIsPlainBackground) {
  // Rows 380 to 395 across the whole width.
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
