#include "assets/mark_spots.h"

#include <algorithm>

namespace pelbo {

namespace {

constexpr int kSquare = 48;

bool IsFigure(const Surface& mask_strip, int x, int y) { return (mask_strip.At(x, y) & 0xFFFFFF) != kWhite; }

}  // namespace

int FigurePixelsUnderMark(const Surface& mask_strip, int shape, MarkSpot spot, int air) {
  const int x0 = std::max(0, spot.x - air), x1 = std::min(kSquare, spot.x + kColourMarkW + air);
  const int y0 = std::max(0, spot.y - air), y1 = std::min(kSquare, spot.y + kColourMarkH + air);
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += IsFigure(mask_strip, kSquare * shape + x, y) ? 1 : 0;
  }
  return count;
}

std::array<MarkSpot, kPieceShapes> FindMarkSpots(const Surface& mask_strip) {
  std::array<MarkSpot, kPieceShapes> spots{};
  if (mask_strip.Width() < kSquare * kPieceShapes || mask_strip.Height() < kSquare) return spots;
  for (int shape = 1; shape < kPieceShapes; ++shape) {
    int best = -1;
    for (int y = kMarkEdgeMargin; y + kColourMarkH + kMarkEdgeMargin <= kSquare; ++y) {
      for (int x = kMarkEdgeMargin; x + kColourMarkW + kMarkEdgeMargin <= kSquare; ++x) {
        // Covering the figure weighs far more than touching it.
        const int under = FigurePixelsUnderMark(mask_strip, shape, {x, y}, 0);
        const int covered = 100 * under + FigurePixelsUnderMark(mask_strip, shape, {x, y}, 1) - under;
        const MarkSpot& held = spots[static_cast<size_t>(shape)];
        if (best < 0 || covered < best || (covered == best && x + y >= held.x + held.y)) {
          best = covered;
          spots[static_cast<size_t>(shape)] = {x, y};
        }
      }
    }
  }
  return spots;
}

}  // namespace pelbo
