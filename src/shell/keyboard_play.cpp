/*
 * Keeps the board cursor and turns keys into clicks. MoveBoardCursor and HideBoardCursor change
 * game.Cursor and redraw it only while BoardSettled holds. ClickOfKey maps a bound key to the
 * centre of a cell or button, which the input code then passes on as a mouse press.
 * ToggleColourMarks flips its flag and redraws the board, and the hand too when settled.
 */
#include "shell/keyboard_play.h"

#include <algorithm>

#include "core/key_bindings.h"
#include "core/main_bas.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"

namespace pelbo {

namespace {

// The cursor is drawn only on a board that stands still: not under the reveal or the wipe
// (clicks are shut out then), never on the intro.
bool BoardSettled(const Game& game) { return game.InGame != 0 && game.InputReady != 0; }

// Centre of the cell at index along one axis: origin, plus index pitches, plus half a piece;
// kBoardOrigin serves both x and y.
float CentreOf(int origin, int index) { return static_cast<float>(origin + kCellPitch * index + kPieceSize / 2); }

float CentreX(const Rect& r) { return static_cast<float>(r.x + r.w / 2); }
float CentreY(const Rect& r) { return static_cast<float>(r.y + r.h / 2); }

}  // namespace

void MoveBoardCursor(Game& game, int key) {
  if (game.InGame == 0) return;
  BoardCursor& cursor = game.Cursor;
  // The old position goes to the redraw along with the new one in game.Cursor.
  const int16_t old_col = cursor.col, old_row = cursor.row;
  if (!cursor.shown) {
    cursor.shown = true;
  } else {
    const int dx = key == kKeyLeft ? -1 : key == kKeyRight ? 1 : 0;
    const int dy = key == kKeyUp ? -1 : key == kKeyDown ? 1 : 0;
    // Clamped to 0..kBoardSize-1, so Left at column 0 stays at 0; a key that is not an arrow gives
    // dx = dy = 0 and only redraws.
    cursor.col = static_cast<int16_t>(std::clamp(cursor.col + dx, 0, kBoardSize - 1));
    cursor.row = static_cast<int16_t>(std::clamp(cursor.row + dy, 0, kBoardSize - 1));
  }
  if (BoardSettled(game)) DrawBoardCursorMove(game, old_col, old_row);
}

void HideBoardCursor(Game& game) {
  BoardCursor& cursor = game.Cursor;
  if (!cursor.shown) return;
  cursor.shown = false;
  // The same cell is passed as the old one, since the cursor did not move; only shown changed.
  if (BoardSettled(game)) DrawBoardCursorMove(game, cursor.col, cursor.row);
}

bool ClickOfKey(Game& game, int key, float& x, float& y) {
  const KeyBinding* binding = BindingOf(key);
  if (binding == nullptr) return false;
  switch (binding->action) {
    case KeyAction::ClickCursor:
      if (game.InGame == 0) return false;
      if (!game.Cursor.shown) {
        MoveBoardCursor(game, key);
        return false;
      }
      x = CentreOf(kBoardOrigin, game.Cursor.col);
      y = CentreOf(kBoardOrigin, game.Cursor.row);
      return true;
    case KeyAction::ClickPiece:
      x = CentreX(kCurrentPieceSlot);
      y = CentreY(kCurrentPieceSlot);
      return true;
    case KeyAction::ClickRestart:
      x = CentreX(kRestartButton);
      y = CentreY(kRestartButton);
      return true;
    case KeyAction::ClickMenu:
      x = CentreX(kMenuButton);
      y = CentreY(kMenuButton);
      return true;
    default:
      return false;
  }
}

void ToggleColourMarks(Game& game, bool settled) {
  game.ColourMarks = game.ColourMarks == 0 ? kTrue : kFalse;
  // The flag still flips when the board is not settled; the next board redraw picks it up.
  if (!BoardSettled(game)) return;
  DrawBoard(game);
  if (settled) {
    ClearPreviews(game);
    ShowHand(game, {game.CurShape, game.CurHue}, {game.NextShape, game.NextHue});
  }
}

}  // namespace pelbo
