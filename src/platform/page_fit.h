#pragma once
// How the game's 600 x 400 image sits in a web page of any size and shape, phones
// included: whole, centred, as large as fits. A whole number of device pixels per image
// pixel where that fills at least 80 % of the limiting side; otherwise the largest size
// that keeps the image's 3:2 shape (square image pixels), which on a dense screen is as
// sharp to the eye.
#include "core/window_size.h"

namespace pelbo {

struct PageFit {
  int width = kWindowWidth, height = kWindowHeight;  // the image's size on the page, device pixels
  int x = 0, y = 0;                                  // its top-left corner, device pixels
  bool operator==(const PageFit&) const = default;
};

// The fit in an area of w x h device pixels (at least 3 x 2).
PageFit FitOnPage(int w, int h);

// The image pixel under device pixel (px, py); false outside the image.
bool PageToImage(const PageFit& fit, double px, double py, float& x, float& y);

}  // namespace pelbo
