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
bool BoardSettled() { return MainBas.InGame != 0 && MainBas.InputReady != 0; }

float CentreOf(int origin, int index) { return static_cast<float>(origin + kCellPitch * index + kPieceSize / 2); }

float CentreX(const Rect& r) { return static_cast<float>(r.x + r.w / 2); }
float CentreY(const Rect& r) { return static_cast<float>(r.y + r.h / 2); }

}  // namespace

void MoveBoardCursor(int key) {
  if (MainBas.InGame == 0) return;
  BoardCursor& cursor = MainForm.Cursor;
  const int16_t old_col = cursor.col, old_row = cursor.row;
  if (!cursor.shown) {
    cursor.shown = true;
  } else {
    const int dx = key == kKeyLeft ? -1 : key == kKeyRight ? 1 : 0;
    const int dy = key == kKeyUp ? -1 : key == kKeyDown ? 1 : 0;
    cursor.col = static_cast<int16_t>(std::clamp(cursor.col + dx, 0, kBoardSize - 1));
    cursor.row = static_cast<int16_t>(std::clamp(cursor.row + dy, 0, kBoardSize - 1));
  }
  if (BoardSettled()) DrawBoardCursorMove(old_col, old_row);
}

void HideBoardCursor() {
  BoardCursor& cursor = MainForm.Cursor;
  if (!cursor.shown) return;
  cursor.shown = false;
  if (BoardSettled()) DrawBoardCursorMove(cursor.col, cursor.row);
}

bool ClickOfKey(int key, float& x, float& y) {
  const KeyBinding* binding = BindingOf(key);
  if (binding == nullptr) return false;
  switch (binding->action) {
    case KeyAction::ClickCursor:
      if (MainBas.InGame == 0) return false;
      if (!MainForm.Cursor.shown) {
        MoveBoardCursor(key);
        return false;
      }
      x = CentreOf(kBoardOrigin, MainForm.Cursor.col);
      y = CentreOf(kBoardOrigin, MainForm.Cursor.row);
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

void ToggleColourMarks(bool settled) {
  MainBas.ColourMarks = MainBas.ColourMarks == 0 ? kTrue : kFalse;
  if (!BoardSettled()) return;
  DrawBoard();
  if (settled) {
    ClearPreviews();
    ShowHand({MainBas.CurShape, MainBas.CurHue}, {MainBas.NextShape, MainBas.NextHue});
  }
}

}  // namespace pelbo
