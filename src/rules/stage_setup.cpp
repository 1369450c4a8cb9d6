/*
 * Sets up a stage. The board arrays are cleared, the whole window is restored from the playground
 * picture, and one wild piece is placed and covered at a random cell. The tray is emptied and the
 * stage label printed. The veiled backdrop is then revealed cell by cell before the board is drawn
 * and input reopened.
 */
#include "rules/stage_setup.h"

#include <string>

#include "assets/picture_store.h"
#include "presentation/board_view.h"
#include "presentation/intro_screen.h"
#include "presentation/screen.h"
#include "shell/main_bas.h"
#include "shell/pacing.h"

namespace pelbo {

namespace {

void RevealCell(const Surface& veiled, int c, int r) {
  // Cell (c, r) shows the 48-pixel square at (49c, 49r) of the veiled picture.
  Blit(MainForm.Image, CellX(c), CellY(r), kPieceSize, kPieceSize, veiled, 49 * c, 49 * r, RasterOp::Copy);
  Refresh();
  Pause(35);
}

}  // namespace

void SetupStage() {
  SetScrollTimer(false);
  ShutOutClicks();
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      MainBas.BoardShape(c, r) = 0;
      MainBas.BoardHue(c, r) = 0;
      MainBas.BoardCovered(c, r) = 0;
    }
  }
  Blit(MainForm.Image, 0, 0, kWindowWidth, kWindowHeight, BufferFrm().picPlayground, 0, 0, RasterOp::Copy);
  Refresh();

  // The draws are used directly as indices, so they must fall in 0..7.
  const int16_t col = SingleDraw(7);
  const int16_t row = SingleDraw(7);
  MainBas.BoardShape(col, row) = kWildShape;
  MainBas.BoardHue(col, row) = kWildHue;
  MainBas.BoardCovered(col, row) = 1;

  for (int k = 0; k < kTraySlots; ++k) MainBas.TrayHue[k] = kNoPiece;

  // The label counts from 1 while the index counts from 0.
  PrintText(kStageLabelX, kStageLabelY, "Stage " + std::to_string(MainBas.StageIndex + 1));
  Refresh();

  // Serpentine: even rows left to right, odd rows right to left.
  const Surface& veiled = BufferImg().picBackB[MainBas.BackdropIndex];
  // j takes the values 0, 2, 4 and 6, and j + 1 covers the odd rows. The 64 reveals pause 35 ms
  // each, at least 2.24 seconds in all.
  for (int j = 0; j < kBoardSize; j += 2) {
    for (int c = 0; c < kBoardSize; ++c) RevealCell(veiled, c, j);
    for (int c = kBoardSize - 1; c >= 0; --c) RevealCell(veiled, c, j + 1);
  }

  DrawBoard();
  MainBas.InputReady = kTrue;
}

}  // namespace pelbo
