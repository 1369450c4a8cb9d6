/*
 * Gives every shape from 1 up the fixed kMarkSpot; shape 0 and a strip too small to hold
 * kPieceShapes squares keep zeroed spots.
 */
#include "assets/mark_spots.h"

namespace pelbo {

std::array<MarkSpot, kPieceShapes> FindMarkSpots(const Surface& mask_strip) {
  std::array<MarkSpot, kPieceShapes> spots{};
  if (mask_strip.Width() < kMarkedSquare * kPieceShapes || mask_strip.Height() < kMarkedSquare) return spots;
  for (int shape = 1; shape < kPieceShapes; ++shape) spots[static_cast<size_t>(shape)] = kMarkSpot;
  return spots;
}

}  // namespace pelbo
