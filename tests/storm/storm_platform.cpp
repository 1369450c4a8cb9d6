#include "storm_platform.h"

#include <utility>

#include "aiming.h"
#include "core/main_bas.h"

namespace pelbo::storm {

namespace {
// A wait that comes back this often without time passing or an event arriving spins.
constexpr uint32_t kSpinLimit = 100000;
}  // namespace

const char* WaitKindName(WaitKind kind) {
  static constexpr const char* kNames[] = {"top", "reveal", "wipe", "slide", "burst", "deal", "2.5 s pause", "other"};
  return kNames[static_cast<size_t>(kind)];
}

StormPlatform::StormPlatform(EventSource& source, std::function<void()> at_every_wait)
    : source_(source), at_every_wait_(std::move(at_every_wait)) {
  keep_presented = false;
}

void StormPlatform::Present(const Surface& image, const Rect& dirty) {
  if (!presenting || dirty.Empty()) return;
  ++changing_presents;
  Blit(seen, dirty.x, dirty.y, dirty.w, dirty.h, image, dirty.x, dirty.y, RasterOp::Copy);
}

void StormPlatform::Feed() {
  if (dry_ || !ScriptDone()) return;
  StormEvent next;
  if (!source_.Next(next)) {
    dry_ = true;
    return;
  }
  At(Milliseconds() + next.gap, next.event);
  pending_aimed_ = next.aimed;
  pending_pick_ = next.pick;
}

// The length of a wait names it: 35 ms steps reveal a stage (one covered cell, the wild
// piece) or wipe one, 25 ms slide, 15 ms burst, 10 ms deal, 2.5 s end a won stage.
WaitKind StormPlatform::KindOf(uint32_t deadline) {
  if (deadline == last_deadline_) return wait_kind_;
  last_deadline_ = deadline;
  switch (static_cast<int32_t>(deadline - Milliseconds())) {
    case 1000: return WaitKind::Top;
    case 25: return WaitKind::Slide;
    case 15: return WaitKind::Burst;
    case 10: return WaitKind::Deal;
    case 2500: return WaitKind::StagePause;
    case 35: {
      int covered = 0;
      for (int16_t mark : MainBas.BoardCovered.cells) covered += mark;
      return covered == 1 ? WaitKind::Reveal : WaitKind::Wipe;
    }
    default: return WaitKind::Other;
  }
}

bool StormPlatform::Take(uint32_t deadline, Event& event, bool poll) {
  at_every_wait_();
  Feed();
  if (!poll) wait_kind_ = KindOf(deadline);
  const uint32_t before = Milliseconds();
  const bool got = poll ? ScriptedPlatform::PollEvent(event) : ScriptedPlatform::WaitEvent(deadline, event);
  if (got || Milliseconds() != before) {
    still_calls_ = 0;
  } else if (++still_calls_ > kSpinLimit) {
    throw StormFailure{"the game asks for events again and again while no time passes"};
  }
  if (got && event.kind != EventKind::Tick) {
    ++events;
    ++events_in[static_cast<size_t>(poll ? WaitKind::Other : wait_kind_)];
    if (event.kind == EventKind::MouseDown && std::exchange(pending_aimed_, false)) AimClick(event, pending_pick_);
  }
  return got;
}

bool StormPlatform::WaitEvent(uint32_t deadline, Event& event) { return Take(deadline, event, false); }

bool StormPlatform::PollEvent(Event& event) { return Take(Milliseconds(), event, true); }

}  // namespace pelbo::storm
