#include "play/set_aside.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "play/dealing.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/stage.h"

namespace pelbo {

Waited SetPieceAside() {
  const int slot = FreeTraySlot(MainBas.TrayHue);
  if (slot < 0) return Waited::Elapsed;  // the tray is full: the piece must go on the board

  if (GaveWay(SlideNextPiece({MainBas.NextShape, MainBas.NextHue}))) return Waited::GiveWay;
  MainBas.TrayHue[slot] = MainBas.CurHue;
  MainBas.TrayShape[slot] = MainBas.CurShape;
  PlayEffect(kEffectPlaced, false);
  DrawBoard();
  return DealPieces(kFalse);
}

}  // namespace pelbo
