#pragma once
// Where the colour mark of each shape goes: in room the figure leaves free, so the mark
// never hides the piece's own shape.
#include <array>

#include "core/picture_holders.h"

namespace pelbo {

// Marks keep this far from the square's edge, clear of the yellow of the board cursor.
inline constexpr int kMarkEdgeMargin = 2;

// For each shape of the mask strip (48 x 48 columns, black where the figure is): the spot
// whose mark rectangle covers the fewest figure pixels, then touches the fewest within a
// pixel around it, nearest the bottom right corner among equals. The wild key (shape 0) gets no mark; its
// spot is left at (0, 0).
std::array<MarkSpot, kPieceShapes> FindMarkSpots(const Surface& mask_strip);

// Figure pixels of shape's mask under the mark rectangle at spot grown by air pixels.
int FigurePixelsUnderMark(const Surface& mask_strip, int shape, MarkSpot spot, int air = 0);

}  // namespace pelbo
