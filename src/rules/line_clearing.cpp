/*
 * Empties a row or column once all eight of its cells hold a hue. It plays the clearing effect,
 * runs a burst animation over each cell, and redraws the board.
 */
#include "rules/line_clearing.h"

#include "assets/picture_store.h"
#include "audio/effects.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "shell/main_bas.h"
#include "shell/pacing.h"

namespace pelbo {

namespace {

// Cell k of the line: (k, line) for a row, (line, k) for a column.
struct Line {
  int index;
  bool is_row;
  int Col(int k) const { return is_row ? k : index; }
  int Row(int k) const { return is_row ? index : k; }
};

// Returns at the first empty cell. The covered flags are not touched, so cleared cells still count
// as covered for the stage-clear test.
void ClearLineIfFull(const Line& line) {
  for (int k = 0; k < kBoardSize; ++k) {
    if (MainBas.BoardHue(line.Col(k), line.Row(k)) == 0) return;
  }
  for (int k = 0; k < kBoardSize; ++k) {
    MainBas.BoardHue(line.Col(k), line.Row(k)) = 0;
    MainBas.BoardShape(line.Col(k), line.Row(k)) = 0;
  }
  PlayEffect(kEffectLineCleared, false);

  const Surface& backdrop = BufferImg().picBack[MainBas.BackdropIndex];
  const Surface& burst = BufferFrm().sprHit;
  for (int frame = 0; frame < kHitFrames; ++frame) {
    for (int k = 0; k < kBoardSize; ++k) {
      const int c = line.Col(k), r = line.Row(k);
      // Each frame repaints the cell from its backdrop square and then masks burst frame f over
      // it. The frame is 36 pixels wide, taken from x = 36 * f with its mask 36 rows below, and
      // inset 6 pixels so it is centred in the 48-pixel cell.
      Blit(MainForm.Image, CellX(c), CellY(r), kPieceSize, kPieceSize, backdrop, 49 * c, 49 * r, RasterOp::Copy);
      MaskedCopy(MainForm.Image, CellX(c) + 6, CellY(r) + 6, kHitSize, kHitSize, burst, kHitSize * frame, 0, burst,
                 kHitSize * frame, kHitSize);
    }
    Refresh();
    Pause(15);
  }
  // The whole board is redrawn after the last frame.
  DrawBoard();
}

}  // namespace

void ClearRowIfFull(const int16_t& row) { ClearLineIfFull({row, true}); }
void ClearColumnIfFull(const int16_t& col) { ClearLineIfFull({col, false}); }

}  // namespace pelbo
