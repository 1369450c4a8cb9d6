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
      {StripPath(0), 528, 48},
      {StripPath(1), 528, 48},
      {StripPath(2), 528, 48},
      {StripPath(3), 528, 48},
      {StripPath(4), 528, 48},
      {StripPath(5), 528, 48},
      {StripPath(6), 528, 48},
      {StripPath(7), 528, 48},
      {StripPath(8), 528, 48},
      {"assets/pictures/sprHit.png", 324, 72},
      {"assets/pictures/picFonte.png", 868, 32},
      {"assets/icon/pelbo-colors-32.png", 32, 32},
      {"assets/icon/desktop/pelbo-colors-16.png", 16, 16},
      {"assets/icon/desktop/pelbo-colors-32.png", 32, 32},
      {"assets/icon/desktop/pelbo-colors-48.png", 48, 48},
      {"assets/icon/desktop/pelbo-colors-64.png", 64, 64},
      {"assets/icon/desktop/pelbo-colors-128.png", 128, 128},
      {"assets/icon/desktop/pelbo-colors-256.png", 256, 256},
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
      const int opaque =
          CheckMaskedFigure(strip, r, mask, r, "strip " + std::to_string(hue) + " column " + std::to_string(c));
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
  const struct { int column, x, y; } holes[] = {{1, 24, 24}, {2, 24, 24}, {4, 24, 32}, {5, 24, 24}};
  for (const auto& h : holes) {
    EXPECT_EQ(mask.At(kPiece * h.column + h.x, h.y), kWhite) << "column " << h.column;
    EXPECT_EQ(mask.At(kPiece * h.column + h.x, 0), kWhite) << "column " << h.column << " touches the cell edge";
  }
  // The solid ones are solid at their heart: plus, star, heart.
  for (int c : {3, 6, 10}) EXPECT_EQ(mask.At(kPiece * c + 24, 26), kBlack) << "column " << c;
}

TEST(SpriteArt, WildFigureIsTheSameInEveryStrip) {
  const RgbImage first = LoadAssetImage(StripPath(1));
  ASSERT_EQ(first.width, kPiece * kColumns);
  for (int hue = 2; hue <= 8; ++hue) {
    const RgbImage strip = LoadAssetImage(StripPath(hue));
    ASSERT_EQ(strip.width, kPiece * kColumns);
    int differing = 0;
    for (int y = 0; y < kPiece; ++y)
      for (int x = 0; x < kPiece; ++x) differing += strip.At(x, y) != first.At(x, y);
    EXPECT_EQ(differing, 0) << "wild figure of strip " << hue;
  }
}

// Mean colour of a strip's figures in columns [first, last), over their footprints, as Lab;
// `part` picks pixels by their place in the cell (x, y).
Lab MeanColour(
    const RgbImage& strip, const RgbImage& mask, int first, int last,
    bool (*part)(int, int) = [](int, int) { return true; }) {
  double sum[3] = {0, 0, 0};
  int n = 0;
  for (int c = first; c < last; ++c)
    for (int y = 0; y < kPiece; ++y)
      for (int x = 0; x < kPiece; ++x) {
        if (mask.At(kPiece * c + x, y) != kBlack || !part(x, y)) continue;
        const Pixel p = strip.At(kPiece * c + x, y);
        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
        ++n;
      }
  return ToLab(sum[0] / n, sum[1] / n, sum[2] / n);
}

TEST(SpriteArt, ColourDifferenceMatchesPublishedPairs) {
  // Two pairs of Sharma, Wu and Dalal's test data for CIEDE2000.
  EXPECT_NEAR(Ciede2000({50, 2.6772, -79.7751}, {50, 0, -82.7485}), 2.0425, 1e-4);
  EXPECT_NEAR(Ciede2000({50, 2.5, 0}, {73, 25, -18}), 27.1492, 1e-4);
  const Lab white = ToLab(255, 255, 255);
  EXPECT_NEAR(white.L, 100, 0.01);
  EXPECT_NEAR(Chroma(white), 0, 0.01);
}

// Eight hues a player tells apart at a glance: every two strips' figures (the ten ordinary
// shapes) differ by at least 20 in CIEDE2000 of their mean colours, and each hue stays what
// its name says.
TEST(SpriteArt, HuesAreFarApartAndKeepTheirNames) {
  const RgbImage mask = LoadAssetImage(StripPath(0));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  std::array<Lab, 9> mean{};
  std::array<RgbImage, 9> strips;
  for (int hue = 1; hue <= 8; ++hue) {
    strips[hue] = LoadAssetImage(StripPath(hue));
    ASSERT_EQ(strips[hue].width, kPiece * kColumns);
    mean[hue] = MeanColour(strips[hue], mask, 1, kColumns);
  }
  for (int a = 1; a <= 8; ++a)
    for (int b = a + 1; b <= 8; ++b) {
      const double d = Ciede2000(mean[a], mean[b]);
      RecordProperty("hue_distance_" + std::to_string(a) + "_" + std::to_string(b), std::to_string(d));
      EXPECT_GE(d, 20.0) << "hues " << a << " and " << b << " are too alike";
    }
  // Silver grey: no colour of its own, and lighter than the greyish blue.
  EXPECT_LT(Chroma(mean[1]), 6.0);
  EXPECT_GT(mean[1].L, mean[4].L + 15);
  // Greyish blue and greyish red: their hue, muted.
  EXPECT_GT(Chroma(mean[4]), 8.0);
  EXPECT_LT(Chroma(mean[4]), 25.0);
  EXPECT_GT(HueAngle(mean[4]), 240.0);
  EXPECT_LT(HueAngle(mean[4]), 300.0);
  EXPECT_GT(Chroma(mean[7]), 12.0);
  EXPECT_LT(Chroma(mean[7]), 35.0);
  EXPECT_LT(HueAngle(mean[7]), 50.0);
  // The blend: cyan at the top left of each figure, violet at the bottom right.
  const Lab top_left = MeanColour(strips[8], mask, 1, kColumns, [](int x, int y) { return x + y < 28; });
  const Lab bottom_right = MeanColour(strips[8], mask, 1, kColumns, [](int x, int y) { return x + y > 68; });
  EXPECT_GT(HueAngle(top_left), 190.0);
  EXPECT_LT(HueAngle(top_left), 250.0);
  EXPECT_GT(HueAngle(bottom_right), 285.0);
  EXPECT_LT(HueAngle(bottom_right), 330.0);
  EXPECT_GT(Chroma(top_left), 20.0);
  EXPECT_GT(Chroma(bottom_right), 20.0);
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

// The wild key holds its cell as firmly as the other figures (they cover a quarter to a half
// of it), and its WILD reads at 1x: letters at least ten pixels tall.
TEST(SpriteArt, WildKeyFillsItsCellWithLargeLetters) {
  const RgbImage mask = LoadAssetImage(StripPath(0));
  const RgbImage strip = LoadAssetImage(StripPath(1));
  ASSERT_EQ(mask.width, kPiece * kColumns);
  ASSERT_EQ(strip.width, kPiece * kColumns);
  const double coverage = ShareOf(mask, {0, 0, kPiece, kPiece}, [](Pixel p) { return p == kBlack; });
  RecordProperty("wild_key_coverage", std::to_string(coverage));
  EXPECT_GE(coverage, 0.40);
  // Rows that hold orange or yellow letter pixels.
  int top = kPiece, bottom = -1;
  for (int y = 0; y < kPiece; ++y)
    for (int x = 0; x < kPiece; ++x) {
      const Pixel p = strip.At(x, y);
      if (p.r > 180 && p.g > 80 && p.b < 90 && p.r > p.g + 30 - (p.g > 180 ? 60 : 0))
        top = std::min(top, y), bottom = y;
    }
  EXPECT_GE(bottom - top + 1, 10) << "letters in rows " << top << ".." << bottom;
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

// Background regions of hit frame f's mask that the figure closes in (not joined to the frame's
// border), each as its pixels' offsets from the frame's centre.
std::vector<std::vector<std::pair<int, int>>> EnclosedWindows(const RgbImage& hit, int f) {
  constexpr int kFrame = 36;
  std::vector<int> seen(kFrame * kFrame, 0);
  auto open = [&](int x, int y) { return hit.At(kFrame * f + x, kFrame + y) == kWhite; };
  std::vector<std::vector<std::pair<int, int>>> windows;
  for (int start = 0; start < kFrame * kFrame; ++start) {
    if (seen[start] || !open(start % kFrame, start / kFrame)) continue;
    std::vector<std::pair<int, int>> region;
    bool border = false;
    std::vector<int> todo{start};
    seen[start] = 1;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % kFrame, y = i / kFrame;
      region.push_back({x - 18, y - 18});
      border |= x == 0 || y == 0 || x == kFrame - 1 || y == kFrame - 1;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= kFrame || n[1] >= kFrame) continue;
        const int j = n[1] * kFrame + n[0];
        if (!seen[j] && open(n[0], n[1])) seen[j] = 1, todo.push_back(j);
      }
    }
    if (!border) windows.push_back(region);
  }
  return windows;
}

// The solid frames have no hole; each hollow frame has exactly one window, and once it is
// wider than a pinhole it has the star's own notched shape: it fills at most four fifths of
// its bounding box (a blocky square hole fills all of it).
TEST(SpriteArt, HitBurstHasNoHolesOnlyAStarShapedWindow) {
  const RgbImage hit = LoadAssetImage("assets/pictures/sprHit.png");
  ASSERT_EQ(hit.width, 324);
  for (int f = 0; f < 9; ++f) {
    const auto windows = EnclosedWindows(hit, f);
    if (f <= 3) {
      EXPECT_TRUE(windows.empty()) << "frame " << f << " has a hole";
      continue;
    }
    ASSERT_EQ(windows.size(), 1u) << "frame " << f;
    int x0 = 99, x1 = -99, y0 = 99, y1 = -99;
    for (const auto& [x, y] : windows[0])
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    const double fill = double(windows[0].size()) / ((x1 - x0 + 1) * (y1 - y0 + 1));
    RecordProperty("burst_window_fill_" + std::to_string(f), std::to_string(fill));
    if (x1 - x0 + 1 >= 5) EXPECT_LE(fill, 0.8) << "frame " << f << ": a square hole, not the star's shape";
  }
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

// The game's own pieces in its four clearest hues: how many pixels of each an icon shows.
struct IconHues {
  int green = 0, magenta = 0, cyan = 0, yellow = 0;
  void Count(Pixel p) {
    green += p.g > p.r + 40 && p.g > p.b + 40;
    magenta += p.r > 150 && p.b > 120 && p.g < 110;
    cyan += p.g > 150 && p.b > 150 && p.r < 140;
    yellow += p.r > 200 && p.g > 160 && p.b < 90;
  }
  void ExpectEach(int least) const {
    EXPECT_GE(green, least) << "no green star";
    EXPECT_GE(magenta, least) << "no magenta heart";
    EXPECT_GE(cyan, least) << "no cyan ring";
    EXPECT_GE(yellow, least) << "no yellow plus";
  }
};

// The window icon: four pieces on the dark blue board, opaque to its edges.
TEST(SpriteArt, WindowIconShowsThePiecesOnTheBoard) {
  const RgbImage icon = LoadAssetImage("assets/icon/pelbo-colors-32.png");
  ASSERT_EQ(icon.width, 32);
  const Pixel corner = icon.At(0, 0);
  EXPECT_TRUE(corner.b > corner.r + 20 && Luma(corner) < 110) << "the ground is not the board's dark blue";
  IconHues hues;
  int clear = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      hues.Count(icon.At(x, y));
      clear += icon.AlphaAt(x, y) != 255;
    }
  hues.ExpectEach(8);
  EXPECT_EQ(clear, 0) << "the window icon must be opaque";
}

// The installed desktop icons: the tile cut out, so that it shows on a dark panel as on a
// light one. The ground is fully transparent, the tile fully opaque inside its outline, and
// the edge is a thin anti-aliased rim that stays dark all round (no pale fringe of a ground
// that was cut away, no piece running into the panel).
TEST(SpriteArt, DesktopIconsAreTheTileOfPiecesCutOut) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(testing::Message() << size << " px");
    const RgbImage icon = LoadAssetImage("assets/icon/desktop/pelbo-colors-" + std::to_string(size) + ".png");
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.alpha.size(), static_cast<size_t>(size * size));
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(icon.AlphaAt(x, y), 0) << "corner " << x << "," << y;
    }
    IconHues hues;
    int opaque = 0, partial = 0, pale_edge = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint8_t a = icon.AlphaAt(x, y);
        const Pixel p = icon.At(x, y);
        opaque += a == 255;
        partial += a > 0 && a < 255;
        if (a == 255) hues.Count(p);
        if (a == 0) continue;
        bool edge = false;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next)
          edge |= n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size || icon.AlphaAt(n[0], n[1]) == 0;
        pale_edge += edge && Luma(p) > 100;
      }
    // The tile fills most of the square; its anti-aliased rim is about a pixel deep.
    EXPECT_GT(opaque, size * size * 80 / 100);
    EXPECT_LT(partial, size * 6);
    EXPECT_EQ(pale_edge, 0);
    hues.ExpectEach(size * size / 400 + 1);
  }
}

}  // namespace
