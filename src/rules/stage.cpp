#include "rules/stage.h"

#include <algorithm>
#include <array>

namespace pelbo {

bool StageCleared(const Board& board) {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (board.covered(c, r) != 1 || board.Occupied({c, r})) return false;
    }
  }
  return true;
}

Difficulty DifficultyOf(int16_t stage_index) {
  static constexpr std::array<Difficulty, 10> kTable{
      {{4, 1}, {4, 1}, {4, 2}, {5, 2}, {5, 3}, {6, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}};
  return kTable[static_cast<size_t>(std::clamp<int>(stage_index, 0, 9))];
}

int FreeTraySlot(const int16_t (&tray_hues)[kTraySlots]) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (tray_hues[slot] == kNoPiece) return slot;
  }
  return -1;
}

}  // namespace pelbo
