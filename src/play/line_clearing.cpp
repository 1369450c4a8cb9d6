/*
 * Empties board lines. ClearLine empties all kBoardSize cells of a line, plays the clearing sound,
 * awaits the burst and redraws the board. ClearRowIfFull and ClearColumnIfFull call it only when
 * LineFull holds.
 */
#include "play/line_clearing.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/lines.h"

namespace pelbo {

Action ClearLine(Game& game, Line line) {
  for (int k = 0; k < kBoardSize; ++k) {
    const Cell c = line.At(k);
    // The cells are emptied before the burst starts, so the board already lacks the line while the
    // burst plays, and DrawBoard then shows it empty.
    game.BoardHue(c.col, c.row) = kNoPiece;
    game.BoardShape(c.col, c.row) = 0;
  }
  PlayEffect(game, kEffectLineCleared, false);
  co_await BurstLine(game, line.is_row, line.index);
  DrawBoard(game);
}

namespace {

Action ClearLineIfFull(Game& game, Line line) {
  if (!LineFull(game.board(), line)) co_return;
  co_await ClearLine(game, line);
}

}  // namespace

// The Line is built as {index, is_row}: true marks a row and false a column.
Action ClearRowIfFull(Game& game, int16_t row) { return ClearLineIfFull(game, {row, true}); }
Action ClearColumnIfFull(Game& game, int16_t col) { return ClearLineIfFull(game, {col, false}); }

}  // namespace pelbo
