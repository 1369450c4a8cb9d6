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

namespace {
double Linear(uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double LabF(double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; }
}  // namespace

Lab ToLab(Pixel p) {
  const double r = Linear(p.r), g = Linear(p.g), b = Linear(p.b);
  const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Chroma(const Lab& c) { return std::hypot(c.a, c.b); }

ColourMeans MeanLightnessAndChroma(const RgbImage& img) {
  double sl = 0, sc = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Lab c = ToLab(img.At(x, y));
      sl += c.l;
      sc += Chroma(c);
    }
  const double n = double(img.width) * img.height;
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
          const double l = ToLab(img.At(x, y)).l;
          s += l;
          s2 += l * l;
        }
      const double n = double(cell.w) * cell.h, mean = s / n;
      flat += std::sqrt(std::max(0.0, s2 / n - mean * mean)) < 4.0;
    }
  return flat;
}

}  // namespace pelbo::test
