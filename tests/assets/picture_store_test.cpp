/*
 * Checks the pictures the game holds once its store is loaded. Each one must have its fixed size,
 * and the mask pictures must hold only pure black and white. A masked copy of any piece from the
 * loaded strips must change only the pixels its mask marks as figure. The fixture loads the store
 * before every test, and the tests read it through BufferFrm, Backdrop and VeiledBackdrop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "assets/pictures.h"
#include "game_fixture.h"

namespace pelbo {
namespace {

class PictureStoreTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Loads the picture store into game before each test body reads it.
    LoadBufferFrm(game);
  }
};

TEST_F(PictureStoreTest, EveryPictureIsDecodedAtItsSize) {
  const struct {
    const char* name;
    int count, width, height;
    // Returns the i-th picture of a group; groups with a count of 1 ignore the index.
    std::function<const Surface&(int)> picture;
  } pictures[] = {
      {"picIntro", 1, 600, 400, [this](int) -> const Surface& { return BufferFrm(game).picIntro; }},
      {"picPlayground", 1, 600, 400, [this](int) -> const Surface& { return BufferFrm(game).picPlayground; }},
      {"sprSymbolSet", kPieceStrips, 528, 48,
       [this](int i) -> const Surface& { return BufferFrm(game).sprSymbolSet[static_cast<size_t>(i)]; }},
      {"sprHit", 1, 324, 72, [this](int) -> const Surface& { return BufferFrm(game).sprHit; }},
      {"sprLink", 1, 141, 20, [this](int) -> const Surface& { return BufferFrm(game).sprLink; }},
      {"picFonte", 1, 868, 32, [this](int) -> const Surface& { return BufferFrm(game).picFonte; }},
      {"picScrollBuffer", 1, 616, 32, [this](int) -> const Surface& { return BufferFrm(game).picScrollBuffer; }},
      {"picBack", kBackdrops, 400, 400, [this](int i) -> const Surface& { return Backdrop(game, i); }},
      {"picBackB", kBackdrops, 400, 400, [this](int i) -> const Surface& { return VeiledBackdrop(game, i); }},
  };
  EXPECT_EQ(kPieceStrips, 9);
  EXPECT_EQ(kBackdrops, 10);
  for (const auto& p : pictures) {
    for (int i = 0; i < p.count; ++i) {
      const Surface& s = p.picture(i);
      EXPECT_EQ(s.Width(), p.width) << p.name << " " << i;
      EXPECT_EQ(s.Height(), p.height) << p.name << " " << i;
    }
  }
}

TEST_F(PictureStoreTest, DecodedMasksAreExactlyBlackAndWhite) {
  // A failing ASSERT returns only from this lambda, so each call stops at its first bad pixel and
  // the calls after it still run.
  auto expect_mask = [](const Surface& s, int y0, int y1, const char* name) {
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const Pixel p = s.At(x, y);
        ASSERT_TRUE(p == kBlack || p == kWhite) << name << " at " << x << "," << y;
      }
  };
  expect_mask(BufferFrm(game).sprSymbolSet[0], 0, 48, "sprSymbolSet(0)");
  // Only the lower half of these pictures is mask: sprHit rows 36 to 71, and picFonte rows 16 to
  // 31.
  expect_mask(BufferFrm(game).sprHit, 36, 72, "sprHit mask rows");
  expect_mask(BufferFrm(game).picFonte, 16, 32, "picFonte mask rows");
}

// The real art: a masked copy of any piece leaves every pixel outside the figure alone.
TEST_F(PictureStoreTest, MaskedPiecesTouchNothingOutsideTheirFigure) {
  Surface background(48, 48);
  uint32_t seed = 99;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      // A fixed linear congruential sequence gives every run the same varied 24-bit colours, so a
      // mask leak cannot pass unseen against a plain background.
      seed = seed * 1664525u + 1013904223u;
      background.At(x, y) = (seed >> 8) & 0xFFFFFF;
    }
  const auto& strips = BufferFrm(game).sprSymbolSet;
  for (int hue = 1; hue <= 8; ++hue) {
    // Shapes 0 to 10 are the eleven 48-pixel columns of a 528-pixel-wide strip.
    for (int shape = 0; shape <= 10; ++shape) {
      Surface dst = background;
      MaskedCopy(dst, 0, 0, 48, 48, strips[hue], 48 * shape, 0, strips[0], 48 * shape, 0);
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          // Black in strip 0 marks figure: there the copy must show the hue strip's pixel, and
          // everywhere else the untouched background.
          const bool figure = strips[0].At(48 * shape + x, y) == kBlack;
          const Pixel want = figure ? strips[hue].At(48 * shape + x, y) : background.At(x, y);
          ASSERT_EQ(dst.At(x, y), want) << "hue " << hue << " shape " << shape << " at " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace pelbo
