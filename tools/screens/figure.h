// The rider on the rearing horse: shapes read from a hand-written source file, lit by the low
// sun on the right and painted in a few designed values, the way a painter blocks in light and
// shadow, rather than shaded smoothly like a render.
#pragma once

#include "paint.h"

namespace screens {

struct Prim {
  enum Kind { kCone, kCircle, kEllipse, kPolygon, kLock } kind = kCircle;
  float round = 0;  // polygons: grown by this much, which rounds their corners
  V2 a, b;
  float r1 = 0, r2 = 0, rx = 0, ry = 0, deg = 0;
  std::vector<V2> pts;       // polygon outline, or a lock's centre line
  std::vector<float> radii;  // a lock's half width at each point of its centre line
  float length = 0;          // a lock's length along its centre line
  bool cut = false;

  float Dist(V2 p) const {
    switch (kind) {
      case kCone:
        return SdRoundCone(p, a, b, r1, r2);
      case kCircle:
        return Len(p - a) - r1;
      case kEllipse:
        return SdEllipse(p, a, rx, ry, deg);
      case kPolygon:
        return SdPolygon(p, pts) - round;
      case kLock: {
        float across, along;
        V2 dir;
        return LockQuery(p, across, along, dir);
      }
    }
    return 1e9f;
  }

  // A lock's half width at a distance `along` its centre line.
  float Width(float along) const {
    float run = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const float len = Len(pts[i + 1] - pts[i]);
      if (along <= run + len || i + 2 == pts.size()) {
        const float t = len > 0 ? std::clamp((along - run) / len, 0.f, 1.f) : 0.f;
        return radii[i] + (radii[i + 1] - radii[i]) * t;
      }
      run += len;
    }
    return radii.empty() ? 0.f : radii[0];
  }

  // A lock (of hair, or a fold of cloth): the distance to its edge, where the point lies
  // across it (-1 .. 1), how far along it (scene units) and the lock's direction there.
  float LockQuery(V2 p, float& across, float& along, V2& dir) const {
    float best = 1e9f, run = 0;
    across = 0, along = 0, dir = {1, 0};
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const V2 ba = pts[i + 1] - pts[i], pa = p - pts[i];
      const float l2 = std::max(1e-6f, Dot(ba, ba)), len = std::sqrt(l2);
      const float t = std::clamp(Dot(pa, ba) / l2, 0.f, 1.f);
      const float r = std::max(0.05f, radii[i] + (radii[i + 1] - radii[i]) * t);
      const V2 off{pa.x - ba.x * t, pa.y - ba.y * t};
      const float d = Len(off) - r;
      if (d < best) {
        best = d;
        const float side = (ba.x * pa.y - ba.y * pa.x) >= 0 ? 1.f : -1.f;
        across = std::clamp(side * Len(off) / r, -1.f, 1.f);
        along = run + t * len;
        dir = {ba.x / len, ba.y / len};
      }
      run += len;
    }
    return best;
  }
};

enum class Material { kPlain, kCoat, kHair, kCloth, kFlat, kTone };

struct Layer {
  std::string name;
  Material material = Material::kPlain;
  Rgb colour;
  float blend = 0;     // melting radius; tones: the width of their soft edge
  float opacity = 1;   // tones only
  float fade = 0;      // hair: how far before their ends the locks thin out into the ground
  std::string target;  // tones only: the layer they lie on
  bool crisp = false;  // small details (face, hands, straps) the finishing brushes leave alone
  std::vector<Prim> prims;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // bounds in scene units
  void Grow(float x, float y, float r) {
    x0 = std::min(x0, x - r), y0 = std::min(y0, y - r), x1 = std::max(x1, x + r), y1 = std::max(y1, y + r);
  }
  bool Near(V2 p, float margin) const {
    return p.x >= x0 - margin && p.x <= x1 + margin && p.y >= y0 - margin && p.y <= y1 + margin;
  }
  float Dist(V2 p) const {
    if (!Near(p, 4)) return std::max({x0 - p.x, p.x - x1, y0 - p.y, p.y - y1, 4.f});
    float d = 1e9f, cut = 1e9f;
    for (const auto& pr : prims) {
      const float pd = pr.Dist(p);
      if (pr.cut)
        cut = std::min(cut, pd);
      else
        d = SmoothMin(d, pd, blend);
    }
    return std::max(d, -cut);
  }
};

// Centripetal-free Catmull-Rom through the points, `steps` pieces per span.
inline std::vector<V2> SplineThrough(const std::vector<V2>& p, bool closed, int steps) {
  std::vector<V2> out;
  const int n = int(p.size());
  if (n < 3) return p;
  auto at = [&](int i) {
    if (closed) return p[size_t((i % n + n) % n)];
    return p[size_t(std::clamp(i, 0, n - 1))];
  };
  const int spans = closed ? n : n - 1;
  for (int i = 0; i < spans; ++i) {
    const V2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int s = 0; s < steps; ++s) {
      const float t = float(s) / float(steps), t2 = t * t, t3 = t2 * t;
      auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  if (!closed) out.push_back(p.back());
  return out;
}

// Where a part is drawn: its own coordinates turned by `deg` (counter-clockwise on screen),
// scaled and moved to (ox, oy).
struct Frame {
  float ox = 0, oy = 0, deg = 0, scale = 1;
  V2 Map(V2 q) const {
    const float a = deg * float(M_PI) / 180.f, c = std::cos(a), s = std::sin(a);
    return {ox + scale * (q.x * c + q.y * s), oy + scale * (-q.x * s + q.y * c)};
  }
};

inline Material MaterialOf(const std::string& name) {
  auto starts = [&](const char* p) { return name.rfind(p, 0) == 0; };
  if (starts("marks")) return Material::kFlat;
  if (starts("tone")) return Material::kTone;
  if (starts("hair")) return Material::kHair;
  if (starts("folds")) return Material::kCloth;
  if (starts("horse")) return Material::kCoat;
  return Material::kPlain;
}

inline std::vector<Layer> LoadFigure(const std::string& path) {
  std::vector<Layer> layers;
  bool cutting = false;
  Frame frame;
  for (const auto& line : ReadLines(path)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string op;
    in >> op;
    if (op == "layer") {
      Layer l;
      in >> l.name >> l.colour.r >> l.colour.g >> l.colour.b >> l.blend;
      l.material = MaterialOf(l.name);
      for (const char* p : {"skin", "marks", "hat", "collar", "hand"})
        if (l.name.rfind(p, 0) == 0) l.crisp = true;
      if (l.material == Material::kTone) in >> l.opacity >> l.target;
      std::string option;
      while (in >> option)
        if (option == "fade") in >> l.fade;
      layers.push_back(l);
      cutting = false;
      continue;
    }
    if (op == "frame") {
      frame = {};
      in >> frame.ox >> frame.oy >> frame.deg >> frame.scale;
      continue;
    }
    if (op == "cut") {
      cutting = true;
      continue;
    }
    if (layers.empty()) {
      std::fprintf(stderr, "%s: shapes before the first layer\n", path.c_str());
      std::exit(1);
    }
    Layer& l = layers.back();
    std::vector<float> v;
    float f;
    if (op == "chain" || op == "lock") {
      while (in >> f) v.push_back(f);
      std::vector<V2> centre;
      std::vector<float> radius;
      for (size_t i = 0; i + 2 < v.size(); i += 3) {
        centre.push_back(frame.Map({v[i], v[i + 1]}));
        radius.push_back(v[i + 2] * frame.scale);
      }
      if (op == "chain") {
        for (size_t i = 0; i + 1 < centre.size(); ++i) {
          Prim p;
          p.kind = Prim::kCone;
          p.a = centre[i], p.r1 = radius[i], p.b = centre[i + 1], p.r2 = radius[i + 1];
          p.cut = cutting;
          l.Grow(p.a.x, p.a.y, p.r1), l.Grow(p.b.x, p.b.y, p.r2);
          l.prims.push_back(p);
        }
      } else {
        // A curved lock: the centre line and the widths follow the same smooth curve.
        Prim p;
        p.kind = Prim::kLock;
        p.pts = SplineThrough(centre, false, 6);
        std::vector<V2> widths;
        for (size_t i = 0; i < radius.size(); ++i) widths.push_back({float(i), radius[i]});
        for (const V2& w : SplineThrough(widths, false, 6)) p.radii.push_back(std::max(0.f, w.y));
        for (size_t i = 0; i + 1 < p.pts.size(); ++i) p.length += Len(p.pts[i + 1] - p.pts[i]);
        p.cut = cutting;
        for (size_t i = 0; i < p.pts.size(); ++i) l.Grow(p.pts[i].x, p.pts[i].y, p.radii[i]);
        l.prims.push_back(p);
      }
    } else if (op == "wisps") {
      // Fine strands along a lock: COUNT strands spread across SPREAD of its width, running a
      // little past its end, each a thin lock of its own with a fixed-seed wobble.
      int count;
      float spread;
      in >> count >> spread;
      while (in >> f) v.push_back(f);
      std::vector<V2> centre;
      std::vector<float> radius;
      for (size_t i = 0; i + 2 < v.size(); i += 3) {
        centre.push_back(frame.Map({v[i], v[i + 1]}));
        radius.push_back(v[i + 2] * frame.scale);
      }
      Rng rng(0x5eed0000u + uint64_t(l.prims.size()) * 7919u + uint64_t(centre.size()));
      for (int k = 0; k < count; ++k) {
        const float offset = rng.Range(-spread, spread), wobble = rng.Range(-0.6f, 0.6f);
        const float reach = rng.Range(0.0f, 0.25f), thick = rng.Range(1.0f, 1.8f);
        std::vector<V2> line;
        std::vector<float> widths;
        for (size_t i = 0; i < centre.size(); ++i) {
          const V2 a = centre[i > 0 ? i - 1 : 0], b = centre[i + 1 < centre.size() ? i + 1 : i];
          V2 t = b - a;
          const float tl = std::max(1e-3f, Len(t));
          t = {t.x / tl, t.y / tl};
          const float u = float(i) / float(centre.size() - 1);
          const float off = radius[i] * (offset + wobble * std::sin(u * 3.1f + k));
          V2 q{centre[i].x - t.y * off, centre[i].y + t.x * off};
          if (i + 1 == centre.size()) q = {q.x + t.x * reach * tl * 2, q.y + t.y * reach * tl * 2};
          line.push_back(q);
          widths.push_back({thick * (1 - 0.6f * u) * frame.scale});
        }
        Prim p;
        p.kind = Prim::kLock;
        p.pts = SplineThrough(line, false, 6);
        std::vector<V2> w2;
        for (size_t i = 0; i < widths.size(); ++i) w2.push_back({float(i), widths[i]});
        // Never thinner than about half a pixel: thinner lines break into dots.
        for (const V2& w : SplineThrough(w2, false, 6)) p.radii.push_back(std::max(0.75f, w.y));
        for (size_t i = 0; i < p.pts.size(); ++i) l.Grow(p.pts[i].x, p.pts[i].y, p.radii[i]);
        l.prims.push_back(p);
      }
    } else if (op == "circ") {
      Prim p;
      p.kind = Prim::kCircle;
      float x, y, r;
      in >> x >> y >> r;
      p.a = frame.Map({x, y}), p.r1 = r * frame.scale;
      p.cut = cutting;
      l.Grow(p.a.x, p.a.y, p.r1);
      l.prims.push_back(p);
    } else if (op == "ell") {
      Prim p;
      p.kind = Prim::kEllipse;
      float x, y;
      in >> x >> y >> p.rx >> p.ry >> p.deg;
      p.a = frame.Map({x, y}), p.rx *= frame.scale, p.ry *= frame.scale, p.deg -= frame.deg;
      p.cut = cutting;
      l.Grow(p.a.x, p.a.y, std::max(p.rx, p.ry));
      l.prims.push_back(p);
    } else if (op == "poly" || op == "rpoly" || op == "shape") {
      // shape: a smooth closed outline through the points; poly: straight sides.
      Prim p;
      p.kind = Prim::kPolygon;
      if (op != "poly") in >> p.round;
      p.round *= frame.scale;
      std::vector<V2> pts;
      V2 q;
      while (in >> q.x >> q.y) pts.push_back(frame.Map(q));
      p.pts = op == "shape" ? SplineThrough(pts, true, 8) : pts;
      for (const V2& w : p.pts) l.Grow(w.x, w.y, p.round);
      p.cut = cutting;
      l.prims.push_back(p);
    } else {
      std::fprintf(stderr, "%s: unknown shape '%s'\n", path.c_str(), op.c_str());
      std::exit(1);
    }
  }
  return layers;
}

// ---- light ----
// The sun stands low on the right, just above the hills; the stormy sky fills from above
// on the left, and the warm rock throws a little light back up.
struct Light {
  float kx = 0.90f, ky = -0.25f, kz = 0.26f;  // the sun
  Rgb sun{255, 196, 130};
  float sx = -0.40f, sy = -0.72f, sz = 0.57f;  // the sky
  Rgb sky{92, 104, 150};
  Rgb ground{96, 70, 48};
  Rgb rim{255, 178, 96};
};

// Paints the figure over img; cover receives how much of each pixel the figure covers, and
// crisp how much of it is small detail that must stay sharp.
inline void PaintFigure(Image& img, std::vector<float>& cover, std::vector<float>& crisp, float sx0, float sy0,
                        float unitsPerPixel, const std::vector<Layer>& layers) {
  const float s = unitsPerPixel;
  const Light light;
  const size_t n = layers.size();
  struct Hit {
    float d = 1e9f, across = 0, along = 0;
    V2 dir{1, 0};
    int lock = -1;
    float cover = 0;  // soft-ended locks: how much of the pixel they cover
  };
  std::vector<Hit> hits(n);
  std::vector<float> layerAlpha(n);
  auto solid = [&](const Layer& l) { return l.material != Material::kFlat && l.material != Material::kTone; };
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const V2 p{sx0 + (x + 0.5f) * s, sy0 + (y + 0.5f) * s};
      // Where every layer lies, and which lock of hair or cloth is on top.
      for (size_t li = 0; li < n; ++li) {
        const Layer& l = layers[li];
        Hit& h = hits[li];
        h = Hit{};
        if (!l.Near(p, 2 * s + l.blend)) continue;
        if (l.material == Material::kHair || l.material == Material::kCloth) {
          for (size_t k = 0; k < l.prims.size(); ++k) {
            float ac, al;
            V2 dr;
            const float dk = l.prims[k].LockQuery(p, ac, al, dr);
            h.d = std::min(h.d, dk);
            // Hair thins out towards the end of a lock instead of stopping at a cut edge.
            const float end = l.fade > 0 ? Smooth(0.f, l.fade, l.prims[k].length - al) : 1.f;
            const float ck = Clamp01(0.5f - dk / s) * end;
            h.cover = std::max(h.cover, ck);
            if (l.fade > 0 ? ck >= 0.5f * h.cover && ck > 0 : dk < 0.5f * s)
              h.lock = int(k), h.across = ac, h.along = al, h.dir = dr;
          }
        } else {
          h.d = l.Dist(p);
        }
      }
      Rgb out = img.at(x, y);
      float covered = 0, sharp = 0;
      for (size_t li = 0; li < n; ++li) {
        const Layer& l = layers[li];
        const Hit& h = hits[li];
        layerAlpha[li] = 0;
        if (h.d > 2 * s + l.blend) continue;
        if (l.material == Material::kTone) {
          // A painter's accent: a soft-edged glaze of light or shadow lying on one layer.
          float on = 1;
          for (size_t k = 0; k < li; ++k)
            if (layers[k].name == l.target) on = layerAlpha[k];
          if (on <= 0) continue;
          const float soft = std::max(l.blend, s);
          out = Mix(out, l.colour, l.opacity * on * Clamp01(0.5f - h.d / soft));
          continue;
        }
        const float alpha = l.fade > 0 ? h.cover : Clamp01(0.5f - h.d / s);
        if (alpha <= 0) continue;
        layerAlpha[li] = alpha;
        sharp += ((l.crisp ? 1.f : 0.f) - sharp) * alpha;
        if (l.material == Material::kFlat) {
          out = Mix(out, l.colour, alpha);
          covered = covered + (1 - covered) * alpha;
          continue;
        }
        // The surface normal: the rounded mass of the layer; hair and folds add the roll of
        // the lock on top, so that locks show within the mass without cutting it into strips.
        float nx = 0, ny = 0, nz = 1;
        // Locks narrower than a few pixels are lit flat: their edges would flicker light and dark.
        // So are the thinning ends of soft locks, which melt into the ground rather than show an edge.
        float thick = h.lock >= 0 ? Smooth(1.5f * s, 3.f * s, l.prims[size_t(h.lock)].Width(h.along)) : 1.f;
        if (h.lock >= 0 && l.fade > 0) thick *= Smooth(0.f, 2.f * l.fade, l.prims[size_t(h.lock)].length - h.along);
        if (h.lock < 0 || l.material == Material::kHair) {
          const float e = 0.6f;
          const float gx = (l.Dist({p.x + e, p.y}) - l.Dist({p.x - e, p.y})) / (2 * e);
          const float gy = (l.Dist({p.x, p.y + e}) - l.Dist({p.x, p.y - e})) / (2 * e);
          const float bevel = l.material == Material::kCoat ? 22.f : 7.f;
          const float t = Clamp01(-h.d / bevel);
          const float slope = std::min(2.5f, (1 - t) / std::sqrt(std::max(1e-3f, 1 - (1 - t) * (1 - t))));
          nx = gx * slope * thick, ny = gy * slope * thick;
        }
        if (h.lock >= 0) {
          const float px = -h.dir.y, py = h.dir.x;  // across the lock
          const float roll = (l.material == Material::kHair ? 0.18f : 0.95f) * thick * h.across;
          nx += px * roll, ny += py * roll;
          nz = std::sqrt(std::max(0.05f, 1 - roll * roll));
        }
        const float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        nx /= nl, ny /= nl, nz /= nl;
        // Shadow cast by the parts in front, thrown away from the sun.
        float shade = 0;
        const V2 toSun{p.x + light.kx * 5.f, p.y + light.ky * 5.f};
        for (size_t k = li + 1; k < n; ++k) {
          if (!solid(layers[k]) || !layers[k].Near(toSun, 3)) continue;
          shade = std::max(shade, Clamp01(0.5f - layers[k].Dist(toSun) / 2.5f));
          if (shade >= 1) break;
        }
        // Light and shadow in two designed values with a crisp, slightly broken edge between.
        // Three values: the planes that face the sun, the half light of those facing us, the
        // shadow side; the edges between them crisp and a little broken, as a brush leaves them.
        const float ragged = (Fbm(p.x / 4.f, p.y / 4.f, 501) - 0.5f) * 0.14f;
        const float key = std::max(0.f, nx * light.kx + ny * light.ky + nz * light.kz) + ragged;
        const float lit = (0.45f * Smooth(0.06f, 0.14f, key) + 0.55f * Smooth(0.40f, 0.50f, key)) *
                          (0.85f + 0.15f * key) * (1 - 0.8f * shade);
        const float skyTerm = std::max(0.f, nx * light.sx + ny * light.sy + nz * light.sz);
        const float groundTerm = Clamp01(ny) * 0.6f;
        Rgb base = l.colour;
        if (l.material == Material::kCoat) {
          const float dap = Fbm(p.x / 5.f, p.y / 5.f, 301);
          base = base * (0.93f + 0.12f * Smooth(0.4f, 0.7f, dap));
          // Darker below the knees and hocks, as on a grey horse.
          const float legs = Smooth(318.f, 350.f, p.y) + Smooth(262.f, 285.f, p.x) * Smooth(196.f, 230.f, p.y);
          base = base * (1.f - 0.35f * Clamp01(legs));
        }
        if (l.material == Material::kHair) {
          const float strand = ValueNoise(h.across * 3.5f + h.lock * 5.3f, h.along / 26.f, 311);
          // Strands along the lock, darker where the locks part; fine ends stay light and soft.
          base = base * (0.78f + 0.4f * strand) * (1.f - 0.3f * thick * h.across * h.across);
        }
        const Rgb c = base * (1.f / 255.f);
        const Rgb lightSum = light.sun * (1.2f * lit) + light.sky * (0.75f * skyTerm) + light.ground * groundTerm +
                             Rgb{34, 34, 48} * (1 - 0.5f * shade);
        Rgb col{c.r * lightSum.r, c.g * lightSum.g, c.b * lightSum.b};
        // The sun catches the edges that face it.
        const float rim = std::pow(1 - nz, 2.f) * Clamp01(nx * 1.2f - ny * 0.2f) * (1 - shade);
        col = col + light.rim * (rim * (l.material == Material::kHair ? 0.3f : 0.7f) * (0.6f + 0.4f * Luma(c)));
        if (h.lock >= 0) {
          // A lock lying over another shows its edge; fine strands are too thin for one.
          const float edge = thick;
          const float depth = l.material == Material::kHair ? 0.16f : 0.28f;
          col = col * (1.f - edge * depth * (1 - Smooth(0.f, 1.2f * s, -h.d)));
        } else {
          col = col * (0.65f + 0.35f * Smooth(0.f, 1.2f * s, -h.d));  // painted outline
        }
        out = Mix(out, col, alpha);
        covered = covered + (1 - covered) * alpha;
      }
      img.at(x, y) = out;
      cover[size_t(y) * img.w + x] = covered;
      crisp[size_t(y) * img.w + x] = sharp;
    }
}

}  // namespace screens
