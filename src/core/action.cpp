/*
 * Coroutines never resume one another: each passes the next one to RunNext, and Drive resumes them
 * in turn until none is queued, because one waits or all have ended. A wait stores a PendingWait
 * holding the innermost handle, for the loop's Resume. Fail stores an exception and stops further
 * handoffs, and Drive rethrows it once Cancel has destroyed the frames.
 */
#include "core/action.h"

#include <exception>

#include "core/clock.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void Action::promise_type::unhandled_exception() { game->Running.Fail(std::current_exception()); }

void Action::promise_type::Final::await_suspend(Handle self) noexcept {
  self.promise().game->Running.RunNext(self.promise().caller);
}

void Action::await_suspend(Handle caller) noexcept {
  handle_.promise().caller = caller;
  handle_.promise().game = caller.promise().game;
  // The awaited action runs next from Drive, and the caller stays suspended until the awaited
  // action's Final hands it back.
  caller.promise().game->Running.RunNext(handle_);
}

void ActionRunner::Drive(co::coroutine_handle<> first) {
  next_ = first;
  while (next_) std::exchange(next_, nullptr).resume();
  if (failure_) {
    // The frames go first, each at its own suspension point; then the error goes on up.
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    Cancel();
    std::rethrow_exception(failure);
  }
  EndIfDone();
}

void ActionRunner::Start(Game& game, Action action) {
  // Only the loop starts actions, and only when none runs: a second one would be lost.
  if (Running() || action.Done()) return;
  action.handle_.promise().game = &game;
  running_ = std::move(action);
  wait_ = {};
  Drive(running_.handle_);
}

void ActionRunner::Resume() { Drive(std::exchange(wait_, {}).resume); }

void ActionRunner::Cancel() {
  wait_ = {};
  next_ = nullptr;
  running_ = {};
}

void ActionRunner::EndIfDone() {
  if (running_.Done()) Cancel();
}

void TimedWait::await_suspend(Action::Handle self) const {
  Game& game = *self.promise().game;
  // A Timeline step ends at its fixed moment, while a plain pause counts from now: a 40 ms pause
  // taken at 1000 ends at 1040.
  const uint32_t deadline = paced ? due : game.platform().Milliseconds() + static_cast<uint32_t>(TimingOf(tag).ms);
  game.Running.Await({PendingWait::Kind::Timed, tag, deadline, {}, self});
}

Timeline::Timeline(const Game& game, Wait tag) : game_(game), tag_(tag), start_(game.platform().Milliseconds()) {}

TimedWait Timeline::Step() {
  ++steps_;
  return {tag_, true, start_ + steps_ * static_cast<uint32_t>(TimingOf(tag_).ms)};
}

bool Timeline::Late() const {
  // With start 1000, a 20 ms step and one Step taken, the frame is late once 1040 is reached.
  return Reached(game_.platform().Milliseconds(), start_ + (steps_ + 1) * static_cast<uint32_t>(TimingOf(tag_).ms));
}

void EventsWait::await_suspend(Action::Handle self) const {
  self.promise().game->Running.Await({PendingWait::Kind::Events, tag, 0, {}, self});
}

bool PicturesWait::await_suspend(Action::Handle self) {
  Game& game = *self.promise().game;
  const bool usable =
      game.PicturesUsable != nullptr ? game.PicturesUsable(game, files) : game.platform().PicturesAtHand(files);
  // The pictures are already at hand, so returning false lets the action go on without suspending.
  if (usable) return false;
  game.Running.Await({PendingWait::Kind::Pictures, Wait::Count, 0, std::move(files), self, listens});
  return true;
}

}  // namespace pelbo
