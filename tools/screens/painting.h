// The rider painting: a painterly landscape under a stormy sky with the rider on the
// rearing horse laid over it as crisp, modelled shapes.
#pragma once

#include "figure.h"

namespace screens {

// Which part of the 400 x 400 scene a painting shows.
struct Crop {
  // Position and size of the visible window, in scene units.
  float x, y, w, h;
};

// ---- the landscape ----
inline float LedgeTop(float x) {
  float top = 373.f + 4.f * (Fbm(x / 14.f, 3.1f, 71) - 0.5f);
  if (x < 110) top -= (110 - x) * 0.32f;
  if (x > 268) top += (x - 268) * (x - 268) * 0.045f;
  return top;
}

// Layers are tested back to front, and each later layer that covers the point replaces c: sky, far
// mountains, nearer hills, river, then the ledge.
inline Rgb Landscape(float x, float y) {
  const Rgb zenith{34, 40, 62}, high{78, 84, 110}, low{168, 150, 140}, gold{250, 206, 128};
  // Sky: storm clouds over a low golden light behind the right-hand hills.
  const float t = Clamp01(y / 300.f);
  Rgb sky = Mix(zenith, high, Smooth(0.0f, 0.55f, t));
  sky = Mix(sky, low, Smooth(0.45f, 1.0f, t));
  const float gx = (x - 320.f) / 120.f, gy = (y - 288.f) / 85.f;
  // Gaussian glow centred at (320, 288), falling to 1/e at 120 units across and 85 down.
  const float glow = std::exp(-(gx * gx + gy * gy));
  sky = Mix(sky, gold, glow * 0.92f);
  // The low-frequency warp shifts the cloud lookup so the clouds swirl instead of following the
  // noise grid.
  const float warp = Fbm(x / 90.f, y / 60.f, 5) - 0.5f;
  const float n = Fbm(x / 85.f + warp * 1.4f, y / 30.f + warp, 11);
  // The terms thin the clouds toward the horizon and clear them around the glow.
  const float cloud = Smooth(0.44f, 0.72f, n + (1 - t) * 0.12f - glow * 0.35f);
  const float lit = Clamp01(glow * 1.6f) * Smooth(0.3f, 0.9f, t);
  Rgb cloudCol = Mix(Rgb{44, 46, 60}, Rgb{92, 90, 106}, Fbm(x / 20.f, y / 12.f, 13));
  cloudCol = Mix(cloudCol, Rgb{214, 140, 86}, lit * 0.75f);
  // Bright rims on the cloud edges that face the light.
  const float rim = Smooth(0.4f, 0.5f, n) * (1 - Smooth(0.5f, 0.62f, n)) * (0.3f + lit);
  sky = Mix(sky, cloudCol, cloud * 0.9f);
  sky = sky + Rgb{60, 44, 26} * (rim * 0.6f);

  Rgb c = sky;
  // Far mountains in the haze.
  const float far =
      258.f + 30.f * (Fbm(x / 70.f, 1.7f, 23) - 0.5f) + 14.f * (Fbm(x / 18.f, 2.9f, 29) - 0.5f) + (x - 200.f) * 0.06f;
  if (y > far) {
    const Rgb m = Mix(Rgb{88, 92, 124}, Rgb{176, 140, 120}, glow * 0.8f);
    c = Mix(m, sky, 0.25f + 0.2f * Fbm(x / 10.f, y / 10.f, 31));
  }
  // Nearer hills.
  const float mid = 290.f + 14.f * (Fbm(x / 45.f, 4.4f, 37) - 0.5f) - (x - 200.f) * 0.05f;
  if (y > mid) {
    const float d = Clamp01((y - mid) / 100.f);
    Rgb h = Mix(Rgb{72, 76, 72}, Rgb{40, 46, 36}, d);
    h = Mix(h, Rgb{150, 118, 80}, glow * 0.45f * (1 - d));
    c = Mix(h, h * 0.8f, Fbm(x / 12.f, y / 8.f, 41));
  }
  // A river catching the light in the valley.
  const float riverY = 316.f + 0.1f * (x - 300.f) + 3.f * std::sin(x / 31.f);
  // The band widens lower down, about 1.2 units either side of riverY at y = 300, and fades in
  // between x = 230 and 290.
  if (y > mid + 8 && std::fabs(y - riverY) < 1.2f + (y - 300.f) * 0.03f && x > 230) {
    c = Mix(c, Rgb{206, 172, 124}, 0.4f * Smooth(230.f, 290.f, x));
  }
  // The rock ledge the horse stands on.
  const float top = LedgeTop(x);
  if (y > top) {
    const float depth = Clamp01((y - top) / 40.f);
    Rgb rock = Mix(Rgb{128, 104, 74}, Rgb{50, 42, 36}, Smooth(0.f, 0.6f, depth));
    rock = rock * (0.8f + 0.4f * Fbm(x / 9.f, y / 5.f, 43));
    if (y - top < 2.5f) rock = Mix(rock, Rgb{196, 160, 110}, 0.5f);  // lit lip
    // Cast shadow of the horse.
    const float sx = (x - 178.f) / 70.f, sy = (y - top - 2.f) / 6.f;
    rock = rock * (1.f - 0.45f * std::exp(-(sx * sx + sy * sy)));
    c = rock;
  }
  return c;
}

// ---- painterly rendering ----
inline Image RenderLandscape(int w, int h, const Crop& crop) {
  Image img(w, h);
  // Scene units per output pixel; the four samples sit at quarter-pixel offsets and are averaged,
  // a 2 x 2 supersample.
  const float sx = crop.w / w, sy = crop.h / h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgb sum;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
          sum = sum + Landscape(crop.x + (x + 0.25f + 0.5f * i) * sx, crop.y + (y + 0.25f + 0.5f * j) * sy);
      img.at(x, y) = sum * 0.25f;
    }
  return img;
}

// Separable box blur of width 2r + 1, rows then columns; edge pixels repeat, so n is always 2r +
// 1, and r = 0 returns a copy.
inline Image BoxBlur(const Image& src, int r) {
  Image tmp(src.w, src.h), out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgb s;
      int n = 0;
      for (int k = -r; k <= r; ++k) {
        const int xx = std::clamp(x + k, 0, src.w - 1);
        s = s + src.at(xx, y), ++n;
      }
      tmp.at(x, y) = s * (1.f / n);
    }
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) {
      Rgb s;
      int n = 0;
      for (int k = -r; k <= r; ++k) {
        const int yy = std::clamp(y + k, 0, src.h - 1);
        s = s + tmp.at(x, yy), ++n;
      }
      out.at(x, y) = s * (1.f / n);
    }
  return out;
}

// Brush strokes that follow the forms of the reference, coarse to fine.
struct Brushes {
  std::vector<float> radii{6.5f, 4.0f, 2.4f, 1.5f};
  bool startSharp = false;
  float opacityLo = 0.75f, opacityHi = 0.95f;
  float lengthLo = 3.0f, lengthHi = 6.5f;    // dabs per stroke, over two
  float jitter = 0.07f, warmth = 0.04f;      // how far a stroke's colour strays from the reference
  float bristle = 0.16f;                     // the ridges the bristles leave along a stroke
  // Read as y * width + x over the canvas, so it must hold one value per canvas pixel.
  const std::vector<float>* clip = nullptr;  // strokes stay where this coverage is full
};

// For each radius in turn, the canvas is covered by a shuffled grid of cells about 1.1 R apart
// with one stroke per cell; each stroke is a run of round dabs walking along `direction`, with
// colour taken from ref, so later, finer passes paint over coarser ones.
inline Image Paint(const Image& ref, float scale, uint64_t seed, const Brushes& brushes = {}) {
  Rng rng(seed);
  Image canvas = brushes.startSharp ? ref : BoxBlur(ref, std::max(1, int(4 * scale)));
  const Image soft = BoxBlur(ref, std::max(1, int(3 * scale)));
  // Where soft has a clear luminance edge the stroke turns along it (perpendicular to the
  // gradient); elsewhere it follows a noise angle with its vertical part squashed to 0.6. A
  // gradient of 3.5 weighs the two equally.
  auto direction = [&](float x, float y, float& dx, float& dy) {
    const float e = 1.5f;
    const float gx = Luma(soft.Sample(x + e, y)) - Luma(soft.Sample(x - e, y));
    const float gy = Luma(soft.Sample(x, y + e)) - Luma(soft.Sample(x, y - e));
    const float g = std::sqrt(gx * gx + gy * gy);
    const float a = (Fbm(x / (40 * scale), y / (40 * scale), 91) - 0.5f) * 2.2f;
    float fx = std::cos(a), fy = std::sin(a) * 0.6f;
    if (g > 1.0f) {
      const float k = Smooth(1.0f, 6.0f, g);
      fx = fx * (1 - k) + (-gy / g) * k;
      fy = fy * (1 - k) + (gx / g) * k;
    }
    const float l = std::sqrt(fx * fx + fy * fy) + 1e-6f;
    dx = fx / l, dy = fy / l;
  };
  int strokeId = 0;
  for (float baseR : brushes.radii) {
    const float R = baseR * scale;
    const int step = std::max(1, int(R * 1.1f));
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < canvas.h; y += step)
      for (int x = 0; x < canvas.w; x += step) cells.push_back({x, y});
    // A Fisher-Yates shuffle, so strokes of one size are not laid in scan order.
    for (size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[rng.Next() % i]);
    for (auto [cx, cy] : cells) {
      // All four random values are drawn before any skip, so a skipped stroke leaves the random
      // sequence of later strokes unchanged.
      float x = cx + rng.Uniform() * step, y = cy + rng.Uniform() * step;
      const float jitter = rng.Range(-brushes.jitter, brushes.jitter);
      const float warm = rng.Range(-brushes.warmth, brushes.warmth);
      const float len = rng.Range(brushes.lengthLo, brushes.lengthHi);
      const float opacity = rng.Range(brushes.opacityLo, brushes.opacityHi);
      ++strokeId;
      if (brushes.clip) {
        const int ix = std::clamp(int(x), 0, canvas.w - 1), iy = std::clamp(int(y), 0, canvas.h - 1);
        if ((*brushes.clip)[size_t(iy) * canvas.w + ix] < 0.999f) continue;
      }
      const Rgb want = ref.Sample(x, y);
      const Rgb have = canvas.Sample(x, y);
      // Luma difference plus half the red-minus-blue difference; at radius 1.5 a stroke is laid
      // only if this reaches 4.5, while the 6.5 brush always paints.
      const float diff = std::fabs(Luma(want) - Luma(have)) + 0.5f * std::fabs(want.r - have.r - want.b + have.b);
      if (!brushes.startSharp && baseR < 6 && diff < 6.f - baseR)
        continue;  // fine brushes only where detail is missing
      Rgb col = want * (1 + jitter);
      col = col + Rgb{warm * 255, 0, -warm * 255};
      float pdx = 0, pdy = 0;
      // Twice the length, rounded down, at least 2: len 3.0 gives 6 dabs.
      const int dabs = std::max(2, int(len * 2));
      for (int d = 0; d < dabs; ++d) {
        float dx, dy;
        direction(x, y, dx, dy);
        // `direction` gives a line, not an arrow, so it is flipped when it points back against the
        // previous dab and the stroke does not double back.
        if (d > 0 && dx * pdx + dy * pdy < 0) dx = -dx, dy = -dy;
        pdx = dx, pdy = dy;
        // Pick up a little of the reference as the brush travels.
        col = Mix(col, ref.Sample(x, y), 0.12f);
        // Dab radius is full at the middle of the stroke and 0.65 of it at both ends; dabs of at
        // least 2 keeps dabs - 1 non-zero.
        const float taper = 1.f - 0.35f * std::fabs(2.f * d / (dabs - 1) - 1.f);
        const float r = R * taper;
        for (int yy = int(y - r - 1); yy <= int(y + r + 1); ++yy)
          for (int xx = int(x - r - 1); xx <= int(x + r + 1); ++xx) {
            const float qx = xx + 0.5f - x, qy = yy + 0.5f - y;
            const float dist = std::sqrt(qx * qx + qy * qy);
            // Coverage ramps over one pixel at the disc's rim, giving an anti-aliased edge.
            const float a = Clamp01(r - dist + 0.5f) * opacity;
            if (a <= 0) continue;
            if (brushes.clip) {
              if (xx < 0 || yy < 0 || xx >= canvas.w || yy >= canvas.h) continue;
              if ((*brushes.clip)[size_t(yy) * canvas.w + xx] < 0.999f) continue;
            }
            // Offset across the stroke; hashing bands of it with the stroke id makes ridges that
            // run along the stroke and differ from one stroke to the next.
            const float across = qx * -dy + qy * dx;
            const float bristle =
                1.f + brushes.bristle * (HashUnit(int(std::floor(across * 1.3f + 20)), strokeId, 7) - 0.5f);
            canvas.Blend(xx, yy, col * bristle, a);
          }
        // Steps of 0.55 R make neighbouring dabs overlap into a continuous stroke.
        x += dx * R * 0.55f, y += dy * R * 0.55f;
      }
    }
  }
  return canvas;
}

inline Image RenderPainting(int w, int h, const Crop& crop, const std::vector<Layer>& figure, uint64_t seed) {
  const Image ref = RenderLandscape(w, h, crop);
  // The background painting; w / 300 scales brush sizes with the output width.
  Image img = Paint(ref, w / 300.f, seed);
  // The figure is modelled crisp, then worked over with small brushes that never cross its outline.
  Image fig = img;
  // One value per output pixel, both starting at zero; PaintFigure is given them with the fig
  // copy, and below cover weighs the figure over the background and crisp the modelled figure over
  // its brushed version.
  std::vector<float> cover(size_t(w) * h, 0.f), crisp(size_t(w) * h, 0.f);
  PaintFigure(fig, cover, crisp, crop.x, crop.y, crop.w / w, figure);
  Brushes fine;
  fine.radii = {2.4f, 1.4f};
  fine.startSharp = true;
  fine.opacityLo = 0.45f, fine.opacityHi = 0.7f;
  fine.lengthLo = 2.5f, fine.lengthHi = 5.0f;
  fine.jitter = 0.06f, fine.warmth = 0.03f, fine.bristle = 0.12f;
  fine.clip = &cover;
  // seed + 1 gives the figure pass its own random sequence.
  const Image brushed = Paint(fig, w / 300.f, seed + 1, fine);
  for (size_t i = 0; i < img.px.size(); ++i)
    img.px[i] = Mix(img.px[i], Mix(brushed.px[i], fig.px[i], crisp[i]), cover[i]);
  // Varnish: warm the whole, darken the corners, canvas weave.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const float u = (x + 0.5f) / img.w - 0.5f, v = (y + 0.5f) / img.h - 0.5f;
      // 1 at the centre, falling to 1 - 0.55 * 0.5 * 1.6 = 0.56 in the corners.
      const float vignette = 1.f - 0.55f * (u * u + v * v) * 1.6f;
      const float weave =
          1.f + 0.03f * (std::sin(x * 2.2f) * std::sin(y * 2.2f)) + 0.03f * (HashUnit(x, y, 401) - 0.5f);
      Rgb c = img.at(x, y) * (vignette * weave);
      // Net channel factors of 1.032, 1.0 and 0.92, a slight warm tint.
      c = Mix(c, c * Rgb{1.04f, 1.0f, 0.9f}, 0.8f);
      img.at(x, y) = c;
    }
  return img;
}

}  // namespace screens
