#pragma once
// Signed distance functions in pixel units (negative inside), y pointing down.
#include <algorithm>
#include <cmath>
#include <vector>

namespace sprites {

struct V2 {
  double x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(V2 a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double Len(V2 a) { return std::sqrt(Dot(a, a)); }

inline V2 Rotate(V2 p, V2 centre, double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  const V2 d = p - centre;
  return {centre.x + c * d.x - s * d.y, centre.y + s * d.x + c * d.y};
}

inline double SdCircle(V2 p, V2 c, double r) { return Len(p - c) - r; }

// Axis-aligned box with half sizes (hx, hy) and corner radius r (the radius is inside the half sizes).
inline double SdBox(V2 p, V2 c, double hx, double hy, double r = 0) {
  const double qx = std::abs(p.x - c.x) - (hx - r), qy = std::abs(p.y - c.y) - (hy - r);
  const double outside = Len({std::max(qx, 0.0), std::max(qy, 0.0)});
  return outside + std::min(std::max(qx, qy), 0.0) - r;
}

inline double SdSegment(V2 p, V2 a, V2 b, double halfWidth) {
  const V2 pa = p - a, ba = b - a;
  const double h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0, 1.0);
  return Len(pa - ba * h) - halfWidth;
}

// Any simple polygon (winding number by crossings).
inline double SdPolygon(V2 p, const std::vector<V2>& v) {
  double d = Dot(p - v[0], p - v[0]);
  double s = 1;
  const size_t n = v.size();
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const V2 e = v[j] - v[i], w = p - v[i];
    const V2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Heart with its tip at the origin pointing down the y axis of the formula (y up), unit scale:
// lobes of radius sqrt(2)/4 around (+-0.25, 0.75).
inline double SdHeartUnit(V2 p) {
  p.x = std::abs(p.x);
  if (p.y + p.x > 1.0) return Len(p - V2{0.25, 0.75}) - std::sqrt(2.0) / 4.0;
  const double m = 0.5 * std::max(p.x + p.y, 0.0);
  const double a = Dot(p - V2{0, 1}, p - V2{0, 1});
  const double b = Dot(p - V2{m, m}, p - V2{m, m});
  return std::sqrt(std::min(a, b)) * (p.x - p.y > 0 ? 1.0 : -1.0);
}

inline double Union(double a, double b) { return std::min(a, b); }
inline double SmoothUnion(double a, double b, double k) {
  const double h = std::clamp(0.5 + 0.5 * (b - a) / k, 0.0, 1.0);
  return b + (a - b) * h - k * h * (1 - h);
}
inline double Subtract(double a, double cut) { return std::max(a, -cut); }
// A band of the given thickness just inside the outline of a shape: a hollow figure.
inline double Hollow(double d, double thickness) { return std::abs(d + thickness / 2) - thickness / 2; }

inline std::vector<V2> RegularStar(V2 c, double outer, double inner, int points, double startRadians) {
  std::vector<V2> v;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = startRadians + i * M_PI / points;
    const double r = (i % 2 == 0) ? outer : inner;
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return v;
}

}  // namespace sprites
