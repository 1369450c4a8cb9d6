#pragma once
// Where a storm's input comes from: a seeded random generator for the long runs, the
// fuzzer's bytes for coverage-guided search.
#include <cstdint>

#include "core/platform.h"

namespace pelbo {
struct Game;
}

namespace pelbo::storm {

struct StormEvent {
  uint32_t gap = 0;  // virtual milliseconds after the previous event was due
  Event event;
  bool aimed = false;  // a click to be aimed, when it arrives, at a cell where the piece fits
  uint32_t pick = 0;   // which of those cells
};

class EventSource {
 public:
  virtual ~EventSource() = default;
  // The next event; false when the source has run dry.
  virtual bool Next(StormEvent& out) = 0;
  // Asked at the top of the event loop while a game waits for the player: whether to lay
  // the board of game out one move short of a won stage, so that storms reach the stage's end.
  virtual bool ArrangeStageEnd(Game& game) = 0;
};

}  // namespace pelbo::storm
