#pragma once
// How the game's 600 x 400 image sits in a window of any size: enlarged by the largest
// whole number that fits, centred on black bars, and how pointer positions come back.
#include <cstdint>

#include "core/window_size.h"
#include "gfx/surface.h"

namespace pelbo {

struct ImageFit {
  int scale = 1;
  int x = 0, y = 0;  // top-left corner of the enlarged image, in window pixels
  bool operator==(const ImageFit&) const = default;
};

// The fit in a window of w x h pixels. A window smaller than the image shows it at scale 1
// from its top-left corner, cut off at the window's edges.
ImageFit FitImage(int w, int h);

// The largest whole-number scale whose window fits within about 80 % of a usable desktop
// area of w x h pixels; at least 1.
int ComfortableScale(int usable_w, int usable_h);

// The image pixel under window pixel (px, py); false on the bars or outside the window.
bool WindowToImage(const ImageFit& fit, double px, double py, float& x, float& y);

// The window rectangle that image rectangle r covers, cut to a w x h window.
Rect ScaledRect(const Rect& r, const ImageFit& fit, int w, int h);

// Copies image rectangle r, enlarged by fit.scale with whole pixels, into 32-bit window
// pixels (pitch in bytes) of a w x h window, writing only inside the window.
void CopyScaled(const Surface& image, const Rect& r, const ImageFit& fit, void* pixels, int pitch, int w, int h);

}  // namespace pelbo
