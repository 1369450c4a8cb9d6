/*
 * Moves play from one stage to the next, or back to the start of the same one. Both paths shut out
 * clicks, wipe the board, set the stage up and deal before input is reopened. Only the advance
 * pauses, raises the stage index and picks a new backdrop, so a restart keeps both.
 */
#include "play/stage_progress.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "core/pacing.h"
#include "play/dealing.h"
#include "play/stage_setup.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"

namespace pelbo {

Action WinStage(Game& game) {
  // Nothing draws before the next stage's backdrop: it can be fetched during the pause.
  FetchBackdropPairAhead(game, PeekSingleDraw(game, game.LastStage));
  DrawBoard(game);
  co_await DeliverPendingEvents(Wait::WonStageEvents);
  co_await AdvanceStage(game);
}

Action AdvanceStage(Game& game) {
  ShutOutClicks(game);
  co_await Pause(Wait::WonStagePause);
  co_await WipeBoard(game);
  game.StageIndex = static_cast<int16_t>(game.StageIndex + 1);
  // Past the last stage the index stays on it, so winning that stage plays it again.
  if (game.StageIndex > game.LastStage) game.StageIndex = game.LastStage;
  game.BackdropIndex = SingleDraw(game, game.LastStage);
  co_await SetupStage(game);
  co_await DealPieces(game, kTrue);
  game.InputReady = kTrue;
}

Action RestartStage(Game& game) {
  ShutOutClicks(game);
  co_await WipeBoard(game);
  co_await SetupStage(game);
  co_await DealPieces(game, kTrue);
  game.InputReady = kTrue;
}

}  // namespace pelbo
