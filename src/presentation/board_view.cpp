#include "presentation/board_view.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/refusal_mark.h"
#include "presentation/screen.h"

namespace pelbo {

namespace {

void DrawCell(int c, int r) {
  const Surface& backdrop =
      MainBas.BoardCovered(c, r) == 1 ? Backdrop(MainBas.BackdropIndex) : VeiledBackdrop(MainBas.BackdropIndex);
  DrawPieceOver(CellX(c), CellY(r), backdrop, BackdropX(c), BackdropY(r), MainBas.BoardShape(c, r),
                MainBas.BoardHue(c, r));
  DrawRefusalMarkPart(c, r, CellX(c), CellY(r));
}

void DrawCursorFrame() {
  const BoardCursor& cursor = MainForm.Cursor;
  if (!cursor.shown || MainBas.InGame == 0) return;
  const Surface& frame = BufferFrm().sprBoardCursor;
  MaskedCopy(MainForm.Image, CellX(cursor.col), CellY(cursor.row), kPieceSize, kPieceSize, frame, 0, 0, frame, 0,
             kPieceSize);
}

}  // namespace

void DrawBoardCursorMove(int16_t old_col, int16_t old_row) {
  DrawCell(old_col, old_row);
  DrawCell(MainForm.Cursor.col, MainForm.Cursor.row);
  DrawCursorFrame();
  Refresh();
}

void RedrawCells(const Cell* cells, int count) {
  for (int i = 0; i < count; ++i) DrawCell(cells[i].col, cells[i].row);
  DrawCursorFrame();
  Refresh();
}

void DrawBoard() {
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) DrawCell(c, r);
  }
  DrawCursorFrame();
  RestoreFrom(BufferFrm().picPlayground, kTrayArea);
  for (int k = 0; k < kTraySlots; ++k) {
    if (MainBas.TrayHue[k] != 0) DrawPiece(TraySlotX(k), kTraySlotY, MainBas.TrayShape[k], MainBas.TrayHue[k]);
  }
  Refresh();
}

}  // namespace pelbo
