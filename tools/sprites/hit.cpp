#include "hit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry.h"

namespace sprites {
namespace {

constexpr int kFrame = 36;
constexpr int kFrames = 9;
constexpr int kSub = 4;
const V2 kCentre{18, 18};

// Eight points: the four upright ones long, the four diagonal ones shorter, as in a flash.
std::vector<V2> Burst(double r) {
  std::vector<V2> v;
  for (int i = 0; i < 16; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 8;
    double len = r * 0.34;
    if (i % 2 == 0) len = (i % 4 == 0) ? r : r * 0.70;
    v.push_back({kCentre.x + len * std::cos(a), kCentre.y + len * std::sin(a)});
  }
  return v;
}

struct FrameShape {
  double radius;
  double band;  // 0: solid
};

// Frames 0..3 grow to full size, 4..8 hollow out into an ever thinner outline.
constexpr FrameShape kShapes[kFrames] = {{7, 0},   {10.5, 0},  {14, 0},  {17.6, 0}, {17.6, 5.0},
                                         {17.6, 3.6}, {17.6, 2.6}, {17.6, 1.9}, {17.6, 1.45}};

double FrameSdf(const FrameShape& s, const std::vector<V2>& star, V2 p) {
  const double d = SdPolygon(p, star) - 0.3;
  return s.band > 0 ? Hollow(d, s.band) : d;
}

}  // namespace

Image MakeHitStrip() {
  Image out(kFrame * kFrames, 2 * kFrame);
  for (int f = 0; f < kFrames; ++f) {
    const FrameShape& s = kShapes[f];
    const std::vector<V2> star = Burst(s.radius);
    for (int y = 0; y < kFrame; ++y)
      for (int x = 0; x < kFrame; ++x) {
        int covered = 0;
        for (int j = 0; j < kSub; ++j)
          for (int i = 0; i < kSub; ++i)
            covered += FrameSdf(s, star, {x + (i + 0.5) / kSub, y + (j + 0.5) / kSub}) <= 0;
        // The mask decides first; the figure is only coloured inside it, always light, so that no
        // dark fringe can appear where the burst fades.
        const bool in = 2 * covered >= kSub * kSub;
        out.at(f * kFrame + x, kFrame + y) = in ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        if (!in) continue;
        const V2 p{x + 0.5, y + 0.5};
        const double depth = -FrameSdf(s, star, p);  // distance inside the shape
        const double rel = std::clamp(Len(p - kCentre) / s.radius, 0.0, 1.0);
        // White at the heart, pale lilac-grey toward the tips and along the edges.
        double t = s.band > 0 ? 0.3 + 0.55 * rel : rel * rel;
        if (depth < 0.9) t = std::max(t, 0.85);
        const double lilac[3] = {196, 186, 226};
        auto mix = [t](double a, double b) { return uint8_t(std::lround(a + (b - a) * t)); };
        out.at(f * kFrame + x, y) = {mix(255, lilac[0]), mix(255, lilac[1]), mix(255, lilac[2])};
      }
  }
  return out;
}

}  // namespace sprites
