#include "pieces.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "geometry.h"

namespace sprites {
namespace {

constexpr int kCell = 48;
constexpr int kColumns = 11;
constexpr int kSub = 4;  // 4 x 4 samples per pixel

using Sdf = std::function<double(V2)>;
using Clip = std::function<bool(V2)>;

// A figure is a stack of parts, bottom first. A layer is shaded from its own distance field, so
// a part lying over another one gets its own bevel and a dark seam where it crosses.
struct Layer {
  Sdf sdf;
  Clip clip;  // empty: the whole shape; otherwise the part only exists where clip is true
  bool Has(V2 p) const { return sdf(p) <= 0 && (!clip || clip(p)); }
};
using Figure = std::vector<Layer>;

struct Sample {
  bool in = false;
  double lum = 0;    // 0 dark .. 1 bright, before the hue ramp
  double gloss = 0;  // white highlight added on top
  int part = -1;
};

// --- metallic shading -------------------------------------------------------------------

double SmoothStep(double a, double b, double x) {
  const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double Environment(double u) {
  // u > 0 looks at the bright sky above the horizon, u < 0 at the floor below. The two meet
  // over a wide band, so a flat face shades from light to mid without a hard two-tone split.
  const double sky = 0.64 + 0.36 * std::pow(std::min(1.0, std::max(0.0, u) / 0.9), 0.8);
  const double floor = 0.36 + 0.22 * std::pow(std::min(1.0, std::max(0.0, -u) / 1.2), 1.2);
  const double t = SmoothStep(-0.5, 0.5, u);
  return floor * (1 - t) + sky * t;
}

Sample Shade(const Figure& fig, V2 p) {
  Sample s;
  int top = -1;
  for (int i = int(fig.size()) - 1; i >= 0; --i)
    if (fig[i].Has(p)) {
      top = i;
      break;
    }
  if (top < 0) return s;
  const Sdf& f = fig[top].sdf;
  const double d = -f(p);
  constexpr double e = 0.3;
  double gx = (f({p.x + e, p.y}) - f({p.x - e, p.y})) / (2 * e);
  double gy = (f({p.x, p.y + e}) - f({p.x, p.y - e})) / (2 * e);
  const double gl = std::sqrt(gx * gx + gy * gy);
  if (gl > 1e-9) gx /= gl, gy /= gl;

  // Rounded bevel of width w: the surface rises steeply at the outline and flattens inward.
  constexpr double w = 4.2;
  double slope = 0;
  if (d < w) {
    const double t = (w - d) / w;
    slope = std::min(3.0, t / std::sqrt(std::max(1e-3, 1 - t * t)));
  }
  double nx = slope * gx, ny = slope * gy, nz = 1;
  const double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
  nx /= nl, ny /= nl, nz /= nl;

  const double ry = 2 * nz * ny;
  const double u = -ry * 0.95 + (0.56 - p.y / kCell) * 1.6;
  const double env = Environment(u);

  const double lx = -0.5, ly = -0.65, lz = 0.58;
  const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  const double dif = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
  double lum = 0.72 * env + 0.34 * dif - 0.06;

  // Highlight: Blinn half vector between the light and the viewer.
  double hx = lx / ll, hy = ly / ll, hz = lz / ll + 1;
  const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  const double nh = std::max(0.0, (nx * hx + ny * hy + nz * hz) / hl);
  s.gloss = 0.95 * std::pow(nh, 48);

  // The separation that makes a piece read on any backdrop: a dark rim two pixels deep along
  // the outline, then a light lip just inside it, so the edge shows against a light ground
  // (dark on light) and against a dark one (light behind dark).
  constexpr double kRim = 2.0, kLip = 3.9;
  const double lip = SmoothStep(kRim - 0.3, kRim + 0.3, d) * (1 - SmoothStep(kLip - 0.5, kLip + 0.3, d));
  lum += (std::max(lum, 0.8) - lum) * lip;
  const double rim = 1 - SmoothStep(kRim - 0.5, kRim + 0.1, d);
  lum += (0.03 + 0.05 * d / kRim - lum) * rim;
  s.gloss *= 1 - rim;
  // The same rim along the seam under any part lying above.
  for (size_t j = top + 1; j < fig.size(); ++j) {
    if (fig[j].clip && !fig[j].clip(p)) continue;
    const double o = fig[j].sdf(p);
    if (o > 0 && o < kRim) lum *= 0.1 + 0.9 * std::pow(o / kRim, 2), s.gloss *= o / kRim;
  }
  s.in = true;
  s.lum = std::clamp(lum, 0.0, 1.0);
  s.part = top;
  return s;
}

struct Rendered {
  std::array<std::array<bool, kCell>, kCell> mask{};
  // Samples of each pixel, kept so that every hue can be coloured from one geometry pass.
  std::vector<Sample> samples = std::vector<Sample>(kCell * kCell * kSub * kSub);
  Sample& At(int x, int y, int i) { return samples[(size_t(y) * kCell + x) * kSub * kSub + i]; }
};

Rendered Render(const Figure& fig) {
  Rendered r;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      int covered = 0;
      for (int j = 0; j < kSub; ++j)
        for (int i = 0; i < kSub; ++i) {
          const V2 p{x + (i + 0.5) / kSub, y + (j + 0.5) / kSub};
          Sample& s = r.At(x, y, j * kSub + i);
          s = Shade(fig, p);
          covered += s.in;
        }
      r.mask[y][x] = 2 * covered >= kSub * kSub;
    }
  return r;
}

// --- hues ---------------------------------------------------------------------------------

struct Ramp {
  std::array<std::array<double, 3>, 5> stops;  // lum 0, .25, .5, .75, 1
};

std::array<double, 3> Lookup(const Ramp& ramp, double lum) {
  const double t = std::clamp(lum, 0.0, 1.0) * 4;
  const int i = std::min(3, int(t));
  const double f = t - i;
  std::array<double, 3> c{};
  for (int k = 0; k < 3; ++k) c[k] = ramp.stops[i][k] * (1 - f) + ramp.stops[i + 1][k] * f;
  return c;
}

const Ramp kSilver{{{{30, 31, 34}, {122, 124, 130}, {198, 200, 205}, {238, 239, 242}, {255, 255, 255}}}};
const Ramp kGreen{{{{3, 22, 5}, {14, 85, 20}, {40, 160, 45}, {120, 220, 100}, {225, 255, 210}}}};
const Ramp kMagenta{{{{25, 0, 22}, {105, 8, 95}, {200, 30, 180}, {245, 110, 230}, {255, 225, 250}}}};
const Ramp kGreyBlue{{{{5, 8, 16}, {20, 27, 42}, {40, 52, 74}, {122, 142, 174}, {208, 219, 236}}}};
const Ramp kCyan{{{{0, 22, 30}, {0, 95, 115}, {0, 185, 210}, {90, 235, 250}, {225, 255, 255}}}};
const Ramp kYellow{{{{30, 20, 0}, {120, 88, 0}, {215, 175, 0}, {255, 232, 50}, {255, 255, 215}}}};
const Ramp kGreyRed{{{{24, 8, 8}, {90, 38, 36}, {160, 75, 68}, {215, 145, 135}, {252, 232, 226}}}};
const Ramp kViolet{{{{40, 10, 72}, {124, 42, 204}, {190, 98, 255}, {226, 170, 255}, {250, 238, 255}}}};
const Ramp kBlendCyan{{{{0, 34, 56}, {0, 132, 192}, {30, 206, 255}, {130, 238, 255}, {232, 252, 255}}}};
const Ramp kBronze{{{{22, 12, 2}, {100, 60, 14}, {178, 122, 38}, {228, 185, 95}, {255, 245, 205}}}};

Rgb ToRgb(std::array<double, 3> c, double gloss) {
  auto ch = [&](double v) { return uint8_t(std::lround(std::clamp(v + gloss * (255 - v), 0.0, 255.0))); };
  return {ch(c[0]), ch(c[1]), ch(c[2])};
}

std::array<double, 3> HueColour(int hue, double lum, V2 p) {
  switch (hue) {
    case 1:
      return Lookup(kSilver, lum);
    case 2:
      return Lookup(kGreen, lum);
    case 3:
      return Lookup(kMagenta, lum);
    case 4:
      return Lookup(kGreyBlue, lum);
    case 5:
      return Lookup(kCyan, lum);
    case 6:
      return Lookup(kYellow, lum);
    case 7:
      return Lookup(kGreyRed, lum);
    default: {
      // Cyan at the top left running into violet at the bottom right.
      const double t = std::clamp((p.x + p.y - 16) / 54, 0.0, 1.0);
      const double k = t * t * (3 - 2 * t);
      const auto a = Lookup(kBlendCyan, lum), b = Lookup(kViolet, lum);
      return {a[0] * (1 - k) + b[0] * k, a[1] * (1 - k) + b[1] * k, a[2] * (1 - k) + b[2] * k};
    }
  }
}

// Edge pixels are averaged against a dark rim colour, never against the background.
Rgb Colour(Rendered& r, int x, int y, const std::function<std::array<double, 3>(const Sample&, V2)>& colourOf) {
  double acc[3] = {0, 0, 0}, gloss = 0;
  const double rim[3] = {8, 8, 10};
  for (int j = 0; j < kSub; ++j)
    for (int i = 0; i < kSub; ++i) {
      const Sample& s = r.At(x, y, j * kSub + i);
      if (!s.in) {
        for (int k = 0; k < 3; ++k) acc[k] += rim[k];
        continue;
      }
      const V2 p{x + (i + 0.5) / kSub, y + (j + 0.5) / kSub};
      const auto c = colourOf(s, p);
      for (int k = 0; k < 3; ++k) acc[k] += c[k];
      gloss += s.gloss;
    }
  const double n = kSub * kSub;
  return ToRgb({acc[0] / n, acc[1] / n, acc[2] / n}, std::min(1.0, gloss / n));
}

// --- the ten ordinary shapes ---------------------------------------------------------------

const V2 kC{24, 24};

Figure HollowSquare() {
  return {{[](V2 p) { return Hollow(SdBox(p, kC, 20.2, 20.2, 4), 7.5); }, {}}};
}
Figure Ring() {
  return {{[](V2 p) { return Hollow(SdCircle(p, kC, 21), 8.5); }, {}}};
}
Figure Plus() {
  return {{[](V2 p) { return SmoothUnion(SdBox(p, kC, 21, 7, 2.5), SdBox(p, kC, 7, 21, 2.5), 1.5); }, {}}};
}
Figure HollowTriangle() {
  const std::vector<V2> t{{24, 5}, {44.5, 42.5}, {3.5, 42.5}};
  return {{[t](V2 p) { return Hollow(SdPolygon(p, t) - 1.5, 7.5); }, {}}};
}
Figure HollowDiamond() {
  const std::vector<V2> t{{24, 2.5}, {45.5, 24}, {24, 45.5}, {2.5, 24}};
  return {{[t](V2 p) { return Hollow(SdPolygon(p, t) - 0.5, 8); }, {}}};
}
Figure Star() {
  const auto v = RegularStar({24, 25.5}, 22.6, 10.6, 5, -M_PI / 2);
  return {{[v](V2 p) { return SdPolygon(p, v) - 0.6; }, {}}};
}
double FemaleSign(V2 p, V2 ringCentre, double r, double band, double stemEnd, double barY, double barHalf,
                  double half) {
  const double ring = Hollow(SdCircle(p, ringCentre, r), band);
  const double stemTop = ringCentre.y + r - band / 2;
  const double stem = SdBox(p, {ringCentre.x, (stemTop + stemEnd) / 2}, half, (stemEnd - stemTop) / 2, 1);
  const double bar = SdBox(p, {ringCentre.x, barY}, barHalf, half, 1);
  return SmoothUnion(SmoothUnion(ring, stem, 1.2), bar, 1.2);
}
Figure Female() {
  return {{[](V2 p) { return FemaleSign(p, {24, 15.5}, 13, 8, 45.5, 37, 10.5, 4); }, {}}};
}
Figure Male() {
  return {{[](V2 p) {
             const V2 c{18.5, 29.5};
             const double ring = Hollow(SdCircle(p, c, 13.5), 7.5);
             const double shaft = SdSegment(p, {26, 22}, {38.5, 9.5}, 4);
             const double head = SdPolygon(p, {{45.5, 2.5}, {45.5, 20}, {28, 2.5}}) - 0.8;
             return SmoothUnion(SmoothUnion(ring, shaft, 1.2), head, 1.0);
           },
           {}}};
}
Figure TwoFemales() {
  // Two linked signs: the right ring passes over the left one at the top crossing and under it
  // at the bottom crossing.
  const V2 a{16, 15}, b{32, 15};
  auto left = [a](V2 p) { return FemaleSign(p, a, 11.8, 5.6, 45.5, 37, 5.2, 3.2); };
  auto right = [b](V2 p) { return FemaleSign(p, b, 11.8, 5.6, 45.5, 37, 5.2, 3.2); };
  const double cy = a.y;
  return {{right, [cy](V2 p) { return p.y >= cy; }}, {left, {}}, {right, [cy](V2 p) { return p.y < cy; }}};
}
Figure Heart() {
  return {{[](V2 p) {
             // The unit heart is 1.207 wide and 1.104 high, tip at y = 0.
             const double s = 33.0;
             const V2 q{(p.x - 24) / s, (43.0 - p.y) / s};
             return SdHeartUnit(q) * s - 0.3;
           },
           {}}};
}

// --- the wild key ----------------------------------------------------------------------------

// The key lies diagonally, bow at the top left and bit at the bottom right; a plate bearing the
// word WILD crosses the middle of its shaft, so that the shaft shows on both sides of it.
// Local coordinates: the shaft runs along y = 24 from the bow (left) to the bit (right), and
// the bit hangs toward +y, which the turn puts at the bottom left of the shaft.
V2 KeyLocal(V2 q) { return Rotate(q, kC, -M_PI / 4); }

double KeySdf(V2 q) {
  const V2 p = KeyLocal(q);
  const V2 bowC{5.0, 24};
  const V2 bp{(p.x - bowC.x) * 1.06, p.y - bowC.y};  // a slightly upright oval
  const double bow = Hollow(Len(bp) - 9.8, 5.4);
  const double shaft = SdBox(p, {29.0, 24}, 18.5, 3.3, 1.4);
  const double collar = SdBox(p, {16.2, 24}, 1.6, 4.8, 0.8);
  // The bit hangs below the shaft's end, a ward cut into its lower edge leaving two teeth.
  double bit = SdBox(p, {42.0, 30.6}, 6.2, 7.2, 0.6);
  bit = Subtract(bit, SdBox(p, {42.0, 36.6}, 1.6, 3.6, 0.4));
  double d = SmoothUnion(bow, shaft, 1.4);
  d = SmoothUnion(d, collar, 0.8);
  return SmoothUnion(d, bit, 0.8);
}

// The plate: a rounded bar laid level across the shaft, framed in the key's bronze.
const V2 kPlateC{24.5, 25.5};
constexpr double kPlateHx = 19.5, kPlateHy = 8.0, kPlateFrame = 1.5;
double PlateSdf(V2 q) { return SdBox(q, kPlateC, kPlateHx, kPlateHy, 2.6); }

Figure Key() { return {{KeySdf, {}}, {PlateSdf, {}}}; }

struct Letters {
  int w = 0, h = 0;
  std::vector<std::string> rows;
};

Letters ReadLetters(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  Letters l;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';') continue;
    l.rows.push_back(line);
    l.w = std::max(l.w, int(line.size()));
  }
  l.h = int(l.rows.size());
  for (auto& r : l.rows) r.resize(l.w, '.');
  return l;
}

Rgb Scaled(std::array<double, 3> c, double k) {
  return {uint8_t(std::lround(std::clamp(c[0] * k, 0.0, 255.0))),
          uint8_t(std::lround(std::clamp(c[1] * k, 0.0, 255.0))),
          uint8_t(std::lround(std::clamp(c[2] * k, 0.0, 255.0)))};
}

void DrawWild(Rgb* cell, bool* maskCell, const std::string& lettersPath) {
  Rendered r = Render(Key());
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      maskCell[y * kCell + x] = r.mask[y][x];
      cell[y * kCell + x] =
          r.mask[y][x] ? Colour(r, x, y, [](const Sample& s, V2) { return Lookup(kBronze, s.lum); }) : Rgb{0, 0, 0};
    }
  // The plate's face inside its bronze frame: dark blue enamel, a little lighter at the top.
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const V2 p{x + 0.5, y + 0.5};
      if (PlateSdf(p) > -kPlateFrame) continue;
      const double t = (p.y - (kPlateC.y - kPlateHy)) / (2 * kPlateHy);
      cell[y * kCell + x] = Scaled({30, 36, 64}, 1.25 - 0.6 * t);
    }
  // Letter art: o orange, y yellow, b blue-grey. Each stroke gets a light top/left edge and a
  // dark bottom/right edge.
  const Letters l = ReadLetters(lettersPath);
  const int ox = int(std::lround(kPlateC.x - l.w / 2.0)), oy = int(std::lround(kPlateC.y - l.h / 2.0));
  if (ox < kPlateC.x - kPlateHx + kPlateFrame || oy < kPlateC.y - kPlateHy + kPlateFrame ||
      ox + l.w > kPlateC.x + kPlateHx - kPlateFrame || oy + l.h > kPlateC.y + kPlateHy - kPlateFrame)
    throw std::runtime_error("the lettering in " + lettersPath + " does not fit on the plate");
  auto letterAt = [&l](int x, int y) { return x >= 0 && y >= 0 && x < l.w && y < l.h && l.rows[y][x] != '.'; };
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x) {
      if (!letterAt(x, y)) continue;
      std::array<double, 3> base;
      switch (l.rows[y][x]) {
        case 'o':
          base = {255, 140, 20};
          break;
        case 'y':
          base = {255, 226, 40};
          break;
        case 'b':
          base = {150, 172, 210};
          break;
        default:
          throw std::runtime_error("unknown letter colour in " + lettersPath);
      }
      const int lit = !letterAt(x, y - 1) + !letterAt(x - 1, y);
      const int dark = !letterAt(x, y + 1) + !letterAt(x + 1, y);
      double k = 1.0 - 0.16 * double(y) / (l.h - 1);
      if (lit > dark)
        for (auto& v : base) v = v + (255 - v) * 0.45;
      else if (dark > lit)
        k *= 0.72;
      cell[(oy + y) * kCell + ox + x] = Scaled(base, k);
    }
}

}  // namespace

PieceStrips MakePieceStrips(const std::string& wildLettersPath) {
  PieceStrips out;
  out.mask = Image(kCell * kColumns, kCell, {255, 255, 255});
  for (int h = 1; h <= 8; ++h) out.hued[h] = Image(kCell * kColumns, kCell);

  Rgb wild[kCell * kCell];
  bool wildMask[kCell * kCell];
  DrawWild(wild, wildMask, wildLettersPath);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      if (wildMask[y * kCell + x]) out.mask.at(x, y) = {0, 0, 0};
      for (int h = 1; h <= 8; ++h) out.hued[h].at(x, y) = wildMask[y * kCell + x] ? wild[y * kCell + x] : Rgb{0, 0, 0};
    }

  const std::array<Figure, 10> shapes{HollowSquare(), Ring(),   Plus(), HollowTriangle(), HollowDiamond(),
                                      Star(),         Female(), Male(), TwoFemales(),     Heart()};
  for (int c = 1; c <= 10; ++c) {
    Rendered r = Render(shapes[c - 1]);
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        if (!r.mask[y][x]) continue;
        out.mask.at(c * kCell + x, y) = {0, 0, 0};
        for (int h = 1; h <= 8; ++h)
          out.hued[h].at(c * kCell + x, y) =
              Colour(r, x, y, [h](const Sample& s, V2 p) { return HueColour(h, s.lum, p); });
      }
  }
  return out;
}

}  // namespace sprites
