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

// Eight points: the four upright ones long, the four diagonal ones shorter, as in a flash;
// turn (radians) staggers the frames, so the flash seems to spin a little as it bursts.
std::vector<V2> Burst(double r, double turn = 0) {
  std::vector<V2> v;
  for (int i = 0; i < 16; ++i) {
    const double a = -M_PI / 2 + turn + i * M_PI / 8;
    double len = r * 0.44;
    if (i % 2 == 0) len = (i % 4 == 0) ? r : r * 0.70;
    v.push_back({kCentre.x + len * std::cos(a), kCentre.y + len * std::sin(a)});
  }
  return v;
}

struct FrameShape {
  double radius;
  double window;  // 0: solid; otherwise the star-shaped window's size as a share of the star
  double turn;    // degrees the star has turned
  double glow;    // how far the dithered glow reaches beyond the star's dark edge; 0: none
  int sparks;     // how far from the centre the sparks flying off the diagonal points are; 0: none
};

// Frames 0..3 grow to full size, 4..8 hollow out into an ever thinner outline: the window in
// the middle is the star itself, scaled down, so it always shows eight points (a window cut
// along the outline at a fixed depth would leave only a blocky pinhole in the small middle).
// The glow shines while the star is whole; then sparks fly off its diagonal points.
constexpr FrameShape kShapes[kFrames] = {{6.6, 0, 0, 0, 0},       {10, 0, 3, 3, 0},       {13.4, 0, 6, 4, 0},
                                         {16.8, 0, 9, 4, 0},      {16.8, 0.5, 12, 0, 14}, {16.8, 0.62, 14, 0, 15},
                                         {16.8, 0.72, 16, 0, 16}, {16.8, 0.8, 18, 0, 17}, {16.8, 0.85, 20, 0, 0}};
// The light figure is wrapped in a dark edge of this width, inside and out.
constexpr double kEdge = 0.9;

double Radians(double degrees) { return degrees * M_PI / 180; }

// Distance to the light figure; the whole burst is this grown by kEdge.
double LightSdf(const FrameShape& s, const std::vector<V2>& star, const std::vector<V2>& window, V2 p) {
  const double d = SdPolygon(p, star) - 0.3;
  return s.window > 0 ? Subtract(d, SdPolygon(p, window) + kEdge) : d;
}

// The glow: a dither of lilac light around the star, denser near it, kept a clear pixel away
// from its dark edge so the ground shows between; on a 1-bit mask only a dither can fade.
bool Glows(const FrameShape& s, double beyondEdge, int x, int y) {
  if (s.glow <= 0 || beyondEdge < 1.6 || beyondEdge > 1.6 + s.glow) return false;
  if (beyondEdge < 1.6 + s.glow / 2) return x % 2 == 0 && y % 2 == 0;
  return x % 4 == 0 && y % 2 == 0 && (x + y) % 4 == 0;
}

// The sparks: two by two pixels each, off the four diagonal points of the star.
bool Spark(const FrameShape& s, int x, int y) {
  if (s.sparks == 0) return false;
  for (int k = 0; k < 4; ++k) {
    const double a = -M_PI / 4 + Radians(s.turn) + k * M_PI / 2;
    const int sx = int(std::floor(kCentre.x + s.sparks * std::cos(a))),
              sy = int(std::floor(kCentre.y + s.sparks * std::sin(a)));
    if ((x == sx || x == sx + 1) && (y == sy || y == sy + 1)) return true;
  }
  return false;
}

// The burst's sixteen colours. The dark indigo edge keeps it apart from pale sky and cloud; the
// white and gold inside keep it bright over night scenes.
const Palette kPalette{
    {0, 0, 0},       {255, 255, 255}, {34, 22, 72},    {58, 40, 104},   {88, 68, 140},   {124, 106, 180},
    {160, 146, 208}, {196, 186, 226}, {226, 220, 244}, {240, 236, 250}, {255, 250, 226}, {255, 238, 160},
    {255, 214, 96},  {248, 178, 60},  {178, 166, 218}, {106, 86, 158},
};

Rgb Nearest(double r, double g, double b) {
  Rgb best = kPalette[1];
  double bestD = 1e18;
  for (size_t i = 1; i < kPalette.size(); ++i) {  // black stays outside the figure
    const Rgb& c = kPalette[i];
    const double d = (c.r - r) * (c.r - r) * 0.30 + (c.g - g) * (c.g - g) * 0.59 + (c.b - b) * (c.b - b) * 0.11;
    if (d < bestD) bestD = d, best = c;
  }
  return best;
}

struct Colour {
  double r, g, b;
};
Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

const Colour kRim{34, 22, 72};

// Colour of the light figure at rel, the distance from the centre over the frame's radius.
Colour Light(const FrameShape& s, double rel) {
  const Colour gold{255, 206, 84}, cream{255, 250, 226}, white{255, 255, 255}, lilac{196, 186, 226};
  // The hollow ring: white along its middle turning lilac toward the tips.
  if (s.window > 0) return Mix(white, lilac, 0.15 + 0.75 * rel);
  // The solid star: a gold core, white heat around it, lilac toward the tips.
  if (rel < 0.24) return Mix(gold, cream, rel / 0.24);
  return Mix(white, lilac, (rel - 0.24) / 0.76 * 0.9);
}

}  // namespace

const Palette& HitPalette() { return kPalette; }

Image MakeHitStrip() {
  Image out(kFrame * kFrames, 2 * kFrame);
  const Colour haze{124, 106, 180};
  for (int f = 0; f < kFrames; ++f) {
    const FrameShape& s = kShapes[f];
    const std::vector<V2> star = Burst(s.radius, Radians(s.turn));
    const std::vector<V2> window = Burst(s.radius * s.window, Radians(s.turn));
    for (int y = 0; y < kFrame; ++y)
      for (int x = 0; x < kFrame; ++x) {
        int covered = 0, light = 0;
        for (int j = 0; j < kSub; ++j)
          for (int i = 0; i < kSub; ++i) {
            const double d = LightSdf(s, star, window, {x + (i + 0.5) / kSub, y + (j + 0.5) / kSub});
            covered += d <= kEdge;
            light += d <= 0;
          }
        const V2 p{x + 0.5, y + 0.5};
        const bool solid = 2 * covered >= kSub * kSub;
        const bool glow = !solid && Glows(s, LightSdf(s, star, window, p) - kEdge, x, y);
        const bool spark = !solid && Spark(s, x, y);
        // The mask decides first; colour is only written inside it.
        const bool in = solid || glow || spark;
        out.at(f * kFrame + x, kFrame + y) = in ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
        if (!in) continue;
        if (glow || spark) {
          // Near the star the glow is pale, further out the lilac haze.
          const bool near = glow && LightSdf(s, star, window, p) - kEdge < 1.6 + s.glow / 2;
          out.at(f * kFrame + x, y) = spark  ? Nearest(255, 238, 160)
                                      : near ? Nearest(196, 186, 226)
                                             : Nearest(haze.r, haze.g, haze.b);
          continue;
        }
        const double rel = std::clamp(Len(p - kCentre) / s.radius, 0.0, 1.0);
        const Colour c = Mix(kRim, Light(s, rel), double(light) / (kSub * kSub));
        out.at(f * kFrame + x, y) = Nearest(c.r, c.g, c.b);
      }
  }
  return out;
}

}  // namespace sprites
