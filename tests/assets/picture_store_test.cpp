#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "game_fixture.h"

namespace pelbo {
namespace {

class PictureStoreTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadBufferFrm();
  }
};

TEST_F(PictureStoreTest, EveryPictureIsFoundByNameAtItsSize) {
  const struct {
    const char* name;
    int count, width, height;
  } pictures[] = {
      {"picIntro", 1, 600, 400}, {"picPlayground", 1, 600, 400}, {"sprSymbolSet", 9, 528, 48},
      {"sprHit", 1, 324, 72},    {"sprLink", 1, 141, 20},        {"picFonte", 1, 868, 32},
      {"picScrollBuffer", 1, 616, 32}, {"picBack", 10, 400, 400}, {"picBackB", 10, 400, 400},
  };
  for (const auto& p : pictures) {
    for (int i = 0; i < p.count; ++i) {
      const Surface* s = FindPicture(p.name, i);
      ASSERT_NE(s, nullptr) << p.name << " " << i;
      EXPECT_EQ(s->Width(), p.width) << p.name << " " << i;
      EXPECT_EQ(s->Height(), p.height) << p.name << " " << i;
    }
    EXPECT_EQ(FindPicture(p.name, p.count), nullptr) << p.name << " past its last index";
  }
  EXPECT_EQ(FindPicture("picNothing"), nullptr);
  EXPECT_EQ(FindPicture("sprSymbolSet", -1), nullptr);
}

TEST_F(PictureStoreTest, DecodedMasksAreExactlyBlackAndWhite) {
  auto expect_mask = [](const Surface& s, int y0, int y1, const char* name) {
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const Pixel p = s.At(x, y);
        ASSERT_TRUE(p == kBlack || p == kWhite) << name << " at " << x << "," << y;
      }
  };
  expect_mask(BufferFrm().sprSymbolSet[0], 0, 48, "sprSymbolSet(0)");
  expect_mask(BufferFrm().sprHit, 36, 72, "sprHit mask rows");
  expect_mask(BufferFrm().picFonte, 16, 32, "picFonte mask rows");
}

// The real art: a masked copy of any piece leaves every pixel outside the figure alone.
TEST_F(PictureStoreTest, MaskedPiecesTouchNothingOutsideTheirFigure) {
  Surface background(48, 48);
  uint32_t seed = 99;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      seed = seed * 1664525u + 1013904223u;
      background.At(x, y) = (seed >> 8) & 0xFFFFFF;
    }
  const auto& strips = BufferFrm().sprSymbolSet;
  for (int hue = 1; hue <= 8; ++hue) {
    for (int shape = 0; shape <= 10; ++shape) {
      Surface dst = background;
      MaskedCopy(dst, 0, 0, 48, 48, strips[hue], 48 * shape, 0, strips[0], 48 * shape, 0);
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
          const bool figure = strips[0].At(48 * shape + x, y) == kBlack;
          const Pixel want = figure ? strips[hue].At(48 * shape + x, y) : background.At(x, y);
          ASSERT_EQ(dst.At(x, y), want) << "hue " << hue << " shape " << shape << " at " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace pelbo
