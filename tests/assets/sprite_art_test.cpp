// Checks the committed sprite pictures against the layout and mask rules that the drawing code
// relies on: masked copies (AND mask, OR figure) must leave the background untouched outside a
// figure and show exactly the figure inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/art_measures.h"
#include "tests/support/asset_image.h"

namespace {

using namespace pelbo::test;

constexpr int kPiece = 48;
constexpr int kColumns = 11;

std::string StripPath(int index) { return "assets/pictures/sprSymbolSet" + std::to_string(index) + ".png"; }

// Counts mask-black pixels; reports every pixel that breaks the mask rule: the mask must be
// strictly black or white and the figure pure black wherever the mask is white.
int CheckMaskedFigure(const RgbImage& figure, Rect f, const RgbImage& mask, Rect m, const std::string& what) {
  int opaque = 0, bad = 0;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const Pixel mp = mask.At(m.x + x, m.y + y);
      const Pixel fp = figure.At(f.x + x, f.y + y);
      if (mp != kBlack && mp != kWhite) {
        if (bad++ < 3) ADD_FAILURE() << what << ": grey mask pixel at " << x << "," << y;
      } else if (mp == kWhite && fp != kBlack) {
        if (bad++ < 3) ADD_FAILURE() << what << ": figure not black outside its mask at " << x << "," << y;
      }
      opaque += mp == kBlack;
    }
  return opaque;
}

// A fixed pseudo-random background, so that no mask fault can hide behind a plain colour.
std::vector<uint32_t> NoisyBackground(int n) {
  std::vector<uint32_t> bg(n);
  uint32_t s = 12345;
  for (auto& v : bg) {
    s = s * 1664525u + 1013904223u;
    v = s >> 8;
  }
  return bg;
}

TEST(SpriteArt, EveryPictureHasItsFixedSize) {
  const struct {
    std::string path;
    int w, h;
  } pictures[] = {
      {StripPath(0), 528, 48}, {StripPath(1), 528, 48}, {StripPath(2), 528, 48},
      {StripPath(3), 528, 48}, {StripPath(4), 528, 48}, {StripPath(5), 528, 48},
      {StripPath(6), 528, 48}, {StripPath(7), 528, 48}, {StripPath(8), 528, 48},
      {"assets/pictures/sprHit.png", 324, 72},          {"assets/pictures/picFonte.png", 868, 32},
      {"assets/icon/pelbo-colors-16.png", 16, 16},      {"assets/icon/pelbo-colors-32.png", 32, 32},
      {"assets/icon/pelbo-colors-48.png", 48, 48},      {"assets/icon/pelbo-colors-64.png", 64, 64},
      {"assets/icon/pelbo-colors-128.png", 128, 128},   {"assets/icon/pelbo-colors-256.png", 256, 256},
  };
  for (const auto& p : pictures) {
    const RgbImage img = LoadAssetImage(p.path);
    EXPECT_EQ(img.width, p.w) << p.path;
    EXPECT_EQ(img.height, p.h) << p.path;
  }
}

TEST(SpriteArt, PieceStripsFollowTheMaskRuleWithReadableFigures) {
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  for (int hue = 1; hue <= 8; ++hue) {
    const RgbImage strip = LoadAssetImage(StripPath(hue));
    ASSERT_EQ(strip.width, kPiece * kColumns);
    for (int c = 0; c < kColumns; ++c) {
      const Rect r{kPiece * c, 0, kPiece, kPiece};
      const int opaque = CheckMaskedFigure(strip, r, mask, r, "strip " + std::to_string(hue) + " column " + std::to_string(c));
      // Fewer pixels than a 17 x 17 block cannot read as a figure at this size; more than three
      // quarters of the cell is a blob, not one of the outlined shapes.
      EXPECT_GT(opaque, 300) << "column " << c;
      EXPECT_LT(opaque, 1750) << "column " << c;
    }
  }
}

TEST(SpriteArt, HollowFiguresLetTheBoardShowThrough) {
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  // A point well inside each hollow figure: square, ring, triangle (below its middle), diamond.
  const struct {
    int column, x, y;
  } holes[] = {{1, 24, 24}, {2, 24, 24}, {4, 24, 32}, {5, 24, 24}};
  for (const auto& h : holes) {
    EXPECT_EQ(mask.At(kPiece * h.column + h.x, h.y), kWhite) << "column " << h.column;
    EXPECT_EQ(mask.At(kPiece * h.column + h.x, 0), kWhite) << "column " << h.column << " touches the cell edge";
  }
  // The solid ones are solid at their heart: plus, star, heart.
  for (int c : {3, 6, 10}) EXPECT_EQ(mask.At(kPiece * c + 24, 26), kBlack) << "column " << c;
}

TEST(SpriteArt, WildFigureIsTheSameInEveryStripAndHuesAreDistinct) {
  const RgbImage first = LoadAssetImage(StripPath(1));
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(first.width, kPiece * kColumns);
  std::array<std::array<double, 3>, 9> mean{};
  for (int hue = 1; hue <= 8; ++hue) {
    const RgbImage strip = LoadAssetImage(StripPath(hue));
    ASSERT_EQ(strip.width, kPiece * kColumns);
    int differing = 0;
    for (int y = 0; y < kPiece; ++y)
      for (int x = 0; x < kPiece; ++x) differing += strip.At(x, y) != first.At(x, y);
    EXPECT_EQ(differing, 0) << "wild figure of strip " << hue;
    // Mean colour of the hollow square, over its footprint only.
    int n = 0;
    for (int y = 0; y < kPiece; ++y)
      for (int x = kPiece; x < 2 * kPiece; ++x) {
        if (mask.At(x, y) != kBlack) continue;
        const Pixel p = strip.At(x, y);
        mean[hue][0] += p.r, mean[hue][1] += p.g, mean[hue][2] += p.b;
        ++n;
      }
    for (auto& v : mean[hue]) v /= n;
  }
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) {
      const double d = std::hypot(mean[a][0] - mean[b][0], mean[a][1] - mean[b][1], mean[a][2] - mean[b][2]);
      EXPECT_GT(d, 40) << "hues " << a << " and " << b << " are too alike";
    }
}

// Number of 4-connected regions of the cell's pixels that are (or are not) figure.
int Regions(const RgbImage& mask, int column, bool figure) {
  std::vector<int> seen(kPiece * kPiece, 0);
  auto member = [&](int x, int y) { return (mask.At(kPiece * column + x, y) == kBlack) == figure; };
  int regions = 0;
  for (int start = 0; start < kPiece * kPiece; ++start) {
    if (seen[start] || !member(start % kPiece, start / kPiece)) continue;
    ++regions;
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % kPiece, y = i / kPiece;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= kPiece || n[1] >= kPiece) continue;
        const int j = n[1] * kPiece + n[0];
        if (!seen[j] && member(n[0], n[1])) seen[j] = 1, todo.push_back(j);
      }
    }
  }
  return regions;
}

TEST(SpriteArt, WildKeyIsOneShapeWithAnOpenBowFromCornerToCorner) {
  // The mask strip serves every hue, so one silhouette for all of them.
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  EXPECT_EQ(Regions(mask, 0, true), 1) << "the key falls apart into pieces";
  // The ground around it plus the eye of the bow.
  EXPECT_EQ(Regions(mask, 0, false), 2) << "the bow is not an open ring";
  // The key lies diagonally: bow in the top left quarter, bit in the bottom right one.
  int topLeft = 0, bottomRight = 0;
  for (int y = 0; y < kPiece / 2; ++y)
    for (int x = 0; x < kPiece / 2; ++x) {
      topLeft += mask.At(x, y) == kBlack;
      bottomRight += mask.At(kPiece / 2 + x, kPiece / 2 + y) == kBlack;
    }
  EXPECT_GT(topLeft, 100);
  EXPECT_GT(bottomRight, 100);
}

TEST(SpriteArt, MaskedCopyOfAnyPieceKeepsTheBackgroundOutsideTheFigure) {
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  const std::vector<uint32_t> background = NoisyBackground(kPiece * kPiece);
  for (int hue = 1; hue <= 8; ++hue) {
    const RgbImage strip = LoadAssetImage(StripPath(hue));
    ASSERT_EQ(strip.width, kPiece * kColumns);
    for (int c = 0; c < kColumns; ++c) {
      int wrong = 0;
      for (int y = 0; y < kPiece; ++y)
        for (int x = 0; x < kPiece; ++x) {
          const uint32_t bg = background[y * kPiece + x];
          const uint32_t m = Pack(mask.At(kPiece * c + x, y));
          const uint32_t f = Pack(strip.At(kPiece * c + x, y));
          const uint32_t out = (bg & m) | f;
          const uint32_t expected = m == 0 ? f : bg;
          wrong += out != expected;
        }
      EXPECT_EQ(wrong, 0) << "strip " << hue << " column " << c;
    }
  }
}

TEST(SpriteArt, HitBurstGrowsThenHollowsOut) {
  const RgbImage hit = LoadAssetImage("assets/pictures/sprHit.png");
  ASSERT_EQ(hit.width, 324);
  ASSERT_EQ(hit.height, 72);
  int area[9];
  for (int f = 0; f < 9; ++f) {
    area[f] = CheckMaskedFigure(hit, {36 * f, 0, 36, 36}, hit, {36 * f, 36, 36, 36}, "hit frame " + std::to_string(f));
    EXPECT_GT(area[f], 20) << "frame " << f;
  }
  for (int f = 1; f <= 3; ++f) EXPECT_GT(area[f], area[f - 1]) << "solid burst must grow at frame " << f;
  for (int f = 4; f <= 8; ++f) EXPECT_LT(area[f], area[f - 1]) << "outline must thin at frame " << f;
  // The hollow frames really are hollow at the centre.
  for (int f = 4; f <= 8; ++f) EXPECT_EQ(hit.At(36 * f + 18, 36 + 18), kWhite) << "frame " << f;
}

TEST(SpriteArt, GlyphStripFollowsTheMaskRuleAndTheScrollShadowRule) {
  const RgbImage font = LoadAssetImage("assets/pictures/picFonte.png");
  ASSERT_EQ(font.width, 868);
  ASSERT_EQ(font.height, 32);
  const Pixel greys[] = {kBlack, {99, 99, 99}, {165, 165, 165}, {231, 231, 231}};
  for (int code = 32; code <= 93; ++code) {
    const int x0 = 14 * (code - 32);
    const std::string what = "glyph " + std::to_string(code);
    const int opaque = CheckMaskedFigure(font, {x0, 0, 14, 16}, font, {x0, 16, 14, 16}, what);
    int offPalette = 0, belowBaseline = 0, lastColumn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 14; ++x) {
        const Pixel p = font.At(x0 + x, y);
        offPalette += std::find(std::begin(greys), std::end(greys), p) == std::end(greys);
        const bool inMask = font.At(x0 + x, 16 + y) == kBlack;
        belowBaseline += inMask && y >= 14;  // the shadow pass reaches one row below the band
        lastColumn += inMask && x == 13;     // keeps words apart
      }
    EXPECT_EQ(offPalette, 0) << what;
    EXPECT_EQ(belowBaseline, 0) << what;
    EXPECT_EQ(lastColumn, 0) << what;
    if (code == 32 || code == 64) {
      EXPECT_EQ(opaque, 0) << what << " must be blank";
    } else {
      EXPECT_GT(opaque, 0) << what << " is empty";
    }
  }
}

TEST(SpriteArt, ScrollTextLettersAreSolidAndDistinct) {
  const RgbImage font = LoadAssetImage("assets/pictures/picFonte.png");
  ASSERT_EQ(font.width, 868);
  auto maskOf = [&font](char ch) {
    std::vector<bool> m;
    for (int y = 16; y < 32; ++y)
      for (int x = 0; x < 14; ++x) m.push_back(font.At(14 * (ch - 32) + x, y) == kBlack);
    return m;
  };
  const std::string used = "ABCDEFGHIJKLMNOPQRSTUVWXYZ,.";
  for (size_t i = 0; i < used.size(); ++i) {
    const auto a = maskOf(used[i]);
    // Capital letters stand the full height: something in the top and in the bottom glyph row.
    if (std::isalpha(static_cast<unsigned char>(used[i]))) {
      bool top = false, bottom = false;
      for (int x = 0; x < 14; ++x) top |= a[x], bottom |= a[13 * 14 + x];
      EXPECT_TRUE(top && bottom) << used[i] << " is not 14 pixels high";
    }
    for (size_t j = i + 1; j < used.size(); ++j) EXPECT_NE(a, maskOf(used[j])) << used[i] << " looks like " << used[j];
  }
}

TEST(SpriteArt, IconShowsAYellowDuckOnALightGround) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const RgbImage icon = LoadAssetImage("assets/icon/pelbo-colors-" + std::to_string(size) + ".png");
    ASSERT_EQ(icon.width, size);
    const Pixel corner = icon.At(0, 0);
    EXPECT_GT(corner.r + corner.g + corner.b, 600) << size << ": ground is not light";
    int yellow = 0, red = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Pixel p = icon.At(x, y);
        yellow += p.r > 200 && p.g > 160 && p.b < 90;
        red += p.r > 170 && p.g < 110 && p.b < 110;
      }
    // The duck covers about a third of the picture; at 16 px the outline eats much of it.
    EXPECT_GT(yellow, size * size / 10) << size;
    EXPECT_GT(red, 0) << size << ": no red beak";
  }
}

}  // namespace
