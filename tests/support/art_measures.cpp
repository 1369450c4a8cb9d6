#include "art_measures.h"

#include <algorithm>
#include <cmath>

namespace pelbo::test {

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
  return {sum / n, sum2 / n - (sum / n) * (sum / n)};
}

double ShareOf(const RgbImage& img, Rect r, const std::function<bool(Pixel)>& kind) {
  int count = 0;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) count += kind(img.At(x, y));
  return count / (double(r.w) * r.h);
}

Plane LumaPlane(const RgbImage& img) {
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
      const double gx = (in.at(xr, y) - in.at(xl, y)) / (xr - xl);
      const double gy = (in.at(x, yd) - in.at(x, yu)) / (yd - yu);
      out.at(x, y) = std::sqrt(gx * gx + gy * gy);
    }
  return out;
}

double Correlation(const Plane& a, const Plane& b, int dx, int dy) {
  constexpr int m = 8;
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, n = 0;
  for (int y = m; y < a.h - m; ++y)
    for (int x = m; x < a.w - m; ++x) {
      const double u = a.at(x, y), v = b.at(x + dx, y + dy);
      sa += u, sb += v, saa += u * u, sbb += v * v, sab += u * v, n += 1;
    }
  const double ca = saa / n - (sa / n) * (sa / n), cb = sbb / n - (sb / n) * (sb / n);
  return (sab / n - (sa / n) * (sb / n)) / std::sqrt(ca * cb);
}

}  // namespace pelbo::test
