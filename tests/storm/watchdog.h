#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace pelbo::storm {

// A game stuck in a loop that never reaches a wait cannot be caught by the checks; after a
// minute without one, the watchdog says which storm hung and ends the process.
class Watchdog {
 public:
  Watchdog(const std::atomic<uint64_t>& heartbeat, const std::string& replay);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace pelbo::storm
