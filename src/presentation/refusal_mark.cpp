#include "presentation/refusal_mark.h"

#include <algorithm>
#include <cstdlib>

#include "core/clock.h"
#include "core/main_bas.h"
#include "core/timings.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"

namespace pelbo {

namespace {

constexpr Pixel kMarkRed = Rgb(236, 40, 28);
constexpr int kRedRim = 4;     // the red frame along the cell's edge
constexpr int kBlackRim = 5;   // and a black line inside it, so it shows on red pieces too
constexpr int kCrossHalf = 3;  // the cross's strokes are this far from its diagonals
constexpr int kCrossInset = 12;

// A frame like the board cursor's, thicker and red; the refused cell gets a cross as well.
Surface MakeMarkPicture(bool cross) {
  Surface picture(kPieceSize, 2 * kPieceSize, kBlack);
  for (int y = 0; y < kPieceSize; ++y) {
    for (int x = 0; x < kPieceSize; ++x) {
      const int edge = std::min(std::min(x, y), std::min(kPieceSize - 1 - x, kPieceSize - 1 - y));
      const int off_diagonal = std::min(std::abs(x - y), std::abs(x + y - (kPieceSize - 1)));
      const bool in_cross = cross && edge >= kCrossInset && off_diagonal <= kCrossHalf + 1;
      Pixel figure = kBlack;
      if (edge < kRedRim || (in_cross && off_diagonal <= kCrossHalf)) figure = kMarkRed;
      const bool covered = edge < kBlackRim || in_cross;
      picture.At(x, y) = covered ? figure : kBlack;
      picture.At(x, kPieceSize + y) = covered ? kBlack : kWhite;
    }
  }
  return picture;
}

bool Marks(const RefusalMarkState& mark, int col, int row, bool& refused) {
  for (int i = 0; i < mark.count; ++i) {
    if (mark.cells[i].col == col && mark.cells[i].row == row) {
      refused = i == 0;
      return true;
    }
  }
  return false;
}

}  // namespace

const Surface& RefusalMarkPicture(bool refused) {
  static const Surface cross = MakeMarkPicture(true), frame = MakeMarkPicture(false);
  return refused ? cross : frame;
}

void ShowRefusalMark(Game& game, Cell refused, const Cell* disagree, int count, uint32_t now) {
  TakeOffRefusalMark(game);
  RefusalMarkState& mark = game.Refusal;
  mark.count = 0;
  mark.cells[mark.count++] = refused;
  for (int i = 0; i < count && mark.count < 5; ++i) mark.cells[mark.count++] = disagree[i];
  mark.shown = true;
  mark.until = now + kRefusalMarkMs;
  RedrawCells(game, mark.cells, mark.count);
}

void DrawRefusalMarkPart(Game& game, int col, int row, int x, int y) {
  const RefusalMarkState& mark = game.Refusal;
  bool refused = false;
  if (!mark.shown || !Marks(mark, col, row, refused)) return;
  const Surface& picture = RefusalMarkPicture(refused);
  MaskedCopy(game.Image, x, y, kPieceSize, kPieceSize, picture, 0, 0, picture, 0, kPieceSize);
}

void TakeOffRefusalMark(Game& game) {
  RefusalMarkState& mark = game.Refusal;
  if (!mark.shown) return;
  mark.shown = false;
  if (game.InGame == 0) return;  // the board is no longer on the screen
  RedrawCells(game, mark.cells, mark.count);
}

void ForgetRefusalMark(Game& game) { game.Refusal = {}; }

bool RefusalMarkDue(const Game& game, uint32_t& until) {
  until = game.Refusal.until;
  return game.Refusal.shown;
}

}  // namespace pelbo
