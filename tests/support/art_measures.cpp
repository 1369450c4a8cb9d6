/*
 * These functions reduce RgbImage pixels to numbers. Per-pixel scalars feed rectangle statistics.
 * Planes of doubles are built by LumaPlane, transformed by BoxBlur and Gradient, and compared by
 * Correlation. An sRGB to CIELAB path feeds Chroma, HueAngle, Ciede2000 and the whole-image and
 * backdrop-cell statistics. Rectangles and offsets are not clipped, so callers keep them inside
 * the image.
 */
#include "art_measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelbo::test {

// Cells sit on a 49-pixel pitch with a one-pixel gap, so cell (2, 3) covers x 98..145 and y
// 147..194.
Rect BackdropCell(int col, int row) { return {49 * col, 49 * row, 48, 48}; }

double Luma(Pixel p) { return 0.299 * p.r + 0.587 * p.g + 0.114 * p.b; }

double Brightness(Pixel p) { return (p.r + p.g + p.b) / 3.0; }

uint32_t Pack(Pixel p) { return uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b; }

Spread SpreadOf(const RgbImage& img, Rect r, double (*measure)(Pixel)) {
  double sum = 0, sum2 = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      const double v = measure(img.At(x, y));
      sum += v;
      sum2 += v * v;
    }
  const double n = double(r.w) * r.h;
  // The variance is the population form E[v²] − E[v]². Rounding can leave it slightly below zero
  // for a flat area, and an empty rectangle gives NaN.
  return {sum / n, sum2 / n - (sum / n) * (sum / n)};
}

double ShareOf(const RgbImage& img, Rect r, const std::function<bool(Pixel)>& kind) {
  int count = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) count += kind(img.At(x, y));
  return count / (double(r.w) * r.h);
}

Plane LumaPlane(const RgbImage& img) {
  // The plane is row-major like RgbImage::At, so at(x, y) and At(x, y) address the same pixel.
  Plane p{img.width, img.height, std::vector<double>(static_cast<size_t>(img.width) * img.height)};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) p.at(x, y) = Luma(img.At(x, y));
  return p;
}

double Mean(const Plane& p) {
  double s = 0;
  for (double v : p.v) s += v;
  return s / static_cast<double>(p.v.size());
}

Plane BoxBlur(const Plane& in, int r) {
  // The horizontal pass writes tmp and the vertical pass reads tmp into out. Copying in gives both
  // planes their size. Clamped indices repeat edge pixels, so with r = 1 at x = 0 the sum is in(0)
  // + in(0) + in(1).
  Plane tmp = in, out = in;
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      double s = 0;
      for (int d = -r; d <= r; ++d) s += in.at(std::clamp(x + d, 0, in.w - 1), y);
      tmp.at(x, y) = s / (2 * r + 1);
    }
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      double s = 0;
      for (int d = -r; d <= r; ++d) s += tmp.at(x, std::clamp(y + d, 0, in.h - 1));
      out.at(x, y) = s / (2 * r + 1);
    }
  return out;
}

Plane Gradient(const Plane& in) {
  Plane out = in;
  for (int y = 0; y < in.h; ++y)
    for (int x = 0; x < in.w; ++x) {
      const int xl = std::max(0, x - 1), xr = std::min(in.w - 1, x + 1);
      const int yu = std::max(0, y - 1), yd = std::min(in.h - 1, y + 1);
      // Dividing by the true span gives central differences inside and one-sided ones at the edge.
      // Neighbours 10 and 30 give gx = 10 inside, and at x = 0 with in(0) = 10 and in(1) = 30 it
      // gives 20.
      const double gx = (in.at(xr, y) - in.at(xl, y)) / (xr - xl);
      const double gy = (in.at(x, yd) - in.at(x, yu)) / (yd - yu);
      out.at(x, y) = std::sqrt(gx * gx + gy * gy);
    }
  return out;
}

double Correlation(const Plane& a, const Plane& b, int dx, int dy) {
  // The margin keeps x + dx and y + dy inside b only while both offsets are within ±8 and b is at
  // least as large as a.
  constexpr int m = 8;
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, n = 0;
  for (int y = m; y < a.h - m; ++y)
    for (int x = m; x < a.w - m; ++x) {
      const double u = a.at(x, y), v = b.at(x + dx, y + dy);
      sa += u, sb += v, saa += u * u, sbb += v * v, sab += u * v, n += 1;
    }
  const double ca = saa / n - (sa / n) * (sa / n), cb = sbb / n - (sb / n) * (sb / n);
  // The variances ca and cb are population variances, so a constant plane makes the denominator
  // zero and the result is not finite.
  return (sab / n - (sa / n) * (sb / n)) / std::sqrt(ca * cb);
}

namespace {
double Linear(double c) {
  c /= 255;
  // This is the sRGB decoding curve applied to a 0..255 channel value, with a linear segment near
  // black.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

Lab ToLab(double r, double g, double b) {
  const double R = Linear(r), G = Linear(g), B = Linear(b);
  // These are the linear RGB to XYZ (D65) rows, with x and z divided by the white point, so white
  // gives 1, 1, 1 and L* 100.
  const double x = (0.4124564 * R + 0.3575761 * G + 0.1804375 * B) / 0.95047;
  const double y = 0.2126729 * R + 0.7151522 * G + 0.0721750 * B;
  const double z = (0.0193339 * R + 0.1191920 * G + 0.9503041 * B) / 1.08883;
  // Below (6/29)³ the cube root is replaced by its tangent line, which keeps f continuous; black
  // maps to L* 0.
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Chroma(Lab c) { return std::hypot(c.a, c.b); }

double HueAngle(Lab c) {
  const double h = std::atan2(c.b, c.a) * 180 / std::numbers::pi;
  return h < 0 ? h + 360 : h;
}

double Ciede2000(Lab x, Lab y) {
  const double mean_c = (Chroma(x) + Chroma(y)) / 2;
  const double c7 = std::pow(mean_c, 7), k7 = std::pow(25.0, 7);
  // g stretches a* most for near-grey pairs and fades toward 0 as the mean chroma passes 25.
  const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + k7)));
  const Lab xp{x.L, (1 + g) * x.a, x.b}, yp{y.L, (1 + g) * y.a, y.b};
  const double c1 = Chroma(xp), c2 = Chroma(yp);
  // A colour with zero chroma has no hue, so its hue is taken as 0.
  const double h1 = c1 == 0 ? 0 : HueAngle(xp), h2 = c2 == 0 ? 0 : HueAngle(yp);
  double dh = 0;
  if (c1 * c2 != 0) {
    dh = h2 - h1;
    // The hue difference is wrapped into −180..180, so h1 = 350 and h2 = 10 give 20.
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double d_l = y.L - x.L, d_c = c2 - c1, d_hue = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2));
  const double mean_l = (x.L + y.L) / 2, mean_cp = (c1 + c2) / 2;
  // When either chroma is zero, the mean hue stays the plain sum.
  double mean_h = h1 + h2;
  if (c1 * c2 != 0) {
    if (std::fabs(h1 - h2) <= 180) {
      mean_h = (h1 + h2) / 2;
    } else {
      // The mean is taken across the 0/360 seam. For 350 and 10 the sum is 360, which gives 0; for
      // 300 and 20 it gives 340.
      mean_h = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
  }
  const double t = 1 - 0.17 * std::cos(Radians(mean_h - 30)) + 0.24 * std::cos(Radians(2 * mean_h)) +
                   0.32 * std::cos(Radians(3 * mean_h + 6)) - 0.20 * std::cos(Radians(4 * mean_h - 63));
  // The rotation angle peaks at 30° for hues near 275 and fades outside roughly ±50°.
  const double turn = 30 * std::exp(-std::pow((mean_h - 275) / 25, 2));
  const double cp7 = std::pow(mean_cp, 7);
  const double rc = 2 * std::sqrt(cp7 / (cp7 + k7));
  const double l50 = (mean_l - 50) * (mean_l - 50);
  const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50), sc = 1 + 0.045 * mean_cp, sh = 1 + 0.015 * mean_cp * t;
  const double rt = -std::sin(Radians(2 * turn)) * rc;
  const double l = d_l / sl, c = d_c / sc, h = d_hue / sh;
  // The lightness, chroma and hue weights are all 1. The rt term couples the chroma and hue
  // differences.
  return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

Lab ToLab(Pixel p) { return ToLab(p.r, p.g, p.b); }

ColourMeans MeanLightnessAndChroma(const RgbImage& img) {
  double sl = 0, sc = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Lab c = ToLab(img.At(x, y));
      sl += c.L;
      sc += Chroma(c);
    }
  const double n = double(img.width) * img.height;
  // The mean chroma is averaged per pixel, not taken as the chroma of the mean colour.
  return {sl / n, sc / n};
}

int FlatBackdropCells(const RgbImage& img) {
  int flat = 0;
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      const Rect cell = BackdropCell(col, row);
      double s = 0, s2 = 0;
      for (int y = cell.y; y < cell.y + cell.h; ++y)
        for (int x = cell.x; x < cell.x + cell.w; ++x) {
          const double l = ToLab(img.At(x, y)).L;
          s += l;
          s2 += l * l;
        }
      const double n = double(cell.w) * cell.h, mean = s / n;
      // The max() guards the square root against a rounding-negative variance. The bool adds 1 for
      // each flat cell of the 8 x 8 grid.
      flat += std::sqrt(std::max(0.0, s2 / n - mean * mean)) < 4.0;
    }
  return flat;
}

}  // namespace pelbo::test
