#include "play/set_aside.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "play/dealing.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/stage.h"

namespace pelbo {

Action SetPieceAside() {
  const int slot = FreeTraySlot(MainBas.TrayHue);
  if (slot < 0) co_return;  // the tray is full: the piece must go on the board

  // The piece lands in the tray at once; the slide only shows the next one coming up.
  MainBas.TrayHue[slot] = MainBas.CurHue;
  MainBas.TrayShape[slot] = MainBas.CurShape;
  co_await SlideNextPiece({MainBas.NextShape, MainBas.NextHue});
  PlayEffect(kEffectPlaced, false);
  DrawBoard();
  co_await DealPieces(kFalse);
}

}  // namespace pelbo
