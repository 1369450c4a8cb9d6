#pragma once
// Where a piece may go: every occupied side must hold the wild piece or a piece of the same
// shape or hue, and at least one side must hold one; the wild piece goes anywhere empty.
#include "core/board.h"

namespace pelbo {

struct SideCheck {
  bool left = false, right = false, up = false, down = false;  // the side does not refuse
  bool touching = false;                                       // a side matches
  bool Accepts() const { return left && right && up && down && touching; }
};

// How the four sides of cell receive piece; an occupied cell gives every flag false.
SideCheck CheckSides(const Board& board, Piece piece, Cell cell);

// The occupied neighbours of cell (left, right, up, down) that refuse piece: neither the wild
// piece nor of its shape or hue. Returns how many it wrote into out.
int DisagreeingNeighbours(const Board& board, Piece piece, Cell cell, Cell out[4]);

inline bool Accepts(const Board& board, Piece piece, Cell cell) { return CheckSides(board, piece, cell).Accepts(); }

}  // namespace pelbo
