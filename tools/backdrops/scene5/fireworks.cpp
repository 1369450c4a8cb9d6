// Backdrop 5, second layer: paints the night sky, the firework bursts with their
// smoke and glow, and lays the floodlit arena (rendered with a transparent sky)
// on top.
// Usage: fireworks ARENA.png OUT.png
// Deterministic: the tools' own PRNG, fixed seeds, no std distributions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "common/png_stb.h"
#include "common/raster.h"
#include "common/rng.h"

namespace {

using Rng = tools::SplitMix64<double>;
using Rgb = tools::Colour<double>;

Rgb Mix(const Rgb& a, const Rgb& b, double t) { return a * (1 - t) + b * t; }

struct Canvas : tools::Raster<Rgb> {
  Canvas(int w_, int h_) : Raster(w_, h_) {}
  // A soft round dot, additive.
  void Splat(double x, double y, double radius, const Rgb& c) {
    const int r = static_cast<int>(std::ceil(radius * 2.5));
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double inv = 1.0 / (radius * radius);
    for (int j = y0 - r; j <= y0 + r + 1; ++j) {
      if (j < 0 || j >= h) continue;
      for (int i = x0 - r; i <= x0 + r + 1; ++i) {
        if (i < 0 || i >= w) continue;
        const double dx = i + 0.5 - x, dy = j + 0.5 - y;
        const double g = std::exp(-(dx * dx + dy * dy) * inv);
        if (g < 0.004) continue;
        at(i, j) = at(i, j) + c * g;
      }
    }
  }
};

// Three box blurs approximate a gaussian.
void BoxBlur(std::vector<Rgb>& v, int w, int h, int r) {
  std::vector<Rgb> t(v.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      Rgb acc;
      for (int x = -r; x <= r; ++x) acc = acc + v[static_cast<size_t>(y) * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        t[static_cast<size_t>(y) * w + x] = acc * (1.0 / (2 * r + 1));
        const Rgb& add = v[static_cast<size_t>(y) * w + std::min(x + r + 1, w - 1)];
        const Rgb& sub = v[static_cast<size_t>(y) * w + std::max(x - r, 0)];
        acc = acc + add + sub * -1.0;
      }
    }
    for (int x = 0; x < w; ++x) {
      Rgb acc;
      for (int y = -r; y <= r; ++y) acc = acc + t[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
      for (int y = 0; y < h; ++y) {
        v[static_cast<size_t>(y) * w + x] = acc * (1.0 / (2 * r + 1));
        const Rgb& add = t[static_cast<size_t>(std::min(y + r + 1, h - 1)) * w + x];
        const Rgb& sub = t[static_cast<size_t>(std::max(y - r, 0)) * w + x];
        acc = acc + add + sub * -1.0;
      }
    }
  }
}

// Smooth value noise for the smoke.
double Hash2(int x, int y, uint32_t seed) { return (tools::LatticeHash(x, y, seed) & 0xFFFFFF) / 16777215.0; }
double ValueNoise(double x, double y, uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  const double fx = x - xi, fy = y - yi;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
  const double c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
  return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}
double Fbm(double x, double y, uint32_t seed) {
  double s = 0, amp = 0.5;
  for (int o = 0; o < 5; ++o) {
    s += amp * ValueNoise(x, y, seed + o * 17);
    x = x * 2.03 + 1.7;
    y = y * 2.03 - 0.9;
    amp *= 0.5;
  }
  return s;
}

enum class Kind { Peony, Willow, Chrysanthemum, Ring };

struct Burst {
  double cx, cy, radius;  // in units of the image width (0..1)
  Rgb inner, outer;       // colour near the centre and at the tips
  Kind kind;
  int streaks;
  uint64_t seed;
  double launchX;  // where its rising trail leaves the ground
};

// How a star's colour falls off along its trail: w runs from the cold end of the
// trail (0) to the burning head (1). The head burns near white, the trail behind it
// in the burst's colour, and the oldest sparks cool to a dim ember red.
Rgb TrailColour(const Burst& b, double w) {
  const Rgb ember{0.55, 0.10, 0.03};
  const Rgb hot = Mix(b.inner, Rgb{1, 1, 1}, 0.3);
  if (w < 0.4) return Mix(Mix(ember, b.outer, 0.3), b.outer, w / 0.4);
  if (w < 0.88) return Mix(b.outer, b.inner, 0.6 * (w - 0.4) / 0.48);
  return Mix(Mix(b.outer, b.inner, 0.6), hot, (w - 0.88) / 0.12);
}

// One shell, caught a moment after it broke: every star flies out on its own
// direction, slowed by the air (fast first, then coasting) and pulled down, and
// leaves a trail of sparks that cool behind it. The middle, where the stars have
// already left, is dark.
void DrawBurst(Canvas& cv, const Burst& b, double scale) {
  Rng rng(b.seed);
  const double cx = b.cx * cv.w, cy = b.cy * cv.h, R = b.radius * cv.w;
  const bool willow = b.kind == Kind::Willow;
  const double droop = willow ? 0.95 : (b.kind == Kind::Ring ? 0.15 : 0.38);
  const double trail = willow ? 0.92 : (b.kind == Kind::Chrysanthemum ? 0.7 : 0.5);
  const double drag = willow ? 4.0 : 2.6;
  const double norm = 1 - std::exp(-drag);
  for (int s = 0; s < b.streaks; ++s) {
    double dx, dy, dz;
    if (b.kind == Kind::Ring) {
      const double a = 2 * M_PI * (s + rng.Range(-0.2, 0.2)) / b.streaks;
      dx = std::cos(a);
      dy = std::sin(a) * 0.42;
      dz = std::sin(a) * 0.9;
    } else {
      dz = rng.Range(-1, 1);
      const double a = rng.Range(0, 2 * M_PI), q = std::sqrt(1 - dz * dz);
      dx = q * std::cos(a);
      dy = q * std::sin(a);
    }
    const double speed = rng.Range(0.88, 1.04);
    // stars flying towards or away from us look shorter and burn a little dimmer
    const double bright = rng.Range(0.65, 1.0) * (0.8 + 0.2 * std::sqrt(1 - dz * dz));
    const double flick = rng.Range(0, 100);
    const double t0 = 1 - trail * rng.Range(0.85, 1.1);
    auto at = [&](double t, double& x, double& y) {
      const double r = R * speed * (1 - std::exp(-drag * t)) / norm;
      x = cx + r * dx;
      y = cy + r * dy + R * droop * t * t;
    };
    double px, py;
    at(1.0, px, py);
    double qx, qy;
    at(std::max(0.0, t0), qx, qy);
    const int steps = std::max(8, static_cast<int>(std::hypot(px - qx, py - qy) * 2.5));
    for (int k = 0; k <= steps; ++k) {
      const double w = static_cast<double>(k) / steps;  // 0 at the cold end, 1 at the head
      const double t = std::max(0.0, t0) + (1 - std::max(0.0, t0)) * w;
      double x, y;
      at(t, x, y);
      double inten = willow ? 0.35 + 0.65 * std::pow(w, 0.7) : std::pow(w, 1.7);
      // sparks shed unevenly: the trail flickers and breaks
      const double f = std::sin(flick + w * 41.0) * std::sin(flick * 1.7 + w * 17.0);
      inten *= willow ? 0.55 + 0.45 * f : 0.75 + 0.25 * f;
      const double width = (0.55 + 0.7 * w) * scale;
      cv.Splat(x, y, width, TrailColour(b, w) * (inten * bright * 0.65));
      // a willow's falling sparks glitter beside the trail
      if (willow && rng.Uniform() < 0.05)
        cv.Splat(x + rng.Range(-2, 2) * scale, y + rng.Range(0, 3) * scale, 0.6 * scale,
                 Rgb{1.0, 0.85, 0.5} * rng.Range(0.3, 1.0));
    }
    if (!willow) cv.Splat(px, py, 1.7 * scale, TrailColour(b, 1.0) * (1.4 * bright));
  }
  // a little smoke where the shell broke, lit from within
  cv.Splat(cx, cy, R * 0.22, b.inner * 0.025);
}

void DrawLaunch(Canvas& cv, const Burst& b, double scale) {
  Rng rng(b.seed ^ 0x55AAu);
  const double x1 = b.cx * cv.w, y1 = b.cy * cv.h, x0 = b.launchX * cv.w, y0 = cv.h * 0.62;
  const int steps = static_cast<int>((y0 - y1) * 2);
  const double wob = rng.Range(0, 10);
  for (int k = 0; k < steps; ++k) {
    const double u = static_cast<double>(k) / steps;
    const double x = x0 + (x1 - x0) * u + 1.5 * scale * std::sin(wob + u * 19);
    const double y = y0 + (y1 - y0) * u;
    const double inten = 0.25 * (0.4 + 0.6 * u) * (0.6 + 0.4 * std::sin(wob * 3 + u * 90));
    cv.Splat(x, y, 0.8 * scale, Rgb{1.0, 0.62, 0.28} * inten);
  }
}

double ToLinear(uint8_t v) { return std::pow(v / 255.0, 2.2); }
uint8_t ToByte(double v) {
  v = std::pow(std::clamp(v, 0.0, 1.0), 1 / 2.2);
  return static_cast<uint8_t>(std::lround(v * 255.0));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fireworks ARENA.png OUT.png\n");
    return 2;
  }
  int w, h, n;
  uint8_t* arena = stbi_load(argv[1], &w, &h, &n, 4);
  if (!arena) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const double scale = w / 800.0;

  // night sky: deep blue overhead, the city's warm glow along the horizon
  Canvas sky(w, h);
  Rng starRng(9001);
  for (int y = 0; y < h; ++y) {
    const double t = std::clamp(y / (0.70 * h), 0.0, 1.0);
    const Rgb top{0.004, 0.007, 0.030}, mid{0.012, 0.016, 0.050}, low{0.085, 0.050, 0.045};
    const Rgb c = t < 0.6 ? Mix(top, mid, t / 0.6) : Mix(mid, low, std::pow((t - 0.6) / 0.4, 1.5));
    for (int x = 0; x < w; ++x) sky.at(x, y) = c;
  }
  for (int s = 0; s < 140; ++s) {
    const double x = starRng.Range(0, w), y = starRng.Range(0, h * 0.55);
    sky.Splat(x, y, 0.6 * scale, Rgb{0.8, 0.85, 1.0} * starRng.Range(0.02, 0.12));
  }

  const Burst bursts[] = {
      {0.28, 0.21, 0.19, {1.0, 0.80, 0.40}, {1.0, 0.50, 0.12}, Kind::Willow, 120, 11, 0.30},
      {0.69, 0.19, 0.14, {1.0, 0.40, 0.30}, {1.0, 0.06, 0.08}, Kind::Peony, 90, 22, 0.66},
      {0.50, 0.33, 0.095, {0.45, 0.65, 1.0}, {0.10, 0.25, 1.0}, Kind::Chrysanthemum, 80, 33, 0.52},
      {0.76, 0.50, 0.055, {1.0, 0.85, 0.5}, {1.0, 0.40, 0.08}, Kind::Peony, 50, 77, 0.76},
      {0.87, 0.31, 0.085, {0.45, 1.0, 0.40}, {0.05, 0.85, 0.15}, Kind::Peony, 60, 44, 0.86},
      {0.10, 0.11, 0.09, {0.90, 0.45, 1.0}, {0.60, 0.10, 1.0}, Kind::Peony, 60, 55, 0.14},
      {0.58, 0.07, 0.065, {1.0, 1.0, 0.9}, {0.55, 0.80, 1.0}, Kind::Ring, 44, 66, 0.60},
      {0.93, 0.09, 0.065, {1.0, 0.95, 0.7}, {1.0, 0.65, 0.15}, Kind::Chrysanthemum, 60, 88, 0.95},
  };

  // smoke drifting in the sky, lit by the bursts near it
  Canvas smoke(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double nx = static_cast<double>(x) / w, ny = static_cast<double>(y) / h;
      double d = Fbm(nx * 5.0 + 0.3 * ny, ny * 7.0, 7) - 0.42;
      if (d <= 0) continue;
      d = d * d * 6.0;
      Rgb lit{0.010, 0.008, 0.010};
      for (const Burst& b : bursts) {
        const double dx = nx - b.cx, dy = ny - b.cy;
        const double f = std::exp(-(dx * dx + dy * dy) / (b.radius * b.radius * 1.6));
        lit = lit + Mix(b.outer, b.inner, 0.5) * (0.09 * f);
      }
      smoke.at(x, y) = lit * d;
    }
  }

  Canvas fire(w, h);
  for (const Burst& b : bursts) DrawLaunch(fire, b, scale);
  for (const Burst& b : bursts) DrawBurst(fire, b, scale);

  // bloom: a tight and a wide glow around everything that burns
  std::vector<Rgb> glowA = fire.px, glowB = fire.px;
  BoxBlur(glowA, w, h, std::max(1, static_cast<int>(3 * scale)));
  BoxBlur(glowB, w, h, std::max(2, static_cast<int>(14 * scale)));

  // the arena's floodlight spilling into the haze above it
  std::vector<Rgb> haze(static_cast<size_t>(w) * h);
  for (int i = 0; i < w * h; ++i) {
    const double a = arena[i * 4 + 3] / 255.0;
    const Rgb c{ToLinear(arena[i * 4]), ToLinear(arena[i * 4 + 1]), ToLinear(arena[i * 4 + 2])};
    haze[i] = c * a;
  }
  BoxBlur(haze, w, h, std::max(2, static_cast<int>(22 * scale)));

  std::vector<uint8_t> out(static_cast<size_t>(w) * h * 3);
  for (int i = 0; i < w * h; ++i) {
    const double a = arena[i * 4 + 3] / 255.0;
    Rgb back = sky.px[i] + smoke.px[i] + fire.px[i] + glowA[i] * 0.45 + glowB[i] * 0.9;
    // soft shoulder so bright cores go white instead of clipping in one channel
    auto shoulder = [](double v) { return 1.0 - std::exp(-1.25 * v); };
    back = {shoulder(back.r), shoulder(back.g), shoulder(back.b)};
    const Rgb front{ToLinear(arena[i * 4]), ToLinear(arena[i * 4 + 1]), ToLinear(arena[i * 4 + 2])};
    Rgb c = front * a + back * (1 - a) + haze[i] * (0.05 + 0.3 * (1 - a)) + glowB[i] * (0.25 * a);
    out[i * 3 + 0] = ToByte(c.r);
    out[i * 3 + 1] = ToByte(c.g);
    out[i * 3 + 2] = ToByte(c.b);
  }
  stbi_image_free(arena);
  tools::WriteStbPng(argv[2], w, h, out, 8);
  return 0;
}
