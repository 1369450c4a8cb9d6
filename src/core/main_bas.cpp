/*
 * Resets the game to its start-up state and switches the scroll timer in both game and platform.
 */
#include "core/main_bas.h"

#include "core/platform.h"

namespace pelbo {

void ResetProgramState(Game& game, Platform& platform) {
  game = Game{};
  game.Image = Surface(kWindowWidth, kWindowHeight, kBlack);
  // Game{} leaves the pointer null, so the binding is set after the reset.
  game.platform_ = &platform;
}

void SetScrollTimer(Game& game, bool on) {
  game.ScrollTimerOn = on;
  game.platform().SetScrollTimer(on);
}

}  // namespace pelbo
