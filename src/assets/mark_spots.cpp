#include "assets/mark_spots.h"

#include <algorithm>
#include <vector>

namespace pelbo {

namespace {

constexpr int kSquare = 48;

bool IsFigure(const Surface& mask_strip, int x, int y) { return (mask_strip.At(x, y) & 0xFFFFFF) != kWhite; }

// Figure pixels of one shape's square counted over any rectangle in constant time: entry
// (x, y) holds those above and left of (x, y).
class FigureCounts {
 public:
  FigureCounts(const Surface& mask_strip, int shape) : sums_((kSquare + 1) * (kSquare + 1), 0) {
    for (int y = 0; y < kSquare; ++y) {
      for (int x = 0; x < kSquare; ++x) {
        At(x + 1, y + 1) =
            At(x, y + 1) + At(x + 1, y) - At(x, y) + (IsFigure(mask_strip, kSquare * shape + x, y) ? 1 : 0);
      }
    }
  }
  // Within [x0, x1) x [y0, y1), cut to the square.
  int In(int x0, int y0, int x1, int y1) const {
    x0 = std::max(0, x0), y0 = std::max(0, y0), x1 = std::min(kSquare, x1), y1 = std::min(kSquare, y1);
    return Get(x1, y1) - Get(x0, y1) - Get(x1, y0) + Get(x0, y0);
  }

 private:
  int& At(int x, int y) { return sums_[static_cast<size_t>(y * (kSquare + 1) + x)]; }
  int Get(int x, int y) const { return sums_[static_cast<size_t>(y * (kSquare + 1) + x)]; }
  std::vector<int> sums_;
};

int Under(const FigureCounts& counts, MarkSpot spot, int air) {
  return counts.In(spot.x - air, spot.y - air, spot.x + kColourMarkW + air, spot.y + kColourMarkH + air);
}

}  // namespace

int FigurePixelsUnderMark(const Surface& mask_strip, int shape, MarkSpot spot, int air) {
  return Under(FigureCounts(mask_strip, shape), spot, air);
}

std::array<MarkSpot, kPieceShapes> FindMarkSpots(const Surface& mask_strip) {
  std::array<MarkSpot, kPieceShapes> spots{};
  if (mask_strip.Width() < kSquare * kPieceShapes || mask_strip.Height() < kSquare) return spots;
  for (int shape = 1; shape < kPieceShapes; ++shape) {
    const FigureCounts counts(mask_strip, shape);
    int best = -1;
    MarkSpot& chosen = spots[static_cast<size_t>(shape)];
    for (int y = kMarkEdgeMargin; y + kColourMarkH + kMarkEdgeMargin <= kSquare; ++y) {
      for (int x = kMarkEdgeMargin; x + kColourMarkW + kMarkEdgeMargin <= kSquare; ++x) {
        // Covering the figure weighs far more than touching it.
        const int under = Under(counts, {x, y}, 0);
        const int cost = 100 * under + Under(counts, {x, y}, 1) - under;
        if (best < 0 || cost < best || (cost == best && x + y >= chosen.x + chosen.y)) {
          best = cost;
          chosen = {x, y};
        }
      }
    }
  }
  return spots;
}

}  // namespace pelbo
