/*
 * A background thread reads the heartbeat once a minute and aborts with the replay text if the
 * heartbeat has not moved. Destruction sets done_, wakes the thread and joins it.
 */
#include "watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pelbo::storm {

Watchdog::Watchdog(const std::atomic<uint64_t>& heartbeat, const std::string& replay)
    : thread_([this, &heartbeat, replay] {
        std::unique_lock lock(mutex_);
        uint64_t seen = heartbeat.load();
        // The wait returns true only once done_ is set. A false return means a full 60 s passed
        // without a stop.
        while (!wake_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
          const uint64_t now = heartbeat.load();
          if (now == seen) {
            std::fprintf(stderr, "storm: the game hung (no wait reached for 60 s); replay: %s\n", replay.c_str());
            std::abort();
          }
          seen = now;
        }
      }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

}  // namespace pelbo::storm
