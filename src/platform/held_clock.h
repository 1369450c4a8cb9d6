#pragma once
// The game's clock on a real platform: the platform's millisecond count, except that an
// end-to-end test may hold it still, so that an animation it needs to catch cannot end
// before it is caught however busy the machine. Held, the clock stands; released, it goes
// on from where it stood.
#include <cstdint>

namespace pelbo {

class HeldClock {
 public:
  // The game's time at the real time `real`, with the hold asked for or not.
  uint32_t Read(uint32_t real, bool hold) {
    if (hold && !held_) {
      held_ = true;
      held_at_ = real;
    } else if (!hold && held_) {
      held_ = false;
      lost_ += real - held_at_;
    }
    return (held_ ? held_at_ : real) - lost_;
  }
  bool Held() const { return held_; }

 private:
  bool held_ = false;
  uint32_t held_at_ = 0;
  uint32_t lost_ = 0;  // the time spent held, which the game never saw
};

}  // namespace pelbo
