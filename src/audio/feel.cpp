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

void FeelPlaced() {
  if (MainBas.VibrationOn != 0) ThePlatform().Vibrate(kPlacedVibrationMs);
}

void FeelRefused() {
  if (MainBas.VibrationOn == 0) return;
  ThePlatform().Vibrate(kRefusedVibrationMs);
  ThePlatform().Rumble(kRefusedRumbleMs);
}

void ToggleVibration() { MainBas.VibrationOn = MainBas.VibrationOn == 0 ? kTrue : kFalse; }

}  // namespace pelbo
