#include "play/line_clearing.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/lines.h"

namespace pelbo {

namespace {

Action ClearLineIfFull(Line line) {
  if (!LineFull(TheBoard(), line)) co_return;
  for (int k = 0; k < kBoardSize; ++k) {
    const Cell c = line.At(k);
    MainBas.BoardHue(c.col, c.row) = kNoPiece;
    MainBas.BoardShape(c.col, c.row) = 0;
  }
  PlayEffect(kEffectLineCleared, false);
  co_await BurstLine(line.is_row, line.index);
  DrawBoard();
}

}  // namespace

Action ClearRowIfFull(int16_t row) { return ClearLineIfFull({row, true}); }
Action ClearColumnIfFull(int16_t col) { return ClearLineIfFull({col, false}); }

}  // namespace pelbo
