#pragma once
// Playing without a mouse: the board cursor that the arrow keys move, the keys that stand
// for clicks, and the colour marks switch. A game controller arrives here as the same keys.
#include <cstdint>

namespace pelbo {

struct Game;

// An arrow key in a game: the first one shows the cursor where it was, later ones move it
// a cell, stopping at the board's edge. The screen follows while the board is settled
// (clicks taken); during a reveal or a wipe the next board redraw shows it.
void MoveBoardCursor(Game& game, int key);
// The mouse moved: the cursor goes until the next arrow key.
void HideBoardCursor(Game& game);

// A key that acts as a click does (Enter on the cursor's cell, X on the current piece, R on
// RESET, Q on QUIT): true with the point it clicks. Enter with the cursor hidden clicks
// nothing: it shows the cursor first.
bool ClickOfKey(Game& game, int key, float& x, float& y);

// C: marks on or off; in a game the board is drawn again, and the pieces in hand too when
// no action is running (settled), since a running slide or deal draws them itself.
void ToggleColourMarks(Game& game, bool settled);

}  // namespace pelbo
