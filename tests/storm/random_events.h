#pragma once
// A careless player in a hurry: every key (the four that act and others), clicks on every
// region and elsewhere, pointer moves, bursts of events at one moment and long silences,
// all drawn from one seed, so that a seed replays its storm exactly.
#include <cstdint>

#include "event_source.h"

namespace pelbo::storm {

class RandomEvents : public EventSource {
 public:
  RandomEvents(uint64_t seed, uint64_t count) : state_(seed * 0x9E3779B97F4A7C15ull + 1), left_(count) {}

  bool Next(StormEvent& out) override;
  bool ArrangeStageEnd(Game& /*game*/) override { return Below(1000) < 20; }

 private:
  uint64_t Draw();  // splitmix64
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Draw() % n); }
  float Between(int lo, int hi);  // a position in [lo, hi], now and then off the pixel grid
  uint32_t Gap();
  Event Click();

  uint64_t state_;
  uint64_t left_;
};

}  // namespace pelbo::storm
