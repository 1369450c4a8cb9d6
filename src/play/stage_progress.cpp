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

Action CheckStageCleared() {
  if (!StageCleared(TheBoard())) co_return;
  // Nothing draws before the next stage's backdrop: it can be fetched during the pause.
  FetchBackdropPairAhead(PeekSingleDraw(MainBas.LastStage));
  DrawBoard();
  co_await DeliverPendingEvents(Wait::WonStageEvents);
  co_await AdvanceStage();
}

Action AdvanceStage() {
  ShutOutClicks();
  co_await Pause(Wait::WonStagePause);
  co_await WipeBoard();
  MainBas.StageIndex = static_cast<int16_t>(MainBas.StageIndex + 1);
  if (MainBas.StageIndex > MainBas.LastStage) MainBas.StageIndex = MainBas.LastStage;
  MainBas.BackdropIndex = SingleDraw(MainBas.LastStage);
  co_await SetupStage();
  co_await DealPieces(kTrue);
  MainBas.InputReady = kTrue;
}

Action RestartStage() {
  ShutOutClicks();
  co_await WipeBoard();
  co_await SetupStage();
  co_await DealPieces(kTrue);
  MainBas.InputReady = kTrue;
}

}  // namespace pelbo
