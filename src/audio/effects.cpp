#include "audio/effects.h"

#include "assets/wave_resources.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void PlayEffect(Game& game, int32_t id, bool /*wait*/) {
  if (game.SoundOn == 0) return;
  const std::span<const uint8_t> wave = FindWave(id);
  if (wave.empty()) return;  // an unknown id has nothing to play
  // The player reads the new bytes; it stops reading the old ones before this call returns,
  // so they may be released here.
  std::vector<uint8_t> fresh(wave.begin(), wave.end());
  game.platform().PlayWave(fresh);
  game.EffectData = std::move(fresh);
}

}  // namespace pelbo
