#include "rules/set_aside.h"

#include "audio/effects.h"
#include "presentation/board_view.h"
#include "rules/dealing.h"
#include "rules/placing.h"
#include "shell/main_bas.h"

namespace pelbo {

void SetPieceAside() {
  int slot = 0;
  while (slot < kTraySlots && MainBas.TrayHue[slot] != 0) ++slot;
  if (slot == kTraySlots) return;  // the tray is full: the piece must go on the board

  SlideNextPiece();
  MainBas.TrayHue[slot] = MainBas.CurHue;
  MainBas.TrayShape[slot] = MainBas.CurShape;
  PlayEffect(kEffectPlaced, false);
  DrawBoard();
  DealPieces(kFalse);
}

}  // namespace pelbo
