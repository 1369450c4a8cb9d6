#include "audio/feel.h"

#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

namespace {

// Long enough to be felt, short enough not to hold the hand: a refusal is a clear buzz, a
// placement only a tick.
constexpr int kRefusedVibrationMs = 60;
constexpr int kPlacedVibrationMs = 15;
constexpr int kRefusedRumbleMs = 150;

}  // namespace

void FeelPlaced(const Game& game) {
  if (game.VibrationOn != 0) game.platform().Vibrate(kPlacedVibrationMs);
}

void FeelRefused(const Game& game) {
  if (game.VibrationOn == 0) return;
  game.platform().Vibrate(kRefusedVibrationMs);
  game.platform().Rumble(kRefusedRumbleMs);
}

void ToggleVibration(Game& game) { game.VibrationOn = game.VibrationOn == 0 ? kTrue : kFalse; }

}  // namespace pelbo
