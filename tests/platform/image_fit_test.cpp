/*
 * Checks how the 600x400 image is scaled into a window. FitImage picks the largest whole scale and
 * centres the image between bars, and ComfortableScale picks a window scale from four fifths of
 * the desktop. WindowToImage maps pointer positions back to image pixels. CopyScaled and
 * ScaledRect enlarge a rectangle of the image into the window's pixel buffer and locate it there.
 */
#include "platform/image_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelbo {
namespace {

TEST(ImageFit, LargestWholeScaleCentredOnBars) {
  const struct {
    int w, h;
    ImageFit fit;
  } cases[] = {
      {600, 400, {1, 0, 0}},      {1200, 800, {2, 0, 0}}, {1000, 700, {1, 200, 150}},  {1920, 1080, {2, 360, 140}},
      {3840, 2160, {5, 420, 80}}, {300, 200, {1, 0, 0}},  {1199, 2000, {1, 299, 800}},
  };
  // E.g. 1920x1080: min(1920/600, 1080/400) = 2 gives 1200x800 with bars (1920-1200)/2 = 360 and
  // (1080-800)/2 = 140; a window smaller than the image still gets scale 1 with zero bars.
  for (const auto& c : cases) EXPECT_EQ(FitImage(c.w, c.h), c.fit) << c.w << "x" << c.h;
}

TEST(ImageFit, ComfortableScaleUsesFourFifthsOfTheDesktop) {
  const struct {
    int w, h, scale;
  } cases[] = {{1920, 1080, 2}, {1920, 1050, 2}, {3840, 2160, 4}, {1366, 768, 1}, {800, 600, 1}, {2560, 1440, 2}};
  // E.g. 3840x2160: four fifths is 3072x1728, and min(3072/600, 1728/400) = 4.
  for (const auto& c : cases) EXPECT_EQ(ComfortableScale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(ImageFit, PointerComesBackInImagePixelsAndOffTheBars) {
  const ImageFit two{2, 0, 0};
  float x = -5, y = -5;
  // At scale 2 without bars, 466.5/2 = 233.25 comes back as the whole pixel 233.
  ASSERT_TRUE(WindowToImage(two, 466.5, 106.5, x, y));
  EXPECT_EQ(x, 233);
  EXPECT_EQ(y, 53);
  ASSERT_TRUE(WindowToImage(two, 1199.5, 799.5, x, y));
  EXPECT_EQ(x, 599);
  EXPECT_EQ(y, 399);
  const ImageFit barred{1, 200, 150};
  EXPECT_FALSE(WindowToImage(barred, 199.5, 300, x, y)) << "left bar";
  EXPECT_FALSE(WindowToImage(barred, 800.5, 300, x, y)) << "right bar";
  EXPECT_FALSE(WindowToImage(barred, 300, 149.5, x, y)) << "top bar";
  ASSERT_TRUE(WindowToImage(barred, 200.5, 150.5, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

class ScaledCopy : public ::testing::Test {
 protected:
  // Every pixel holds its own index, so a pixel taken from the wrong place shows up.
  ScaledCopy() : image(kWindowWidth, kWindowHeight) {
    for (int y = 0; y < kWindowHeight; ++y)
      for (int x = 0; x < kWindowWidth; ++x) image.At(x, y) = static_cast<Pixel>(y * kWindowWidth + x);
  }
  Surface image;
};

TEST_F(ScaledCopy, EnlargesWithWholePixelsAtTheFitsPlace) {
  const int w = 1300, h = 900;
  const ImageFit fit = FitImage(w, h);
  ASSERT_EQ(fit, (ImageFit{2, 50, 50}));
  std::vector<Pixel> window(static_cast<size_t>(w) * h, 0xABCDEF);
  // The pitch is four bytes per pixel; only the scaled rectangle is written, and the rest keeps
  // 0xABCDEF.
  CopyScaled(image, {10, 20, 30, 5}, fit, window.data(), w * 4, w, h);
  for (int wy = 0; wy < h; ++wy) {
    for (int wx = 0; wx < w; ++wx) {
      const int ix = (wx - 50) / 2, iy = (wy - 50) / 2;
      const bool inside = wx >= 50 && wy >= 50 && ix >= 10 && ix < 40 && iy >= 20 && iy < 25;
      ASSERT_EQ(window[static_cast<size_t>(wy) * w + wx], inside ? image.At(ix, iy) : 0xABCDEFu) << wx << "," << wy;
    }
  }
  // 50 + 2*10 = 70, 50 + 2*20 = 90, 2*30 = 60, 2*5 = 10.
  EXPECT_EQ(ScaledRect({10, 20, 30, 5}, fit, w, h), (Rect{70, 90, 60, 10}));
}

TEST_F(ScaledCopy, AWindowSmallerThanTheImageIsNeverWrittenPast) {
  // A window squeezed from outside: 300 x 200 with a pitch that leaves no slack.
  const int w = 300, h = 200;
  std::vector<Pixel> window(static_cast<size_t>(w) * h + 16, 0x123456);
  CopyScaled(image, {0, 0, kWindowWidth, kWindowHeight}, FitImage(w, h), window.data(), w * 4, w, h);
  // The 16 guard pixels past the window's end must keep their value.
  for (int k = 0; k < 16; ++k) EXPECT_EQ(window[static_cast<size_t>(w) * h + k], 0x123456u);
  EXPECT_EQ(window[static_cast<size_t>(h - 1) * w + (w - 1)], image.At(w - 1, h - 1));
  EXPECT_EQ(ScaledRect({500, 300, 100, 100}, FitImage(w, h), w, h), Rect{}) << "wholly outside";
}

}  // namespace
}  // namespace pelbo
