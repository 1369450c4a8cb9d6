#include "play/stage_setup.h"

#include <algorithm>
#include <iterator>

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"

namespace pelbo {

Action SetupStage() {
  SetScrollTimer(false);
  ShutOutClicks();
  // A web page may still be fetching what the stage shows: the reveal starts once it has its
  // own pictures, and the pieces come while it runs.
  co_await PicturesAtHand(RevealPictureFiles(MainBas.BackdropIndex));
  MainBas.BoardShape = {};
  MainBas.BoardHue = {};
  MainBas.BoardCovered = {};
  ShowPlayground();

  const int16_t col = SingleDraw(kBoardSize - 1);
  const int16_t row = SingleDraw(kBoardSize - 1);
  MainBas.BoardShape(col, row) = kWildShape;
  MainBas.BoardHue(col, row) = kWildHue;
  MainBas.BoardCovered(col, row) = 1;

  std::fill(std::begin(MainBas.TrayHue), std::end(MainBas.TrayHue), kNoPiece);

  ShowStageLabel(MainBas.StageIndex + 1);
  co_await RevealBoard();

  co_await PicturesAtHand(StagePictureFiles(MainBas.BackdropIndex));
  DrawBoard();
  MainBas.InputReady = kTrue;
}

}  // namespace pelbo
