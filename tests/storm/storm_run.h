#pragma once
// A storm: the whole game on the scripted platform, fed from an event source until it runs
// dry, with every rule of the board data checked at every wait and the screen checked at
// the top of the event loop. Escape on the title screen or a closed window ends the
// program; the storm starts it again and goes on.
#include <cstdint>
#include <string>

#include "event_source.h"
#include "storm_platform.h"

namespace pelbo::storm {

struct StormLimits {
  // Real time one top-level event may take: base plus a share of the virtual time it spans.
  uint32_t wall_base_ms = 5000;
  uint32_t wall_per_virtual_s_ms = 250;
  std::string replay;  // how to run this storm again, printed when it hangs
  bool once = false;   // end the storm when the program ends, instead of starting it again
};

struct StormReport {
  bool ok = true;
  std::string failure;  // what broke, where
  uint64_t events = 0;
  uint64_t restarts = 0;
  uint64_t stages_won = 0;
  uint64_t arranged = 0;
  uint64_t virtual_ms = 0;
  uint64_t wall_ms = 0;
  std::array<uint64_t, kPlaces> events_in{};
  std::array<uint64_t, kPlaces> waits_reached{};
  std::string Summary() const;
};

// music_folder: where the scripted platform finds PelboColors.snd (the music calls then
// run as in a real game).
StormReport RunStorm(EventSource& source, uint32_t clock_seed, const std::string& music_folder,
                     const StormLimits& limits = {});

}  // namespace pelbo::storm
