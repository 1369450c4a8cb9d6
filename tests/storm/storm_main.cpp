// Runs input storms for as long as asked: scripts/storm wraps it.
//   pelbo_storm [--first SEED] [--seeds COUNT] [--events N]
// Each seed is a storm of N random events; a failing seed is printed with the command that
// replays it (--first SEED --seeds 1 --events N). The exit status is 1 when any seed failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "random_events.h"
#include "storm_run.h"

int main(int argc, char* argv[]) {
  unsigned long long first = 1, seeds = 20, events = 100000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const unsigned long long value = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--first") == 0) {
      first = value;
    } else if (std::strcmp(argv[i], "--seeds") == 0) {
      seeds = value;
    } else if (std::strcmp(argv[i], "--events") == 0) {
      events = value;
    } else {
      std::fprintf(stderr, "usage: %s [--first SEED] [--seeds COUNT] [--events N]\n", argv[0]);
      return 2;
    }
  }
  int failed = 0;
  unsigned long long total = 0;
  for (unsigned long long seed = first; seed < first + seeds; ++seed) {
    pelbo::storm::RandomEvents source(seed, events);
    pelbo::storm::StormLimits limits;
    limits.replay =
        std::string(argv[0]) + " --first " + std::to_string(seed) + " --seeds 1 --events " + std::to_string(events);
    const auto report = pelbo::storm::RunStorm(source, static_cast<uint32_t>(seed), PELBO_ASSET_DIR "/music", limits);
    total += report.events;
    std::printf("seed %llu: %s\n", seed, report.Summary().c_str());
    if (!report.ok) {
      ++failed;
      std::printf("seed %llu FAILED: %s\n  replay: %s\n", seed, report.failure.c_str(), limits.replay.c_str());
    }
    std::fflush(stdout);
  }
  std::printf("%llu seeds, %llu events, %d failed\n", seeds, total, failed);
  return failed == 0 ? 0 : 1;
}
