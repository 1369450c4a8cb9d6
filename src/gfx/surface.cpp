/*
 * Surfaces keep a dirty rectangle, the union of every clipped write since the last TakeDirty, for
 * a present to use. Blit copies, ANDs or ORs a rectangle after clipping it to both surfaces.
 * MaskedCopy and MaskedCopyOver draw a figure through its mask in one pass when every rectangle
 * lies inside its surface, and otherwise fall back to the same steps as separate Blit calls.
 */
#include "gfx/surface.h"

#include <algorithm>

namespace pelbo {

Rect Union(const Rect& a, const Rect& b) {
  // An empty side is ignored; otherwise the result is the bounding box. Example: {0,0,2,2} and
  // {5,5,1,1} give {0,0,6,6}.
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

Surface::Surface(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {
  // The buffer starts zeroed, which is kBlack, so only another colour needs a pass; nothing is
  // marked dirty here.
  if (fill != 0) std::fill(pixels_.begin(), pixels_.end(), fill);
}

void Surface::Fill(Pixel colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
  MarkDirty({0, 0, width_, height_});
}

void Surface::MarkDirty(const Rect& r) {
  // Clipped to the surface first, so a rectangle wholly outside adds nothing. Example:
  // {-5,10,20,4} on 600 x 400 adds {0,10,15,4}.
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, width_), y1 = std::min(r.y + r.h, height_);
  if (x1 > x0 && y1 > y0) dirty_ = Union(dirty_, {x0, y0, x1 - x0, y1 - y0});
}

Rect Surface::TakeDirty() {
  const Rect r = dirty_;
  dirty_ = {};
  return r;
}

namespace {

// Plain loops over contiguous rows: the compiler vectorises each of them at -O3.
void CopyRow(Pixel* d, const Pixel* s, int n) { std::copy(s, s + n, d); }
void AndRow(Pixel* d, const Pixel* s, int n) {
  for (int i = 0; i < n; ++i) d[i] &= s[i];
}
void OrRow(Pixel* d, const Pixel* s, int n) {
  for (int i = 0; i < n; ++i) d[i] |= s[i];
}

}  // namespace

void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int xs, int ys, RasterOp op) {
  // Clip against the source, then the destination, moving both origins together.
  if (xs < 0) {
    x -= xs;
    w += xs;
    xs = 0;
  }
  if (ys < 0) {
    y -= ys;
    h += ys;
    ys = 0;
  }
  // The same shift for a negative destination origin, moving the source origin forward instead.
  if (x < 0) {
    xs -= x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    ys -= y;
    h += y;
    y = 0;
  }
  // What remains is cut at the right and bottom edges of both surfaces; a copy clipped to nothing
  // returns without marking anything dirty.
  w = std::min({w, src.Width() - xs, dst.Width() - x});
  h = std::min({h, src.Height() - ys, dst.Height() - y});
  if (w <= 0 || h <= 0) return;

  for (int row = 0; row < h; ++row) {
    Pixel* d = dst.Row(y + row) + x;
    const Pixel* s = src.Row(ys + row) + xs;
    switch (op) {
      case RasterOp::Copy:
        CopyRow(d, s, w);
        break;
      case RasterOp::And:
        AndRow(d, s, w);
        break;
      case RasterOp::Or:
        OrRow(d, s, w);
        break;
    }
  }
  // Only the clipped rectangle is marked, not the one asked for.
  dst.MarkDirty({x, y, w, h});
}

namespace {

bool Inside(const Surface& s, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && x + w <= s.Width() && y + h <= s.Height();
}

}  // namespace

void MaskedCopy(Surface& dst, int x, int y, int w, int h, const Surface& figure, int xf, int yf, const Surface& mask,
                int xm, int ym) {
  // A rectangle reaching past any edge goes through Blit, which clips each of the two steps
  // itself.
  if (!Inside(dst, x, y, w, h) || !Inside(figure, xf, yf, w, h) || !Inside(mask, xm, ym, w, h)) {
    Blit(dst, x, y, w, h, mask, xm, ym, RasterOp::And);
    Blit(dst, x, y, w, h, figure, xf, yf, RasterOp::Or);
    return;
  }
  // The AND and the OR in one pass over each row: the same pixels as the two copies one
  // after the other, with half the trips through the destination.
  for (int row = 0; row < h; ++row) {
    Pixel* d = dst.Row(y + row) + x;
    const Pixel* m = mask.Row(ym + row) + xm;
    const Pixel* f = figure.Row(yf + row) + xf;
    // A mask pixel of kWhite keeps the destination and 0 clears it, so the figure's colour is ORed
    // onto a clean spot.
    for (int i = 0; i < w; ++i) d[i] = (d[i] & m[i]) | f[i];
  }
  dst.MarkDirty({x, y, w, h});
}

void MaskedCopyOver(Surface& dst, int x, int y, int w, int h, const Surface& under, int xu, int yu,
                    const Surface& figure, int xf, int yf, const Surface& mask, int xm, int ym) {
  if (!Inside(dst, x, y, w, h) || !Inside(under, xu, yu, w, h) || !Inside(figure, xf, yf, w, h) ||
      !Inside(mask, xm, ym, w, h)) {
    // The copy of under replaces the destination, then the masked figure goes over it, each step
    // clipped by Blit.
    Blit(dst, x, y, w, h, under, xu, yu, RasterOp::Copy);
    MaskedCopy(dst, x, y, w, h, figure, xf, yf, mask, xm, ym);
    return;
  }
  for (int row = 0; row < h; ++row) {
    Pixel* d = dst.Row(y + row) + x;
    const Pixel* u = under.Row(yu + row) + xu;
    const Pixel* m = mask.Row(ym + row) + xm;
    const Pixel* f = figure.Row(yf + row) + xf;
    // The destination's old pixels are never read: under takes their place, so dst and under may
    // be different surfaces.
    for (int i = 0; i < w; ++i) d[i] = (u[i] & m[i]) | f[i];
  }
  dst.MarkDirty({x, y, w, h});
}

}  // namespace pelbo
