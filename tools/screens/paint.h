// Small raster toolkit for the screen generator: float RGB images, value noise, signed
// distance shapes and the text sources (letters, pixel fonts). The buffers and the random
// numbers are the art tools' shared ones (tools/common).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/raster.h"
#include "common/rng.h"

namespace screens {

using Rgb = tools::Colour<float>;
using Rng = tools::SplitMix64<float>;
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
// The weights sum to 1, so a grey (v, v, v) has luma v; the painter compares colours by this and
// not by raw channels.
inline float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Hermite smoothstep: 0 at or below e0, 1 at or above e1, flat at both ends; e.g. Smooth(0, 0.55,
// 0.275) gives t = 0.5 and 0.5 * 0.5 * 2 = 0.5.
inline float Smooth(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

struct Image : tools::Raster<Rgb> {
  using Raster::Raster;
  // For images at least 2 wide and high, x0 is held at w - 2 so x0 + 1 stays inside; at x = w - 1
  // this gives x0 = w - 2 and fx = 1, which returns the last column exactly.
  Rgb Sample(float x, float y) const {  // bilinear, clamped at the edges
    x = std::clamp(x, 0.f, float(w - 1));
    y = std::clamp(y, 0.f, float(h - 1));
    const int x0 = std::min(int(x), w - 2 < 0 ? 0 : w - 2), y0 = std::min(int(y), h - 2 < 0 ? 0 : h - 2);
    const float fx = x - x0, fy = y - y0;
    return Mix(Mix(at(x0, y0), at(x0 + 1, y0), fx), Mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
  }
  // Out-of-range pixels and non-positive alpha are ignored, and alpha is capped at 1 so full
  // coverage replaces the pixel instead of overshooting past c.
  void Blend(int x, int y, Rgb c, float a) {
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
    Rgb& d = at(x, y);
    d = Mix(d, c, std::min(a, 1.f));
  }
};

inline float HashUnit(int x, int y, uint32_t seed) {
  return float(tools::LatticeHash(x, y, seed) & 0xFFFFFF) / float(0xFFFFFF);
}

inline float ValueNoise(float x, float y, uint32_t seed) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  // Smoothstep weights make the slope zero at each lattice point, so cell borders leave no visible
  // creases.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = HashUnit(ix, iy, seed), b = HashUnit(ix + 1, iy, seed);
  const float c = HashUnit(ix, iy + 1, seed), d = HashUnit(ix + 1, iy + 1, seed);
  // Bilinear blend of the four corner values: the top and bottom pairs are mixed by tx, then those
  // two by ty, keeping the result in 0..1.
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}
inline float Fbm(float x, float y, uint32_t seed, int octaves = 5) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed so the layers are not copies of one another at different
    // scales.
    sum += amp * ValueNoise(x, y, seed + 17u * i);
    norm += amp;
    // A non-integer factor and offsets keep the lattices of successive octaves from lining up;
    // amplitude halves each time.
    x = x * 2.03f + 11.7f;
    y = y * 2.03f + 5.3f;
    amp *= 0.5f;
  }
  // Dividing by the sum of amplitudes keeps the result in 0..1; with 5 octaves norm is 0.96875.
  return sum / norm;
}

// ---- signed distances (negative inside) ----
struct V2 {
  float x = 0, y = 0;
};
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline float Dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline float Len(V2 a) { return std::sqrt(Dot(a, a)); }

// Unsigned distance to the segment: p is projected onto ab and the projection clamped to the ends;
// a zero-length segment gives the distance to a.
inline float SdSegment(V2 p, V2 a, V2 b) {
  const V2 pa = p - a, ba = b - a;
  const float l2 = Dot(ba, ba);
  const float t = l2 > 0 ? std::clamp(Dot(pa, ba) / l2, 0.f, 1.f) : 0.f;
  return Len({pa.x - ba.x * t, pa.y - ba.y * t});
}

// A segment whose thickness runs from r1 at a to r2 at b, with round ends.
inline float SdRoundCone(V2 p, V2 a, V2 b, float r1, float r2) {
  const V2 ba = b - a;
  const float l2 = Dot(ba, ba);
  const float rr = r1 - r2;
  const float a2 = l2 - rr * rr;
  // Coincident ends, or one end circle swallowing the other (|r1 - r2| at least the length), leave
  // no tangent sides, so the shape is just the two circles.
  if (l2 <= 1e-6f || a2 <= 1e-6f) return std::min(Len(p - a) - r1, Len(p - b) - r2);
  const float il2 = 1.f / l2;
  const V2 pa = p - a;
  const float y = Dot(pa, ba);
  const float z = y - l2;
  // x2, y2 and z2 are the squared perpendicular distance and the squared distances along the axis
  // from a and from b, each scaled by l2 squared, so sqrt(x2 + y2) * il2 is |p - a| and sqrt(x2 +
  // z2) * il2 is |p - b|.
  const V2 xv{pa.x * l2 - ba.x * y, pa.y * l2 - ba.y * y};
  const float x2 = Dot(xv, xv);
  const float y2 = y * y * l2;
  const float z2 = z * z * l2;
  const float k = (rr > 0 ? 1.f : (rr < 0 ? -1.f : 0.f)) * rr * rr * x2;
  // Past the tangent point on b's side the nearest surface is b's circle; the next test does the
  // same for a's circle, and anything between lies against the straight flank.
  if ((z > 0 ? 1.f : -1.f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
  if ((y > 0 ? 1.f : -1.f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

inline float SdEllipse(V2 p, V2 c, float rx, float ry, float degrees) {
  const float a = degrees * float(M_PI) / 180.f;
  const float cs = std::cos(a), sn = std::sin(a);
  const V2 d = p - c;
  const float lx = d.x * cs + d.y * sn, ly = -d.x * sn + d.y * cs;
  // k is 1 on the ellipse; scaling k - 1 by the smaller radius gives a distance that is exact only
  // for a circle, e.g. rx = ry = 5 and a point 8 from the centre: k = 1.6, distance 3.
  const float k = std::sqrt((lx * lx) / (rx * rx) + (ly * ly) / (ry * ry));
  return (k - 1.f) * std::min(rx, ry);
}

// Needs at least one vertex; edges run from v[j] to v[i], wrapping from the last vertex to the
// first so the polygon is closed.
inline float SdPolygon(V2 p, const std::vector<V2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const V2 e = v[j] - v[i], w = p - v[i];
    const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
    const V2 b{w.x - e.x * t, w.y - e.y * t};
    d = std::min(d, Dot(b, b));
    // c1 and c2 test whether the edge straddles the horizontal line through p and c3 which side of
    // the edge p lies on; each crossing flips the sign, leaving it negative inside.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Within k of each other the two distances are blended below their minimum, by k / 4 when equal: a
// = b = 1, k = 2 gives 0.5. Further apart it is the plain min, and k <= 0 skips the division.
inline float SmoothMin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  const float h = std::max(k - std::fabs(a - b), 0.f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// ---- text sources ----
inline std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Pixel font: '#' cells, rows top to bottom.
struct PixelGlyph {
  int w = 0;
  std::vector<std::string> rows;
};
using PixelFont = std::map<char, PixelGlyph>;

// A line of the form "= X" starts the glyph for X and the next `rows` lines are its rows; the
// width comes from the first row, and a later glyph for the same letter replaces the earlier one.
inline PixelFont LoadPixelFont(const std::string& path, int rows) {
  PixelFont font;
  const auto lines = ReadLines(path);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The size check makes sure the letter at index 2 exists.
    if (lines[i].size() >= 3 && lines[i][0] == '=' && lines[i][1] == ' ') {
      PixelGlyph g;
      for (int r = 0; r < rows; ++r) g.rows.push_back(lines.at(i + 1 + r));
      g.w = int(g.rows[0].size());
      font[lines[i][2]] = g;
      // Skips the rows just read so a row starting with "= " is never taken for a header.
      i += rows;
    }
  }
  return font;
}

// Stroke letters: polylines in a box 10 units high.
struct StrokeGlyph {
  float advance = 0;
  std::vector<std::vector<V2>> strokes;
};
using StrokeFont = std::map<char, StrokeGlyph>;

// Line commands build glyphs: "=" names a letter and its advance, "M" starts a polyline, "L"
// extends it and "A" appends arc points; "=" must come before M, L or A, and M before L or A.
// Blank lines and lines starting with '#' are skipped.
inline StrokeFont LoadStrokeFont(const std::string& path) {
  StrokeFont font;
  StrokeGlyph* cur = nullptr;
  for (const auto& line : ReadLines(path)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string op;
    in >> op;
    if (op == "=") {
      std::string name;
      in >> name;
      // A repeated "=" for the same letter returns to the existing glyph and adds to its strokes.
      cur = &font[name[0]];
      in >> cur->advance;
    } else if (op == "M") {
      V2 p;
      in >> p.x >> p.y;
      cur->strokes.push_back({p});
    } else if (op == "L") {
      V2 p;
      in >> p.x >> p.y;
      cur->strokes.back().push_back(p);
    } else if (op == "A") {
      float cx, cy, rx, ry, a0, a1;
      in >> cx >> cy >> rx >> ry >> a0 >> a1;
      // About one segment per 7.5 degrees, never fewer than 4: a 90-degree arc gets 12 segments,
      // 13 points.
      const int n = std::max(4, int(std::fabs(a1 - a0) / 7.5f));
      for (int i = 0; i <= n; ++i) {
        const float a = (a0 + (a1 - a0) * float(i) / float(n)) * float(M_PI) / 180.f;
        cur->strokes.back().push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
      }
    }
  }
  return font;
}

}  // namespace screens
