#pragma once
// 32-bit pixel surfaces and the three raster operations everything on screen is made of.
#include <cstddef>
#include <cstdint>

#include "gfx/pixel_buffer.h"

namespace pelbo {

// Pixels are 0x00RRGGBB: the top byte stays zero so that AND/OR work on colour bits only.
using Pixel = uint32_t;
inline constexpr Pixel kBlack = 0x000000;
inline constexpr Pixel kWhite = 0xFFFFFF;
inline constexpr Pixel Rgb(uint8_t r, uint8_t g, uint8_t b) { return (Pixel{r} << 16) | (Pixel{g} << 8) | b; }

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Rect&) const = default;
};
Rect Union(const Rect& a, const Rect& b);

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, Pixel fill = kBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  Pixel* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const Pixel* Data() const { return pixels_.data(); }
  void Fill(Pixel colour);

  // The part of the surface written since the last TakeDirty(): what a refresh must present.
  Rect TakeDirty();
  void MarkDirty(const Rect& r);

 private:
  int width_ = 0, height_ = 0;
  PixelBuffer pixels_;
  Rect dirty_;
};

enum class RasterOp { Copy, And, Or };

// Combines the w x h rectangle of src at (xs, ys) into dst at (x, y). The rectangle is clipped
// to both surfaces, so a copy that reaches past an edge writes only what lies inside.
void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int xs, int ys, RasterOp op);

// A figure with a transparent surround: AND its mask, then OR the figure, on the same rectangle.
void MaskedCopy(Surface& dst, int x, int y, int w, int h, const Surface& figure, int xf, int yf, const Surface& mask,
                int xm, int ym);

// A plain copy of the rectangle of under, then the masked figure over it: the same pixels
// as the two steps, in one pass.
void MaskedCopyOver(Surface& dst, int x, int y, int w, int h, const Surface& under, int xu, int yu,
                    const Surface& figure, int xf, int yf, const Surface& mask, int xm, int ym);

}  // namespace pelbo
