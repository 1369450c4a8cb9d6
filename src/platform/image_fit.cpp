/*
 * Places the game's image in a window at a whole-number scale and carries pixels and pointer
 * positions between the two. FitImage gives the scale and corner that every other call takes.
 * WindowToImage maps a pointer back. ScaledRect cuts an image rectangle's enlargement to the
 * window, and CopyScaled writes only the window pixels that cut rectangle covers.
 */
#include "platform/image_fit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pelbo {

ImageFit FitImage(int w, int h) {
  // For example, a 1920 x 1080 window gives min(1920 / 600, 1080 / 400) = min(3, 2) = 2, so the
  // image is 1200 x 800 with its corner at (360, 140).
  const int scale = std::max(1, std::min(w / kWindowWidth, h / kWindowHeight));
  return {scale, std::max(0, (w - kWindowWidth * scale) / 2), std::max(0, (h - kWindowHeight * scale) / 2)};
}

int ComfortableScale(int usable_w, int usable_h) {
  // Four fifths of each side, in integer steps: 1920 x 1080 gives 1536 x 864, so the scale is
  // min(2, 2) = 2.
  const int w = usable_w * 4 / 5, h = usable_h * 4 / 5;
  return std::max(1, std::min(w / kWindowWidth, h / kWindowHeight));
}

bool WindowToImage(const ImageFit& fit, double px, double py, float& x, float& y) {
  // floor, not truncation, so that a point just left of or above the image gives -1 and is refused
  // rather than landing on pixel 0.
  const double ix = std::floor((px - fit.x) / fit.scale);
  const double iy = std::floor((py - fit.y) / fit.scale);
  if (ix < 0 || iy < 0 || ix >= kWindowWidth || iy >= kWindowHeight) return false;
  x = static_cast<float>(ix);
  y = static_cast<float>(iy);
  return true;
}

Rect ScaledRect(const Rect& r, const ImageFit& fit, int w, int h) {
  const int x0 = std::max(0, fit.x + r.x * fit.scale), y0 = std::max(0, fit.y + r.y * fit.scale);
  const int x1 = std::min(w, fit.x + (r.x + r.w) * fit.scale), y1 = std::min(h, fit.y + (r.y + r.h) * fit.scale);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void CopyScaled(const Surface& image, const Rect& r, const ImageFit& fit, void* pixels, int pitch, int w, int h) {
  const Rect out = ScaledRect(r, fit, w, h);
  if (out.Empty()) return;
  auto* base = static_cast<uint8_t*>(pixels);
  const int n = fit.scale;
  for (int wy = out.y; wy < out.y + out.h; ++wy) {
    auto* dst = reinterpret_cast<Pixel*>(base + static_cast<size_t>(wy) * pitch) + out.x;
    // Every row of an enlarged pixel after its first is a copy of the row above.
    if (n > 1 && wy > out.y && (wy - fit.y) % n != 0) {
      std::memcpy(dst, reinterpret_cast<const Pixel*>(base + static_cast<size_t>(wy - 1) * pitch) + out.x,
                  static_cast<size_t>(out.w) * sizeof(Pixel));
      continue;
    }
    // Window row wy shows image row (wy - fit.y) / n; with scale 2 and fit.y 140, window row 145
    // shows image row 2.
    const Pixel* src = image.Row((wy - fit.y) / n);
    if (n == 1) {
      std::memcpy(dst, src + (out.x - fit.x), static_cast<size_t>(out.w) * sizeof(Pixel));
      continue;
    }
    // Whole source pixels in the middle, n copies each; cut ones at the two ends.
    int wx = out.x;
    const int end = out.x + out.w;
    while (wx < end && (wx - fit.x) % n != 0) *dst++ = src[(wx++ - fit.x) / n];
    // s starts at the first source pixel whose n copies all fit; with n = 3, fit.x = 0 and out.x =
    // 4, the loop above wrote columns 4 and 5 from pixel 1, and s begins at pixel 2.
    const Pixel* s = src + (wx - fit.x) / n;
    for (; wx + n <= end; wx += n, ++s) {
      for (int k = 0; k < n; ++k) dst[k] = *s;
      dst += n;
    }
    while (wx < end) *dst++ = src[(wx++ - fit.x) / n];
  }
}

}  // namespace pelbo
