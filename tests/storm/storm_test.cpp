// A bounded share of the input storm, run with every test: a few seeds, each a long run of
// random input through the whole game. scripts/storm runs many more for longer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/main_bas.h"
#include "random_events.h"
#include "storm_run.h"

namespace pelbo::storm {
namespace {

#ifndef PELBO_STORM_EVENTS
#define PELBO_STORM_EVENTS 15000
#endif
#ifndef PELBO_STORM_WALL_BASE_MS
#define PELBO_STORM_WALL_BASE_MS 5000
#endif

// PELBO_STORM_SEED=<n> runs that one seed alone.
TEST(InputStorm, EveryRuleHoldsWhateverArrivesWhen) {
  uint64_t first = 1, seeds = 3;
  if (const char* only = std::getenv("PELBO_STORM_SEED")) first = std::strtoull(only, nullptr, 10), seeds = 1;
  const uint64_t events = PELBO_STORM_EVENTS;
  for (uint64_t seed = first; seed < first + seeds; ++seed) {
    RandomEvents source(seed, events);
    StormLimits limits;
    limits.wall_base_ms = PELBO_STORM_WALL_BASE_MS;
    limits.replay = "PELBO_STORM_SEED=" + std::to_string(seed) + " " + testing::internal::GetArgvs()[0];
    const StormReport report = RunStorm(source, static_cast<uint32_t>(seed), PELBO_ASSET_DIR "/music", limits);
    EXPECT_TRUE(report.ok) << "seed " << seed << ": " << report.failure << "\n  replay: " << limits.replay;
    EXPECT_EQ(report.events, events);
    // A storm that never reaches a kind of wait cannot tell what input inside it does.
    for (int w = 0; w < static_cast<int>(Wait::Count); ++w) {
      EXPECT_GT(report.waits_reached[PlaceOf(static_cast<Wait>(w))], 0u)
          << "seed " << seed << ": no " << PlaceName(PlaceOf(static_cast<Wait>(w))) << " wait was reached";
    }
    std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed), report.Summary().c_str());
  }
}

// The storm itself must notice a broken rule, and say where it broke.
TEST(InputStorm, ABrokenRuleEndsTheStormWithWhatBroke) {
  class Sabotage : public RandomEvents {
   public:
    Sabotage() : RandomEvents(7, 4000) {}
    bool ArrangeStageEnd(Game& game) override {
      if (++idle_ == 50) {  // a piece in the last tray slot with the first one empty
        game.TrayHue[0] = 0;
        game.TrayShape[2] = 4;
        game.TrayHue[2] = 3;
      }
      return false;
    }
    int idle_ = 0;
  } source;
  const StormReport report = RunStorm(source, 7, PELBO_ASSET_DIR "/music");
  EXPECT_FALSE(report.ok);
  // Which later slot is caught depends on what the storm had put in the tray by then.
  EXPECT_NE(report.failure.find(") is filled after an empty one"), std::string::npos) << report.failure;
  EXPECT_NE(report.failure.find("after input event"), std::string::npos) << report.failure;
}

}  // namespace
}  // namespace pelbo::storm
