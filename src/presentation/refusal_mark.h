#pragma once
// The mark of a refused piece: a red frame with a cross on the refused cell and a red frame
// on each neighbour that disagrees with the piece. It shows for a moment (kRefusalMarkMs)
// and is drawn with the cells it covers, so a board redraw meanwhile keeps it; the loop
// takes it off by its clock, and nothing waits for it.
#include <cstdint>

#include "core/board.h"
#include "gfx/surface.h"

namespace pelbo {

struct Game;

// Marks refused and the count neighbours in disagree until now + kRefusalMarkMs, then
// refreshes. A mark still showing is taken off first.
void ShowRefusalMark(Game& game, Cell refused, const Cell* disagree, int count, uint32_t now);
// The mark's part on cell (col, row) at x, y, if it has one: drawn over the cell.
void DrawRefusalMarkPart(Game& game, int col, int row, int x, int y);
// The cells go back to what the board holds, then a refresh; nothing when no mark shows.
void TakeOffRefusalMark(Game& game);
// The screen it was on is gone (a new stage, the intro): it is forgotten, nothing drawn.
void ForgetRefusalMark(Game& game);
// When the mark showing is due to go: false when none shows.
bool RefusalMarkDue(const Game& game, uint32_t& until);

// The mark's picture for one cell, figure above mask (48 x 96): with the cross for the
// refused cell, or the frame alone for a neighbour.
const Surface& RefusalMarkPicture(bool refused);

}  // namespace pelbo
