#include "play/set_aside.h"

#include "audio/effects.h"
#include "core/main_bas.h"
#include "play/dealing.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/stage.h"

namespace pelbo {

Action SetPieceAside(Game& game) {
  const int slot = FreeTraySlot(game.TrayHue);
  if (slot < 0) co_return;  // the tray is full: the piece must go on the board

  // The piece lands in the tray at once; the slide only shows the next one coming up.
  game.TrayHue[slot] = game.CurHue;
  game.TrayShape[slot] = game.CurShape;
  co_await SlideNextPiece(game, {game.NextShape, game.NextHue});
  PlayEffect(game, kEffectPlaced, false);
  DrawBoard(game);
  co_await DealPieces(game, kFalse);
}

}  // namespace pelbo
