#pragma once
#include <cstdint>

#include "core/board.h"

namespace pelbo {

struct Game;

// Brings the board and the tray on screen into line with the arrays, then one refresh.
void DrawBoard(Game& game);
// The board cursor left the cell (old_col, old_row), or was shown or hidden there: that cell
// and the cursor's cell are drawn again from the arrays, the frame on top while it is
// shown, then one refresh.
void DrawBoardCursorMove(Game& game, int16_t old_col, int16_t old_row);

// These cells drawn again from the arrays (with the cursor frame), then one refresh.
void RedrawCells(Game& game, const Cell* cells, int count);

}  // namespace pelbo
