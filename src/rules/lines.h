#pragma once
// Rows and columns of the board, and when one is full.
#include "core/board.h"

namespace pelbo {

// Cell k of the line: (k, index) for a row, (index, k) for a column.
struct Line {
  int index = 0;
  bool is_row = true;
  Cell At(int k) const { return is_row ? Cell{k, index} : Cell{index, k}; }
};

bool LineFull(const Board& board, Line line);

}  // namespace pelbo
