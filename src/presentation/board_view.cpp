/*
 * Draws the board, the board cursor and the tray from the game's arrays. Every cell is drawn the
 * same way: its piece over the backdrop square, uncovered where BoardCovered is 1 and veiled
 * otherwise, then any refusal-mark part, so a redraw keeps the mark. The cursor frame goes on
 * last, and each public call ends in one refresh.
 */
#include "presentation/board_view.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/refusal_mark.h"
#include "presentation/screen.h"

namespace pelbo {

namespace {

void DrawCell(Game& game, int c, int r) {
  const Surface& backdrop =
      game.BoardCovered(c, r) == 1 ? Backdrop(game, game.BackdropIndex) : VeiledBackdrop(game, game.BackdropIndex);
  DrawPieceOver(game, CellX(c), CellY(r), backdrop, BackdropX(c), BackdropY(r), game.BoardShape(c, r),
                game.BoardHue(c, r));
  DrawRefusalMarkPart(game, c, r, CellX(c), CellY(r));
}

void DrawCursorFrame(Game& game) {
  const BoardCursor& cursor = game.Cursor;
  // When the cursor is hidden or no game is on, the redrawn cells are left without a frame.
  if (!cursor.shown || game.InGame == 0) return;
  const Surface& frame = BufferFrm(game).sprBoardCursor;
  MaskedCopy(game.Image, CellX(cursor.col), CellY(cursor.row), kPieceSize, kPieceSize, frame, 0, 0, frame, 0,
             kPieceSize);
}

}  // namespace

void DrawBoardCursorMove(Game& game, int16_t old_col, int16_t old_row) {
  DrawCell(game, old_col, old_row);
  DrawCell(game, game.Cursor.col, game.Cursor.row);
  DrawCursorFrame(game);
  Refresh(game);
}

void RedrawCells(Game& game, const Cell* cells, int count) {
  for (int i = 0; i < count; ++i) DrawCell(game, cells[i].col, cells[i].row);
  DrawCursorFrame(game);
  Refresh(game);
}

void DrawBoard(Game& game) {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) DrawCell(game, c, r);
  }
  DrawCursorFrame(game);
  // The tray area is restored to empty before its pieces are drawn, so a slot whose hue is 0 shows
  // empty.
  RestoreFrom(game, BufferFrm(game).picPlayground, kTrayArea);
  for (int k = 0; k < kTraySlots; ++k) {
    if (game.TrayHue[k] != 0) DrawPiece(game, TraySlotX(k), kTraySlotY, game.TrayShape[k], game.TrayHue[k]);
  }
  Refresh(game);
}

}  // namespace pelbo
