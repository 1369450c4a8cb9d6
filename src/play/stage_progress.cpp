#include "play/stage_progress.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "play/dealing.h"
#include "play/stage_setup.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "rules/stage.h"

namespace pelbo {

Waited CheckStageCleared() {
  if (!StageCleared(TheBoard())) return Waited::Elapsed;
  // Nothing draws before the next stage's backdrop: it can be fetched during the pause.
  FetchBackdropPairAhead(PeekSingleDraw(MainBas.LastStage));
  DrawBoard();
  if (GaveWay(DoEvents())) return Waited::GiveWay;
  return AdvanceStage();
}

Waited AdvanceStage() {
  ShutOutClicks();
  if (GaveWay(Pause(2500))) return Waited::GiveWay;
  if (GaveWay(WipeBoard())) return Waited::GiveWay;
  MainBas.StageIndex = static_cast<int16_t>(MainBas.StageIndex + 1);
  if (MainBas.StageIndex > MainBas.LastStage) MainBas.StageIndex = MainBas.LastStage;
  MainBas.BackdropIndex = SingleDraw(MainBas.LastStage);
  if (GaveWay(SetupStage())) return Waited::GiveWay;
  if (GaveWay(DealPieces(kTrue))) return Waited::GiveWay;
  MainBas.InputReady = kTrue;
  return Waited::Elapsed;
}

Waited RestartStage() {
  ShutOutClicks();
  if (GaveWay(WipeBoard())) return Waited::GiveWay;
  if (GaveWay(SetupStage())) return Waited::GiveWay;
  if (GaveWay(DealPieces(kTrue))) return Waited::GiveWay;
  MainBas.InputReady = kTrue;
  return Waited::Elapsed;
}

}  // namespace pelbo
