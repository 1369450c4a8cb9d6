/*
 * Handles a click on the board. The coordinates become a cell, and ProbeNeighbours fills the
 * shared Probe record with per-side flags for the current piece. An accepted piece is slid in and
 * written to the board arrays, then its row and column are cleared when full, the stage is checked
 * and the next pair is dealt. Lines are cleared before the stage check because the win needs every
 * cell covered and empty again.
 */
#include "rules/placing.h"

#include "assets/picture_store.h"
#include "audio/effects.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "rules/dealing.h"
#include "rules/line_clearing.h"
#include "rules/stage_progress.h"
#include "shell/main_bas.h"
#include "shell/pacing.h"
#include "shell/random.h"

namespace pelbo {

int16_t CellIndexOf(float v) {
  // Three pixels are taken off before rounding and dividing by the 49-pixel pitch. For example, 52
  // becomes 49, giving index 1, and 51.5 becomes 48.5, which rounds to 48, giving index 0. The
  // last board pixel, 395, gives 392 / 49 = 8.
  return static_cast<int16_t>(static_cast<int>(RoundHalfEven(v - 3.0f)) / 49);
}

bool ProbeNeighbours() {
  ProbeRecord& p = MainForm.Probe;
  p.LeftOk = p.RightOk = p.UpOk = p.DownOk = p.Touching = kFalse;
  const int col = p.Col, row = p.Row;
  // An occupied cell returns false with all flags already cleared.
  if (MainBas.BoardHue(col, row) != 0) return false;

  if (MainBas.CurShape == kWildShape) {
    p.LeftOk = p.RightOk = p.UpOk = p.DownOk = p.Touching = kTrue;
    return true;
  }

  auto side = [&p](bool at_edge, int ncol, int nrow, Flag& ok) {
    if (at_edge) {
      ok = kTrue;
      return;
    }
    const int16_t hue = MainBas.BoardHue(ncol, nrow);
    const int16_t shape = MainBas.BoardShape(ncol, nrow);
    if (hue == 0) ok = kTrue;
    // These tests are not exclusive: any one of a wild neighbour, the same hue or the same shape
    // makes the side both allowed and touching.
    if (hue == kWildHue && shape == kWildShape) ok = p.Touching = kTrue;
    if (hue == MainBas.CurHue) ok = p.Touching = kTrue;
    if (shape == MainBas.CurShape) ok = p.Touching = kTrue;
  };
  side(col == 0, col - 1, row, p.LeftOk);
  side(col == kBoardSize - 1, col + 1, row, p.RightOk);
  side(row == 0, col, row - 1, p.UpOk);
  side(row == kBoardSize - 1, col, row + 1, p.DownOk);
  return p.LeftOk && p.RightOk && p.UpOk && p.DownOk && p.Touching;
}

void SlideNextPiece() {
  // f runs 1, 6, 11, 16, 21 and 26, which is six frames. The piece moves from (532, 146) to (457,
  // 121), which is the current-piece slot's corner.
  for (int f = 1; f <= 26; f += 5) {
    RestoreFrom(BufferFrm().picPlayground, kPreviewArea);
    DrawPiece(535 - 3 * f, 147 - f, MainBas.NextShape, MainBas.NextHue);
    Refresh();
    Pause(25);
  }
}

void PlacePiece(float x, float y) {
  const int16_t col = CellIndexOf(x);
  const int16_t row = CellIndexOf(y);
  // The board region reaches one pixel past the last cell; that pixel maps to index 8.
  if (col < 0 || row < 0 || col >= kBoardSize || row >= kBoardSize) return;
  MainForm.Probe.Col = col;
  MainForm.Probe.Row = row;
  // A click on an occupied cell plays no sound and changes nothing but the probe.
  if (MainBas.BoardHue(col, row) != 0) {
    ProbeNeighbours();  // clears the flags, as every board click does
    return;
  }
  if (!ProbeNeighbours()) {
    PlayEffect(kEffectRefused, false);
    return;
  }

  PlayEffect(kEffectPlaced, false);
  // The slide plays before the board arrays change, and the deal comes last, which is when the
  // slid piece becomes current.
  SlideNextPiece();
  MainBas.BoardShape(col, row) = MainBas.CurShape;
  MainBas.BoardHue(col, row) = MainBas.CurHue;
  MainBas.BoardCovered(col, row) = 1;
  DrawBoard();
  ClearRowIfFull(row);
  ClearColumnIfFull(col);
  CheckStageCleared();
  DealPieces(kFalse);
}

}  // namespace pelbo
