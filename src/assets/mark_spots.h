#pragma once
// Where the colour mark of each shape goes: the same corner of every piece, so the eye finds
// it without searching. The mark's own black rim keeps its letter apart from the figure it
// may lie on.
#include <array>

#include "core/picture_holders.h"

namespace pelbo {

// Marks keep this far from the square's edge, clear of the yellow of the board cursor.
inline constexpr int kMarkEdgeMargin = 2;

// The bottom right corner of a piece's 48 x 48 square, inside the margin.
inline constexpr int kMarkedSquare = 48;
inline constexpr MarkSpot kMarkSpot{kMarkedSquare - kMarkEdgeMargin - kColourMarkW,
                                    kMarkedSquare - kMarkEdgeMargin - kColourMarkH};

// The spot of each shape of a mask strip (48 x 48 columns): kMarkSpot for the ordinary
// shapes. The wild key (shape 0) gets no mark, and a strip too small for eleven shapes no
// spots; those are left at (0, 0).
std::array<MarkSpot, kPieceShapes> FindMarkSpots(const Surface& mask_strip);

}  // namespace pelbo
