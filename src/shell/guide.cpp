/*
 * Shows and hides the guide over the intro: OpenGuide waits for the frame pictures, then records
 * in game.Guide whether a game waits behind it and draws the guide; CloseGuide clears that record
 * and may start the game.
 */
#include "shell/guide.h"

#include "assets/pictures.h"
#include "core/main_bas.h"
#include "presentation/guide_screen.h"
#include "presentation/intro_screen.h"
#include "shell/event_loop.h"
#include "shell/lifecycle.h"

namespace pelbo {

Action OpenGuide(Game& game, bool then_game) {
  co_await PicturesAtHand(FramePictureFiles());
  SetScrollTimer(game, false);  // the scroll text would write over the guide
  game.Guide = {true, then_game};
  game.GuideSeen = kTrue;
  DrawGuide(game);
}

bool GuideOpen(const Game& game) { return game.Guide.open; }

void CloseGuide(Game& game, bool go_on) {
  // Read before the reset below, which clears then_game.
  const bool then_game = game.Guide.then_game;
  game.Guide = {};
  ShowTitle(game);
  if (then_game && go_on) StartAction(game, StartGame(game));
}

}  // namespace pelbo
