#include "play/placing.h"

#include "audio/effects.h"
#include "audio/feel.h"
#include "core/main_bas.h"
#include "core/platform.h"
#include "play/dealing.h"
#include "play/line_clearing.h"
#include "play/stage_progress.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "presentation/refusal_mark.h"
#include "rules/neighbour_rule.h"

namespace pelbo {

Action PlacePiece(Cell cell) {
  const int16_t col = static_cast<int16_t>(cell.col), row = static_cast<int16_t>(cell.row);
  if (!Accepts(TheBoard(), {MainBas.CurShape, MainBas.CurHue}, cell)) {
    // An occupied cell is ignored silently; an empty one that refuses the piece says so,
    // and shows where: the cell and the neighbours that disagree, whether sound is on or off.
    if (MainBas.BoardHue(col, row) == kNoPiece) {
      PlayEffect(kEffectRefused, false);
      Cell disagree[4];
      const int count = DisagreeingNeighbours(TheBoard(), {MainBas.CurShape, MainBas.CurHue}, cell, disagree);
      ShowRefusalMark(cell, disagree, count, ThePlatform().Milliseconds());
      FeelRefused();
    }
    co_return;
  }

  TakeOffRefusalMark();  // the player has moved on
  // The piece lands at once and the slide only shows it: a key that makes the placement give
  // way during the slide leaves the piece on the board, not a sound with no piece.
  MainBas.BoardShape(col, row) = MainBas.CurShape;
  MainBas.BoardHue(col, row) = MainBas.CurHue;
  MainBas.BoardCovered(col, row) = 1;
  PlayEffect(kEffectPlaced, false);
  FeelPlaced();
  co_await SlideNextPiece({MainBas.NextShape, MainBas.NextHue});
  DrawBoard();
  co_await ClearRowIfFull(row);
  co_await ClearColumnIfFull(col);
  co_await CheckStageCleared();
  co_await DealPieces(kFalse);
}

}  // namespace pelbo
