#include "play/stage_setup.h"

#include <algorithm>
#include <iterator>

#include "core/main_bas.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"

namespace pelbo {

Waited SetupStage() {
  SetScrollTimer(false);
  ShutOutClicks();
  MainBas.BoardShape = {};
  MainBas.BoardHue = {};
  MainBas.BoardCovered = {};
  ShowPlayground();

  const int16_t col = SingleDraw(7);
  const int16_t row = SingleDraw(7);
  MainBas.BoardShape(col, row) = kWildShape;
  MainBas.BoardHue(col, row) = kWildHue;
  MainBas.BoardCovered(col, row) = 1;

  std::fill(std::begin(MainBas.TrayHue), std::end(MainBas.TrayHue), kNoPiece);

  ShowStageLabel(MainBas.StageIndex + 1);
  if (GaveWay(RevealBoard())) return Waited::GiveWay;

  DrawBoard();
  MainBas.InputReady = kTrue;
  return Waited::Elapsed;
}

}  // namespace pelbo
