#include "play/stage_setup.h"

#include <algorithm>
#include <iterator>

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"

namespace pelbo {

Action SetupStage(Game& game) {
  SetScrollTimer(game, false);
  ShutOutClicks(game);
  // A web page may still be fetching what the stage shows: the reveal starts once it has its
  // own pictures, and the pieces come while it runs.
  co_await PicturesAtHand(RevealPictureFiles(game.BackdropIndex));
  game.BoardShape = {};
  game.BoardHue = {};
  game.BoardCovered = {};
  ShowPlayground(game);

  const int16_t col = SingleDraw(game, kBoardSize - 1);
  const int16_t row = SingleDraw(game, kBoardSize - 1);
  game.BoardShape(col, row) = kWildShape;
  game.BoardHue(col, row) = kWildHue;
  game.BoardCovered(col, row) = 1;

  std::fill(std::begin(game.TrayHue), std::end(game.TrayHue), kNoPiece);

  ShowStageLabel(game, game.StageIndex + 1);
  co_await RevealBoard(game);

  co_await PicturesAtHand(StagePictureFiles(game.BackdropIndex));
  DrawBoard(game);
  game.InputReady = kTrue;
}

}  // namespace pelbo
