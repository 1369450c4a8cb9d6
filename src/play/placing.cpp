#include "play/placing.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "play/dealing.h"
#include "play/line_clearing.h"
#include "play/stage_progress.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "rules/neighbour_rule.h"

namespace pelbo {

bool ProbeNeighbours() {
  ProbeRecord& p = MainForm.Probe;
  const SideCheck check = CheckSides(TheBoard(), {MainBas.CurShape, MainBas.CurHue}, {p.Col, p.Row});
  auto flag = [](bool b) { return b ? kTrue : kFalse; };
  p.LeftOk = flag(check.left);
  p.RightOk = flag(check.right);
  p.UpOk = flag(check.up);
  p.DownOk = flag(check.down);
  p.Touching = flag(check.touching);
  return check.Accepts();
}

Action PlacePiece(float x, float y) {
  const int16_t col = CellIndexOf(x);
  const int16_t row = CellIndexOf(y);
  // The board region reaches one pixel past the last cell; that pixel maps to index 8.
  if (col < 0 || row < 0 || col >= kBoardSize || row >= kBoardSize) co_return;
  MainForm.Probe.Col = col;
  MainForm.Probe.Row = row;
  if (!ProbeNeighbours()) {
    // An occupied cell is ignored silently; an empty one that refuses the piece says so.
    if (MainBas.BoardHue(col, row) == kNoPiece) PlayEffect(kEffectRefused, false);
    co_return;
  }

  PlayEffect(kEffectPlaced, false);
  co_await SlideNextPiece({MainBas.NextShape, MainBas.NextHue});
  MainBas.BoardShape(col, row) = MainBas.CurShape;
  MainBas.BoardHue(col, row) = MainBas.CurHue;
  MainBas.BoardCovered(col, row) = 1;
  DrawBoard();
  co_await ClearRowIfFull(row);
  co_await ClearColumnIfFull(col);
  co_await CheckStageCleared();
  co_await DealPieces(kFalse);
}

}  // namespace pelbo
