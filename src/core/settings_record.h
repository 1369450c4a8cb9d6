#pragma once
// The player's choices that outlast a run, as the game keeps them (core/kept_settings.h).
#include <cstdint>

namespace pelbo {

// Flags as in the game (core/main_bas.h): -1 on, 0 off.
struct SettingsRecord {
  int16_t MusicOn = -1;
  int16_t SoundOn = -1;
  int16_t ColourMarks = 0;
  int16_t VibrationOn = -1;
  int16_t GentleDeal = 0;
  int16_t GuideSeen = 0;
  int16_t FullScreen = 0;
  int16_t StageReached = 0;  // the highest stage index a game has reached, 0-based
  bool operator==(const SettingsRecord&) const = default;
};

}  // namespace pelbo
