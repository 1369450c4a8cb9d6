/*
 * Stage rules on plain values: the win test over the board, the difficulty lookup in kStages
 * capped at kLastStage, whether a piece fits a stage's ranges, and the first free tray slot.
 */
#include "rules/stage.h"

#include <algorithm>

namespace pelbo {

bool StageCleared(const Board& board) {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      // A cell never covered, or covered and still occupied, fails the win.
      if (board.covered(c, r) != 1 || board.Occupied({c, r})) return false;
    }
  }
  return true;
}

Difficulty DifficultyOf(int16_t stage_index) {
  return kStages[static_cast<size_t>(std::clamp<int>(stage_index, 0, kLastStage))];
}

bool Dealable(int16_t stage_index, Piece piece) {
  if (piece.IsWild()) return true;
  const Difficulty d = DifficultyOf(stage_index);
  // The ranges are inclusive and offset by one: a shape_range of 4 allows shapes 1 to 5.
  return piece.shape >= 1 && piece.shape <= d.shape_range + 1 && piece.hue >= 1 && piece.hue <= d.hue_range + 1;
}

int FreeTraySlot(const int16_t (&tray_hues)[kTraySlots]) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (tray_hues[slot] == kNoPiece) return slot;
  }
  return -1;
}

}  // namespace pelbo
