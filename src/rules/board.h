#pragma once
// The board, the pieces in hand and the tray.
#include <array>
#include <cstdint>

namespace pelbo {

inline constexpr int kBoardSize = 8;   // cells 0..7 on each axis are played
inline constexpr int kGridStride = 9;  // the arrays hold 0..8; index 8 is never written
inline constexpr int kTraySlots = 3;
inline constexpr int16_t kWildShape = 0;
inline constexpr int16_t kWildHue = 1;
inline constexpr int16_t kNoPiece = 0;  // as a hue: the cell or tray slot is empty

// A 9 x 9 array of 16-bit values addressed (col, row); the column varies fastest in storage.
struct Grid {
  std::array<int16_t, kGridStride * kGridStride> cells{};
  int16_t& operator()(int col, int row) { return cells[col + kGridStride * row]; }
  int16_t operator()(int col, int row) const { return cells[col + kGridStride * row]; }
};

}  // namespace pelbo
