#include "platform/page_fit.h"

#include <gtest/gtest.h>

namespace pelbo {
namespace {

TEST(PageFit, WholeScaleWhereItFillsFourFifthsElseTheLargestThreeByTwo) {
  const struct {
    int w, h;
    PageFit fit;
  } cases[] = {
      {600, 400, {600, 400, 0, 0}},        // exactly the image
      {1301, 857, {1200, 800, 50, 28}},    // twice, filling 93 % of the height
      {1799, 1199, {1797, 1198, 1, 0}},    // twice would fill only 67 %: the largest 3:2
      {700, 450, {600, 400, 50, 25}},      // once fills 89 %
      {500, 300, {450, 300, 25, 0}},       // smaller than the image: shrunk, whole
      {1170, 2532, {1170, 780, 0, 876}},   // a phone upright, 3 device pixels a CSS pixel
      {2532, 1170, {1755, 1170, 388, 0}},  // the same phone on its side
      {1640, 2360, {1638, 1092, 1, 634}},  // a tablet upright: twice would fill 73 %
      {960, 1440, {960, 640, 0, 400}},     // 320 x 480 CSS pixels at density 3
      {1, 1, {3, 2, 0, 0}},                // nothing sensible: the smallest image
  };
  for (const auto& c : cases) {
    const PageFit fit = FitOnPage(c.w, c.h);
    EXPECT_EQ(fit.width * 2, fit.height * 3) << c.w << "x" << c.h;
    EXPECT_EQ(fit, c.fit) << c.w << "x" << c.h << " gave " << fit.width << "x" << fit.height << "+" << fit.x << "+"
                          << fit.y;
  }
}

TEST(PageFit, PointerComesBackInImagePixelsAtEveryFit) {
  // At any fit, the centre of each device pixel maps to the image pixel whose area holds it,
  // and every image pixel is reached.
  for (const PageFit fit : {FitOnPage(1301, 857), FitOnPage(1170, 2532), FitOnPage(2532, 1170), FitOnPage(500, 300)}) {
    float x = -1, y = -1;
    ASSERT_TRUE(PageToImage(fit, fit.x + 0.5, fit.y + 0.5, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(PageToImage(fit, fit.x + fit.width - 0.5, fit.y + fit.height - 0.5, x, y));
    EXPECT_EQ(x, 599);
    EXPECT_EQ(y, 399);
    EXPECT_FALSE(PageToImage(fit, fit.x - 0.5, fit.y + 10, x, y)) << "left bar";
    EXPECT_FALSE(PageToImage(fit, fit.x + 10, fit.y + fit.height + 0.5, x, y)) << "below";
    int reached = 0;
    float last = -1;
    for (int px = fit.x; px < fit.x + fit.width; ++px) {
      ASSERT_TRUE(PageToImage(fit, px + 0.5, fit.y + 0.5, x, y));
      ASSERT_GE(x, last);
      if (x != last) ++reached;
      last = x;
    }
    EXPECT_EQ(reached, fit.width >= 600 ? 600 : fit.width);
  }
}

}  // namespace
}  // namespace pelbo
