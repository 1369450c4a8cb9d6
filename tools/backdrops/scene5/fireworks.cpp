// Backdrop 5, second layer: paints the night sky, the firework bursts with their
// smoke and glow, and lays the floodlit arena (rendered with a transparent sky)
// on top.
// Usage: fireworks ARENA.png OUT.png
// Deterministic: own PRNG, fixed seeds, no std distributions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed) {}
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double a, double b) { return a + (b - a) * Uniform(); }
};

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Mix(Rgb a, Rgb b, double t) { return a * (1 - t) + b * t; }

struct Canvas {
  int w, h;
  std::vector<Rgb> px;
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_) {}
  Rgb& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  // A soft round dot, additive.
  void Splat(double x, double y, double radius, Rgb c) {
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
        At(i, j) = At(i, j) + c * g;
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
double Hash2(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777215.0;
}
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

void DrawBurst(Canvas& cv, const Burst& b, double scale) {
  Rng rng(b.seed);
  const double cx = b.cx * cv.w, cy = b.cy * cv.h, R = b.radius * cv.w;
  const double droop = b.kind == Kind::Willow ? 0.75 : (b.kind == Kind::Ring ? 0.10 : 0.22);
  const double width = (b.kind == Kind::Willow ? 0.9 : 1.05) * scale;
  for (int s = 0; s < b.streaks; ++s) {
    // directions spread evenly over a sphere, seen from the side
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
    const double len = rng.Range(0.82, 1.05);
    const double bright = rng.Range(0.6, 1.0) * (0.75 + 0.25 * std::fabs(dz));
    const double s0 = b.kind == Kind::Willow ? 0.05 : rng.Range(0.18, 0.35);
    const double flick = rng.Range(0, 100);
    const double steps = R * len * 2.4;
    for (int k = 0; k <= static_cast<int>(steps); ++k) {
      const double u = s0 + (1 - s0) * k / steps;  // 0 at the centre, 1 at the tip
      const double x = cx + R * len * u * dx;
      const double y = cy + R * len * u * dy + R * droop * u * u * u;
      double inten;
      if (b.kind == Kind::Willow)
        inten = 0.55 * std::pow(u, 0.6) * (1.2 - u);  // long glowing trails that fade at the ends
      else
        inten = std::pow((u - s0) / (1 - s0), 1.6);  // stars burn brightest at the end of their flight
      // the streaks of a long exposure flicker
      inten *= 0.7 + 0.3 * std::sin(flick + u * 60.0) * std::sin(flick * 1.7 + u * 23.0);
      const Rgb c = Mix(b.inner, b.outer, std::min(1.0, u * 1.2));
      cv.Splat(x, y, width, c * (inten * bright * 0.55));
    }
    if (b.kind != Kind::Willow) {
      const double x = cx + R * len * dx, y = cy + R * len * dy + R * droop;
      cv.Splat(x, y, 1.8 * scale, Mix(b.outer, Rgb{1, 1, 1}, 0.5) * (1.6 * bright));
    }
  }
  // glitter hanging in the burst
  const int sparks = b.streaks * 3;
  for (int s = 0; s < sparks; ++s) {
    const double a = rng.Range(0, 2 * M_PI), rr = R * std::sqrt(rng.Uniform()) * 0.95;
    const double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a) + R * droop * 0.6 * (rr / R) * (rr / R);
    cv.Splat(x, y, 0.8 * scale, Mix(b.outer, Rgb{1, 0.95, 0.8}, 0.6) * rng.Range(0.2, 1.2));
  }
  // the bright core where the shell broke
  cv.Splat(cx, cy, R * 0.06, Mix(b.inner, Rgb{1, 1, 1}, 0.5) * 0.5);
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
    for (int x = 0; x < w; ++x) sky.At(x, y) = c;
  }
  for (int s = 0; s < 140; ++s) {
    const double x = starRng.Range(0, w), y = starRng.Range(0, h * 0.55);
    sky.Splat(x, y, 0.6 * scale, Rgb{0.8, 0.85, 1.0} * starRng.Range(0.02, 0.12));
  }

  const Burst bursts[] = {
      {0.30, 0.22, 0.21, {1.0, 0.85, 0.45}, {1.0, 0.55, 0.15}, Kind::Willow, 150, 11, 0.34},
      {0.71, 0.17, 0.15, {1.0, 0.75, 0.70}, {1.0, 0.12, 0.16}, Kind::Peony, 170, 22, 0.66},
      {0.50, 0.29, 0.10, {0.85, 0.90, 1.0}, {0.25, 0.45, 1.0}, Kind::Chrysanthemum, 130, 33, 0.55},
      {0.80, 0.58, 0.06, {1.0, 0.9, 0.6}, {1.0, 0.45, 0.10}, Kind::Peony, 80, 77, 0.80},
      {0.89, 0.40, 0.08, {0.85, 1.0, 0.75}, {0.20, 0.95, 0.30}, Kind::Peony, 100, 44, 0.86},
      {0.11, 0.11, 0.09, {1.0, 0.80, 1.0}, {0.80, 0.25, 1.0}, Kind::Peony, 110, 55, 0.14},
      {0.60, 0.07, 0.07, {1.0, 1.0, 0.9}, {0.70, 0.85, 1.0}, Kind::Ring, 60, 66, 0.60},
      {0.93, 0.07, 0.065, {1.0, 0.95, 0.7}, {1.0, 0.70, 0.25}, Kind::Chrysanthemum, 90, 88, 0.95},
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
      smoke.At(x, y) = lit * d;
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
  if (!stbi_write_png(argv[2], w, h, 3, out.data(), w * 3)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
