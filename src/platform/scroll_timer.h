#pragma once
// The scroll timer as the real platforms keep it: ticks fall due on the millisecond clock,
// a late tick does not pile up behind it, and a wait is cut short for the next tick.
#include <algorithm>
#include <cstdint>

#include "core/clock.h"
#include "core/platform.h"

namespace pelbo {

class ScrollTimer {
 public:
  void Set(bool on, uint32_t now) {
    if (on && !on_) next_ = now + kScrollTickMs;
    on_ = on;
  }
  bool On() const { return on_; }
  // When the next tick falls due; meaningful while the timer is on.
  uint32_t Next() const { return next_; }
  bool Due(uint32_t now) const { return on_ && MsUntil(next_, now) >= 0; }
  // Takes the tick due at now as an event; false when none is due.
  bool TakeDue(uint32_t now, Event& event) {
    if (!Due(now)) return false;
    next_ += kScrollTickMs;
    if (MsUntil(now, next_) <= 0) next_ = now + kScrollTickMs;
    event = {EventKind::Tick, 0, 0, 0, 0};
    return true;
  }
  // How long a wait for deadline may sleep before the next tick; 0 or less once it passed.
  int32_t SleepFor(uint32_t now, uint32_t deadline) const {
    const int32_t wait = MsUntil(now, deadline);
    return wait > 0 && on_ ? std::min(wait, MsUntil(now, next_)) : wait;
  }

 private:
  bool on_ = false;
  uint32_t next_ = 0;
};

}  // namespace pelbo
