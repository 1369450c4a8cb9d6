/*
 * Connects an event source to the scripted platform and observes each request the game makes for
 * input. Take runs the per-wait check first, then Feed schedules one source event once the script
 * reports done, and PlaceNow records which named wait is asking. It then fetches the event, aims
 * pending clicks and counts events by place. Present copies only the dirty rectangle into seen, so
 * seen shows exactly what the game declared as changed. A spin counter fails the storm when calls
 * repeat without time passing or events arriving.
 */
#include "storm_platform.h"

#include <utility>

#include "aiming.h"
#include "core/action.h"
#include "core/main_bas.h"

namespace pelbo::storm {

namespace {
// A wait that comes back this often without time passing or an event arriving spins.
constexpr uint32_t kSpinLimit = 100000;
}  // namespace

std::string PlaceName(size_t place) {
  if (place == kTopPlace) return "top";
  if (place == kPicturesPlace) return "pictures";
  // Wait places are shifted by one past the top place, so place 1 names wait index 0.
  return TimingOf(static_cast<Wait>(place - 1)).name;
}

StormPlatform::StormPlatform(EventSource& source, Game& game, std::function<void()> at_every_wait)
    : source_(source), game_(game), at_every_wait_(std::move(at_every_wait)) {
  keep_presented = false;
}

void StormPlatform::Present(const Surface& image, const Rect& dirty) {
  // Draws made while presenting is off, or with an empty dirty rectangle, neither reach seen nor
  // count.
  if (!presenting || dirty.Empty()) return;
  ++changing_presents;
  Blit(seen, dirty.x, dirty.y, dirty.w, dirty.h, image, dirty.x, dirty.y, RasterOp::Copy);
}

void StormPlatform::Feed() {
  // An event is pulled only after the previous one has been scripted and taken, so the pending aim
  // always belongs to the event just queued.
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

// Every wait carries its name: the running action's tells where the game_ stands.
size_t StormPlatform::PlaceNow() {
  if (!game_.Running.Running()) {
    in_wait_ = false;
    return kTopPlace;
  }
  const PendingWait& wait = game_.Running.Waiting();
  const size_t place = wait.kind == PendingWait::Kind::Pictures ? kPicturesPlace : PlaceOf(wait.tag);
  // A wait counts as newly reached on entry, on a change of place, or on a new deadline at the
  // same place, so repeated calls within one wait count once.
  if (!in_wait_ || place != last_place_ || wait.deadline != last_deadline_) ++waits_reached[place];
  in_wait_ = true;
  last_place_ = place;
  last_deadline_ = wait.deadline;
  return place;
}

bool StormPlatform::Take(uint32_t deadline, Event& event, bool poll) {
  // Checks run before the event is fetched, so they see the state left by the previous event.
  at_every_wait_();
  Feed();
  const size_t place = PlaceNow();
  const uint32_t before = Milliseconds();
  const bool got = poll ? ScriptedPlatform::PollEvent(event) : ScriptedPlatform::WaitEvent(deadline, event);
  // Either an event or advancing time shows progress. After kSpinLimit fruitless calls in a row,
  // the storm fails as a hang.
  if (got || Milliseconds() != before) {
    still_calls_ = 0;
  } else if (++still_calls_ > kSpinLimit) {
    throw StormFailure{"the game asks for events again and again while no time passes"};
  }
  if (got && event.kind != EventKind::Tick) {
    ++events;
    ++events_in[place];
    // exchange clears the mark, so only the first MouseDown after an aimed event is moved.
    if (event.kind == EventKind::MouseDown && std::exchange(pending_aimed_, false))
      AimClick(game_, event, pending_pick_);
  }
  return got;
}

bool StormPlatform::WaitEvent(uint32_t deadline, Event& event) { return Take(deadline, event, false); }

bool StormPlatform::PollEvent(Event& event) { return Take(Milliseconds(), event, true); }

}  // namespace pelbo::storm
