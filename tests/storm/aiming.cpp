/*
 * Steers storm input toward moves that make progress. AimClick tests every board cell against the
 * placement rule for the current piece and prefers cells that would complete a row or column. It
 * then moves the click onto the centre of one cell chosen by pick. ArrangeStageEnd instead
 * rewrites the board so that one more placement completes a row, then redraws it.
 */
#include "aiming.h"

#include <vector>

#include "core/main_bas.h"
#include "presentation/board_view.h"
#include "rules/neighbour_rule.h"

namespace pelbo::storm {

namespace {

bool Fits(Game& game, int c, int r) { return Accepts(game.board(), {game.CurShape, game.CurHue}, {c, r}); }

// Counts occupied cells in row r and in column c. A count of kBoardSize - 1 leaves one empty cell
// in that line, so placing into an empty (c, r) there completes it.
bool FillsALine(Game& game, int c, int r) {
  int in_row = 0, in_col = 0;
  for (int k = 0; k < kBoardSize; ++k) {
    in_row += game.BoardHue(k, r) != 0;
    in_col += game.BoardHue(c, k) != 0;
  }
  return in_row == kBoardSize - 1 || in_col == kBoardSize - 1;
}

// Pixel centre of a column or row on a 49-pixel pitch: index 0 gives 28, and index 3 gives 4 + 147
// + 24 = 175.
float Centre(int index) { return 4.0f + 49.0f * static_cast<float>(index) + 24.0f; }

}  // namespace

void AimClick(Game& game, Event& click, uint32_t pick) {
  if (game.InGame == 0) return;
  std::vector<int> fitting, filling;
  for (int cell = 0; cell < kBoardSize * kBoardSize; ++cell) {
    const int c = cell % kBoardSize, r = cell / kBoardSize;
    if (!Fits(game, c, r)) continue;
    fitting.push_back(cell);
    if (FillsALine(game, c, r)) filling.push_back(cell);
  }
  // Line-filling cells win whenever at least one exists; otherwise any fitting cell will do.
  const std::vector<int>& from = filling.empty() ? fitting : filling;
  if (from.empty()) return;
  // For example, 5 candidates and pick 12 choose from[2].
  const int cell = from[pick % from.size()];
  click.x = Centre(cell % kBoardSize);
  click.y = Centre(cell / kBoardSize);
}

void ArrangeStageEnd(Game& game, uint32_t pick) {
  // Row and gap both come from pick: with a board size of 8, pick 19 gives row 3 (19 % 8) and gap
  // 2 (19 / 8 % 8).
  const int row = static_cast<int>(pick % kBoardSize);
  const int gap = static_cast<int>((pick / kBoardSize) % kBoardSize);
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      const bool piece = r == row && c != gap;
      game.BoardShape(c, r) = piece ? game.CurShape : 0;
      game.BoardHue(c, r) = piece ? game.CurHue : 0;
      game.BoardCovered(c, r) = 1;
    }
  }
  DrawBoard(game);
}

}  // namespace pelbo::storm
