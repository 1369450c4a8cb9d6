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

Action PlacePiece(Game& game, Cell cell) {
  const int16_t col = static_cast<int16_t>(cell.col), row = static_cast<int16_t>(cell.row);
  if (!Accepts(game.board(), {game.CurShape, game.CurHue}, cell)) {
    // An occupied cell is ignored silently; an empty one that refuses the piece says so,
    // and shows where: the cell and the neighbours that disagree, whether sound is on or off.
    if (game.BoardHue(col, row) == kNoPiece) {
      PlayEffect(game, kEffectRefused, false);
      Cell disagree[4];
      const int count = DisagreeingNeighbours(game.board(), {game.CurShape, game.CurHue}, cell, disagree);
      ShowRefusalMark(game, cell, disagree, count, game.platform().Milliseconds());
      FeelRefused(game);
    }
    co_return;
  }

  TakeOffRefusalMark(game);  // the player has moved on
  // The piece lands at once and the slide only shows it: a key that makes the placement give
  // way during the slide leaves the piece on the board, not a sound with no piece.
  game.BoardShape(col, row) = game.CurShape;
  game.BoardHue(col, row) = game.CurHue;
  game.BoardCovered(col, row) = 1;
  PlayEffect(game, kEffectPlaced, false);
  FeelPlaced(game);
  co_await SlideNextPiece(game, {game.NextShape, game.NextHue});
  DrawBoard(game);
  co_await ClearRowIfFull(game, row);
  co_await ClearColumnIfFull(game, col);
  co_await CheckStageCleared(game);
  co_await DealPieces(game, kFalse);
}

}  // namespace pelbo
