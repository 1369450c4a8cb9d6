/*
 * Checks Surface as a value type and the pixel operations on it: Blit with the copy, AND and OR
 * raster ops, the masked copies that fold those steps into one pass, clipping to both surfaces,
 * and the dirty rectangle that collects writes until TakeDirty hands it over. Noise gives
 * repeatable 24-bit content, so each comparison has distinct pixels to tell apart.
 */
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <utility>

namespace pelbo {
namespace {

Surface Noise(int w, int h, uint32_t seed) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A linear congruential step; uint32_t arithmetic wraps modulo 2^32, so the same seed always
      // yields the same surface.
      seed = seed * 1664525u + 1013904223u;
      // Keeps bits 8 to 31, which cycle less quickly than the low bits of such a generator, masked
      // to the 24 colour bits.
      s.At(x, y) = (seed >> 8) & 0xFFFFFF;
    }
  }
  return s;
}

// Surfaces are values: a new one holds its fill colour everywhere (black without touching
// its memory), a copy owns its own pixels, a moved-from one is empty.
TEST(Surface, NewCopiedAndMovedSurfacesOwnTheirPixels) {
  for (const Pixel fill : {kBlack, Pixel{0x123456}}) {
    const Surface s(300, 200, fill);
    bool all = true;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) all = all && s.At(x, y) == fill;
    }
    EXPECT_TRUE(all) << std::hex << fill;
  }
  Surface original = Noise(64, 32, 7);
  Surface copy = original;
  // Inverting all 24 colour bits makes this pixel differ whatever Noise put there; if the buffer
  // were shared, the original would change with it.
  copy.At(3, 4) = ~original.At(3, 4) & 0xFFFFFF;
  EXPECT_NE(copy.At(3, 4), original.At(3, 4));
  EXPECT_EQ(copy.At(5, 6), original.At(5, 6));
  Surface assigned(1, 1);
  assigned = original;
  EXPECT_EQ(assigned.At(63, 31), original.At(63, 31));
  const Pixel kept = original.At(10, 10);
  Surface moved = std::move(original);
  EXPECT_EQ(moved.At(10, 10), kept);
  // A default-constructed surface owns no buffer.
  EXPECT_EQ(Surface().Data(), nullptr);
}

TEST(Surface, CopyAndOrCombineBitByBit) {
  Surface dst(4, 1), src(4, 1);
  const Pixel d[] = {0x123456, 0xFFFFFF, 0x000000, 0xF0F0F0};
  const Pixel s[] = {0x0F0F0F, 0x00FF00, 0xABCDEF, 0x0F0F0F};
  struct Case {
    RasterOp op;
    Pixel expect[4];
  } cases[] = {
      {RasterOp::Copy, {0x0F0F0F, 0x00FF00, 0xABCDEF, 0x0F0F0F}},
      {RasterOp::And, {0x020406, 0x00FF00, 0x000000, 0x000000}},
      {RasterOp::Or, {0x1F3F5F, 0xFFFFFF, 0xABCDEF, 0xFFFFFF}},
  };
  // dst is reloaded for each case because Blit writes its result into it; e.g. And on the first
  // pixel gives 0x123456 & 0x0F0F0F = 0x020406.
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) {
      dst.At(i, 0) = d[i];
      src.At(i, 0) = s[i];
    }
    Blit(dst, 0, 0, 4, 1, src, 0, 0, c.op);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.At(i, 0), c.expect[i]) << static_cast<int>(c.op) << " pixel " << i;
  }
}

TEST(Surface, MaskedCopyLeavesTheBackgroundOutsideTheMaskAndShowsTheFigureInside) {
  // A 6x6 figure: mask black on a plus-shaped footprint; inside it the figure has colours and
  // one pure black pixel, outside it the figure is black.
  Surface mask(6, 6, kWhite), figure(6, 6, kBlack);
  for (int i = 0; i < 6; ++i) {
    mask.At(i, 2) = mask.At(2, i) = kBlack;
    figure.At(i, 2) = figure.At(2, i) = Rgb(200, 40, static_cast<uint8_t>(i * 30));
  }
  figure.At(2, 2) = kBlack;
  const Surface background = Noise(10, 10, 7);
  Surface dst = background;
  // Places the figure's top-left at (3,2), so figure pixel (fx,fy) lands on dst (fx+3, fy+2).
  MaskedCopy(dst, 3, 2, 6, 6, figure, 0, 0, mask, 0, 0);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const int fx = x - 3, fy = y - 2;
      const bool inside_rect = fx >= 0 && fx < 6 && fy >= 0 && fy < 6;
      if (inside_rect && mask.At(fx, fy) == kBlack) {
        EXPECT_EQ(dst.At(x, y), figure.At(fx, fy)) << x << "," << y;
      } else {
        EXPECT_EQ(dst.At(x, y), background.At(x, y)) << x << "," << y;
      }
    }
  }
  // Figure pixel (2,2) lands here: a black figure pixel is not transparent, and only the mask
  // decides what shows.
  EXPECT_EQ(dst.At(5, 4), kBlack) << "a black figure pixel inside the footprint stays black";
}

TEST(Surface, OnePassMaskedCopiesEqualTheirStepsInsideAndAtTheEdges) {
  const Surface figure = Noise(20, 12, 3), mask = Noise(20, 12, 5), under = Noise(30, 30, 9), start = Noise(40, 30, 11);
  // Placements inside everything, and reaching past the destination's edges on each side.
  const struct { int x, y; } places[] = {{5, 6}, {-4, 3}, {32, 25}, {0, 0}};
  for (const auto& p : places) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    Surface steps = start, fused = start;
    // The two-step reference ANDs the mask, then ORs the figure, each from its own source origin;
    // MaskedCopy must match it, also when clipped, e.g. at (32,25) only 8x5 of the 10x12 rectangle
    // lies inside the 40x30 destination.
    Blit(steps, p.x, p.y, 10, 12, mask, 10, 0, RasterOp::And);
    Blit(steps, p.x, p.y, 10, 12, figure, 2, 0, RasterOp::Or);
    MaskedCopy(fused, p.x, p.y, 10, 12, figure, 2, 0, mask, 10, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(fused.At(x, y), steps.At(x, y)) << "masked copy at " << x << "," << y;

    steps = start;
    fused = start;
    // Second reference: copy the under rectangle first, then mask the figure over it;
    // MaskedCopyOver does both in one pass.
    Blit(steps, p.x, p.y, 10, 12, under, 7, 4, RasterOp::Copy);
    MaskedCopy(steps, p.x, p.y, 10, 12, figure, 2, 0, mask, 10, 0);
    MaskedCopyOver(fused, p.x, p.y, 10, 12, under, 7, 4, figure, 2, 0, mask, 10, 0);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(fused.At(x, y), steps.At(x, y)) << "over a copy at " << x << "," << y;
  }
}

TEST(Surface, CopiesAreClippedToBothSurfaces) {
  Surface dst(10, 10, 0x111111);
  const Surface src(4, 4, 0x222222);
  Blit(dst, 8, 8, 4, 4, src, 0, 0, RasterOp::Copy);    // reaches past the bottom-right
  Blit(dst, -2, -2, 4, 4, src, 0, 0, RasterOp::Copy);  // starts before the top-left
  Blit(dst, 4, 4, 10, 10, src, 2, 2, RasterOp::Copy);  // source rectangle runs out
  int changed = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) changed += dst.At(x, y) == 0x222222;
  // Each blit keeps a 2x2 block: (8,8)-(9,9) cut by dst's far edge, (0,0)-(1,1) cut at dst's
  // origin and taken from src (2,2), and (4,4)-(5,5) cut where src runs out at (3,3).
  EXPECT_EQ(changed, 4 + 4 + 4);
  EXPECT_EQ(dst.At(9, 9), 0x222222u);
  EXPECT_EQ(dst.At(1, 1), 0x222222u);
  EXPECT_EQ(dst.At(2, 2), 0x111111u);
  EXPECT_EQ(dst.At(5, 5), 0x222222u);
  EXPECT_EQ(dst.At(6, 6), 0x111111u);
}

TEST(Surface, DirtyRegionCoversEveryWriteUntilTaken) {
  Surface dst(20, 20);
  // Empties the region first so that only the two blits below count.
  dst.TakeDirty();
  const Surface src(4, 4);
  Blit(dst, 2, 3, 4, 4, src, 0, 0, RasterOp::Copy);
  Blit(dst, 10, 12, 4, 4, src, 0, 0, RasterOp::Or);
  // The union of (2,3)-(5,6) and (10,12)-(13,15) as x, y, width, height: 14 - 2 = 12 wide, 16 - 3
  // = 13 high.
  EXPECT_EQ(dst.TakeDirty(), (Rect{2, 3, 12, 13}));
  EXPECT_TRUE(dst.TakeDirty().Empty());
}

}  // namespace
}  // namespace pelbo
