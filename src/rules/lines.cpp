/*
 * Checks whether a row or column is full, stopping at its first unoccupied cell.
 */
#include "rules/lines.h"

namespace pelbo {

bool LineFull(const Board& board, Line line) {
  for (int k = 0; k < kBoardSize; ++k) {
    if (!board.Occupied(line.At(k))) return false;
  }
  return true;
}

}  // namespace pelbo
