#include "platform/page_fit.h"

#include <algorithm>
#include <cmath>

namespace pelbo {

PageFit FitOnPage(int w, int h) {
  w = std::max(w, 3);
  h = std::max(h, 2);
  PageFit fit;
  const int whole = std::min(w / kWindowWidth, h / kWindowHeight);
  // The limiting side is the one the image fills the most of.
  if (whole >= 1 && std::max(kWindowWidth * whole * 5 >= w * 4, kWindowHeight * whole * 5 >= h * 4)) {
    fit.width = kWindowWidth * whole;
    fit.height = kWindowHeight * whole;
  } else {
    // 600 x 400 is 3:2; steps of 3 x 2 device pixels keep the shape exact.
    const int step = std::min(w / 3, h / 2);
    fit.width = 3 * step;
    fit.height = 2 * step;
  }
  fit.x = (w - fit.width) / 2;
  fit.y = (h - fit.height) / 2;
  return fit;
}

bool PageToImage(const PageFit& fit, double px, double py, float& x, float& y) {
  const double ix = std::floor((px - fit.x) * kWindowWidth / fit.width);
  const double iy = std::floor((py - fit.y) * kWindowHeight / fit.height);
  if (ix < 0 || iy < 0 || ix >= kWindowWidth || iy >= kWindowHeight) return false;
  x = static_cast<float>(ix);
  y = static_cast<float>(iy);
  return true;
}

}  // namespace pelbo
