#include "play/placing.h"

#include <vector>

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
#include "rules/move.h"

namespace pelbo {

namespace {

// A refused piece is heard and shown: the cell and the neighbours that disagree, whether
// sound is on or off.
void PlayRefusal(Game& game, const std::vector<Cell>& cells) {
  PlayEffect(game, kEffectRefused, false);
  ShowRefusalMark(game, cells[0], cells.data() + 1, static_cast<int>(cells.size()) - 1, game.platform().Milliseconds());
  FeelRefused(game);
}

// The piece lands at once and the slide only shows it: a key that makes the placement give
// way during the slide leaves the piece on the board, not a sound with no piece.
Action PlayPlaced(Game& game, Piece piece, Cell cell) {
  TakeOffRefusalMark(game);  // the player has moved on
  game.BoardShape(cell.col, cell.row) = piece.shape;
  game.BoardHue(cell.col, cell.row) = piece.hue;
  game.BoardCovered(cell.col, cell.row) = 1;
  PlayEffect(game, kEffectPlaced, false);
  FeelPlaced(game);
  co_await SlideNextPiece(game, {game.NextShape, game.NextHue});
  DrawBoard(game);
}

}  // namespace

Action PlacePiece(Game& game, Cell cell) {
  const Piece piece{game.CurShape, game.CurHue};
  // The rules decide the whole move; each event then lands in the game as it is played.
  const MoveOutcome move = LayPiece(game.board(), piece, cell);
  bool placed = false;
  for (const MoveEvent& event : move.events) {
    switch (event.kind) {
      case MoveEventKind::Refused:
        PlayRefusal(game, event.cells);
        break;
      case MoveEventKind::Placed:
        placed = true;
        co_await PlayPlaced(game, piece, cell);
        break;
      case MoveEventKind::LineCleared:
        co_await ClearLine(game, event.line);
        break;
      case MoveEventKind::StageWon:
        co_await WinStage(game);
        break;
    }
  }
  if (!placed) co_return;
  co_await DealPieces(game, kFalse);
}

}  // namespace pelbo
