// Lettering for the screens: shaded display letters from the stroke font, and plain pixel text.
#pragma once

#include <functional>

#include "paint.h"

namespace screens {

// Display letters laid out in pixels: strokes, their half width and the box they fill.
struct DisplayText {
  std::vector<std::vector<V2>> strokes;
  float half = 0;                 // half the stroke width, pixels
  float x0 = 0, y0 = 0, cap = 0;  // top-left of the cap box and cap height, pixels
  float minX = 0, maxX = 0;       // inked extent, pixels (stroke edges included)

  float Dist(V2 p) const {
    float d = 1e9f;
    for (const auto& s : strokes)
      for (size_t i = 0; i + 1 < s.size(); ++i) d = std::min(d, SdSegment(p, s[i], s[i + 1]));
    return d - half;
  }
};

// Lays out text with cap height `cap` and stroke width `weight` (both in pixels); letters
// are widened by `wide`, slanted by `slant` (pixels of lean per pixel of height) and set
// `gap` units apart. The result is then moved so that its ink starts at x and its cap box at y.
inline DisplayText LayoutDisplay(const StrokeFont& font, const std::string& text, float cap, float weight, float wide,
                                 float slant, float gap, float x, float y) {
  DisplayText t;
  const float unit = cap / 10.f;
  t.half = weight / 2;
  t.cap = cap;
  float pen = 0;
  for (char ch : text) {
    if (ch == ' ') {
      pen += 4.0f;
      continue;
    }
    const auto it = font.find(ch);
    if (it == font.end()) {
      std::fprintf(stderr, "no display letter for '%c'\n", ch);
      std::exit(1);
    }
    for (const auto& s : it->second.strokes) {
      std::vector<V2> out;
      for (const V2& p : s) out.push_back({(pen + p.x) * unit * wide + (10 - p.y) * unit * slant, p.y * unit});
      t.strokes.push_back(out);
    }
    pen += it->second.advance + gap;
  }
  float lo = 1e9f, hi = -1e9f;
  for (const auto& s : t.strokes)
    for (const V2& p : s) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  const float dx = x - (lo - t.half), dy = y;
  for (auto& s : t.strokes)
    for (V2& p : s) p.x += dx, p.y += dy;
  t.x0 = x, t.y0 = y;
  t.minX = x, t.maxX = hi + dx + t.half;
  return t;
}

inline float InkWidth(const StrokeFont& font, const std::string& text, float cap, float weight, float wide, float slant,
                      float gap) {
  const DisplayText t = LayoutDisplay(font, text, cap, weight, wide, slant, gap, 0, 0);
  return t.maxX - t.minX;
}

struct DisplayStyle {
  std::function<Rgb(float)> fill;  // colour by height in the cap box, 0 top .. 1 bottom
  Rgb outline{10, 16, 48};
  float outlineWidth = 1.2f;
  float bevel = 1.0f;  // strength of the rounded edge lighting
  float shadowDx = 2, shadowDy = 2, shadowAlpha = 0.5f;
  Rgb shadow{8, 10, 30};
};

inline void DrawDisplay(Image& img, const DisplayText& t, const DisplayStyle& st) {
  const int margin = int(t.half + st.outlineWidth + std::max(st.shadowDx, st.shadowDy) + 3);
  const int xa = std::max(0, int(t.minX) - margin), xb = std::min(img.w - 1, int(t.maxX) + margin);
  const int ya = std::max(0, int(t.y0 - t.half) - margin),
            yb = std::min(img.h - 1, int(t.y0 + t.cap + t.half) + margin);
  for (int y = ya; y <= yb; ++y)
    for (int x = xa; x <= xb; ++x) {
      const V2 p{x + 0.5f, y + 0.5f};
      if (st.shadowAlpha > 0) {
        const float ds = t.Dist({p.x - st.shadowDx, p.y - st.shadowDy}) - st.outlineWidth;
        img.Blend(x, y, st.shadow, Clamp01(0.5f - ds) * st.shadowAlpha);
      }
      const float d = t.Dist(p);
      img.Blend(x, y, st.outline, Clamp01(0.5f - (d - st.outlineWidth)));
      const float a = Clamp01(0.5f - d);
      if (a <= 0) continue;
      const float e = 0.5f;
      const float gx = (t.Dist({p.x + e, p.y}) - t.Dist({p.x - e, p.y})) / (2 * e);
      const float gy = (t.Dist({p.x, p.y + e}) - t.Dist({p.x, p.y - e})) / (2 * e);
      const float depth = Clamp01(-d / t.half);  // 0 at the edge, 1 on the stroke's spine
      const float tilt = std::sqrt(std::max(0.f, 1 - depth * depth)) * st.bevel;
      float nx = gx * tilt, ny = gy * tilt, nz = 1;
      const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl, ny /= nl, nz /= nl;
      const float light = nx * -0.45f + ny * -0.6f + nz * 0.66f;  // from the upper left
      Rgb c = st.fill(Clamp01((p.y - t.y0) / t.cap));
      c = c * (0.55f + 0.6f * std::max(0.f, light));
      const float shine = std::pow(std::max(0.f, light), 30.f);
      c = c + Rgb{255, 255, 255} * (shine * 0.5f);
      img.Blend(x, y, c, a);
    }
}

// Piecewise-linear colour ramp.
inline std::function<Rgb(float)> Ramp(std::vector<std::pair<float, Rgb>> stops) {
  return [stops](float v) {
    if (v <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i)
      if (v <= stops[i].first) {
        const float t = (v - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
        return Mix(stops[i - 1].second, stops[i].second, t);
      }
    return stops.back().second;
  };
}

// ---- pixel text ----
inline int PixelWidth(const PixelFont& font, const std::string& text, int scale, int bold, int spacing) {
  int w = 0;
  for (char ch : text) {
    if (ch == ' ') {
      w += (3 + spacing) * scale;
      continue;
    }
    const auto it = font.find(ch);
    if (it == font.end()) {
      std::fprintf(stderr, "no pixel letter for '%c'\n", ch);
      std::exit(1);
    }
    w += (it->second.w + bold + spacing) * scale;
  }
  return w - spacing * scale;
}

// Calls plot(x, y) for every lit pixel. `bold` smears each row to the right.
inline void ForPixelText(const PixelFont& font, const std::string& text, int x, int y, int scale, int bold, int spacing,
                         const std::function<void(int, int)>& plot) {
  for (char ch : text) {
    if (ch == ' ') {
      x += (3 + spacing) * scale;
      continue;
    }
    const PixelGlyph& g = font.at(ch);
    for (int r = 0; r < int(g.rows.size()); ++r)
      for (int c = 0; c < g.w + bold; ++c) {
        bool lit = false;
        for (int b = 0; b <= bold; ++b) {
          const int cc = c - b;
          if (cc >= 0 && cc < g.w && g.rows[r][cc] == '#') lit = true;
        }
        if (!lit) continue;
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) plot(x + c * scale + sx, y + r * scale + sy);
      }
    x += (g.w + bold + spacing) * scale;
  }
}

}  // namespace screens
