#pragma once
// When a stage is won, how hard each stage deals, and where a set-aside piece goes.
#include <cstdint>

#include "core/board.h"

namespace pelbo {

// Every cell has held a piece and the board is empty again.
bool StageCleared(const Board& board);

struct Difficulty {
  int16_t shape_range;  // shapes 1..shape_range + 1 are dealt
  int16_t hue_range;    // hues 1..hue_range + 1 are dealt
};

// The difficulty of a stage (0-based); stage 9 and beyond deal every shape and hue.
Difficulty DifficultyOf(int16_t stage_index);

// The lowest empty tray slot, or -1 when the tray is full.
int FreeTraySlot(const int16_t (&tray_hues)[kTraySlots]);

}  // namespace pelbo
