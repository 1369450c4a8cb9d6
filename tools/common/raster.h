#pragma once
// Pixel buffers of the art tools: a row-major raster of any pixel type, 8-bit colour for the
// files, and linear colour in float or double for painting.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace tools {

template <typename Pixel>
struct Raster {
  int w = 0, h = 0;
  std::vector<Pixel> px;
  Raster() = default;
  Raster(int width, int height, const Pixel& fill = {}) : w(width), h(height), px(size_t(width) * height, fill) {}
  Pixel& at(int x, int y) { return px[size_t(y) * w + x]; }
  const Pixel& at(int x, int y) const { return px[size_t(y) * w + x]; }
};

struct Rgb8 {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb8&) const = default;
};

// Colour with one Real per channel; the scale factor takes the colour's own type, as a
// plain (non-template) operator would.
template <typename Real>
struct Colour {
  Real r = 0, g = 0, b = 0;
};
template <typename Real>
Colour<Real> operator+(Colour<Real> a, Colour<Real> b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
template <typename Real>
Colour<Real> operator-(Colour<Real> a, Colour<Real> b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b};
}
template <typename Real>
Colour<Real> operator*(Colour<Real> a, std::type_identity_t<Real> k) {
  return {a.r * k, a.g * k, a.b * k};
}
template <typename Real>
Colour<Real> operator*(Colour<Real> a, Colour<Real> b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

}  // namespace tools
