#pragma once
// When a stage is won, how hard each stage deals, and where a set-aside piece goes.
#include <cstdint>

#include "core/board.h"
#include "core/game_table.h"

namespace pelbo {

// Every cell has held a piece and the board is empty again.
bool StageCleared(const Board& board);

// The difficulty of a stage (0-based), from the game's table; after the last stage the last
// one's.
Difficulty DifficultyOf(int16_t stage_index);

// A piece a deal at the stage can give: a shape and a hue of its ranges, or the wild piece.
bool Dealable(int16_t stage_index, Piece piece);

// The lowest empty tray slot, or -1 when the tray is full.
int FreeTraySlot(const int16_t (&tray_hues)[kTraySlots]);

}  // namespace pelbo
