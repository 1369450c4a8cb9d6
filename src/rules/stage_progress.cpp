/*
 * Moves between stages using the global game state. The clear test counts cells that are both
 * covered and empty. Advancing and restarting both shut out clicks, wipe the board strip by strip,
 * set the stage up again and deal a first pair before input is reopened.
 */
#include "rules/stage_progress.h"

#include "assets/picture_store.h"
#include "presentation/board_view.h"
#include "presentation/screen.h"
#include "rules/dealing.h"
#include "rules/stage_setup.h"
#include "shell/main_bas.h"
#include "shell/pacing.h"

namespace pelbo {

namespace {

// Seven strips from the top; the eighth row goes with the full-screen copy of the setup.
void WipeBoard() {
  // y takes the values 4, 53, and so on up to 298, which is seven 48-pixel strips. The next value,
  // 347, is past 343.
  for (int y = 4; y <= 343; y += 49) {
    RestoreFrom(BufferFrm().picPlayground, {4, y, 391, 48});
    Refresh();
    Pause(35);
  }
}

}  // namespace

bool StageCleared() {
  int count = 0;
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (MainBas.BoardCovered(c, r) == 1 && MainBas.BoardHue(c, r) == 0) ++count;
    }
  }
  return count == kBoardSize * kBoardSize;
}

void CheckStageCleared() {
  if (!StageCleared()) return;
  DrawBoard();
  DoEvents();
  AdvanceStage();
}

void AdvanceStage() {
  ShutOutClicks();
  Pause(2500);
  WipeBoard();
  MainBas.StageIndex = static_cast<int16_t>(MainBas.StageIndex + 1);
  // The index is capped at LastStage, so the last stage repeats.
  if (MainBas.StageIndex > MainBas.LastStage) MainBas.StageIndex = MainBas.LastStage;
  // A new backdrop is drawn on every advance; RestartStage keeps the current one.
  MainBas.BackdropIndex = SingleDraw(MainBas.LastStage);
  SetupStage();
  DealPieces(kTrue);
  MainBas.InputReady = kTrue;
}

void RestartStage() {
  ShutOutClicks();
  WipeBoard();
  SetupStage();
  DealPieces(kTrue);
  MainBas.InputReady = kTrue;
}

}  // namespace pelbo
