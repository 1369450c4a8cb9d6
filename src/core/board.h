#pragma once
// The board, the pieces in hand and the tray.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/game_table.h"

namespace pelbo {

inline constexpr int kGridStride = kBoardSize + 1;  // the arrays hold 0..8; index 8 is never written
inline constexpr int16_t kWildShape = 0;
inline constexpr int16_t kWildHue = 1;
inline constexpr int16_t kNoPiece = 0;  // as a hue: the cell or tray slot is empty

// A 9 x 9 array of 16-bit values addressed (col, row); the column varies fastest in storage.
struct Grid {
  std::array<int16_t, kGridStride * kGridStride> cells{};
  int16_t& operator()(int col, int row) { return cells[static_cast<size_t>(col + kGridStride * row)]; }
  int16_t operator()(int col, int row) const { return cells[static_cast<size_t>(col + kGridStride * row)]; }
};

struct Piece {
  int16_t shape = 0;
  int16_t hue = kNoPiece;
  bool IsWild() const { return shape == kWildShape && hue == kWildHue; }
};

struct Cell {
  int col = 0;
  int row = 0;
};

// The board arrays together, as the rules read them.
struct Board {
  const Grid& shape;
  const Grid& hue;
  const Grid& covered;
  Piece At(Cell c) const { return {shape(c.col, c.row), hue(c.col, c.row)}; }
  bool Occupied(Cell c) const { return hue(c.col, c.row) != kNoPiece; }
};

}  // namespace pelbo
