#include "core/action.h"

#include <exception>

#include "core/clock.h"
#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void Action::promise_type::unhandled_exception() { MainForm.Running.Fail(std::current_exception()); }

void Action::promise_type::Final::await_suspend(Handle self) noexcept {
  MainForm.Running.RunNext(self.promise().caller);
}

void Action::await_suspend(co::coroutine_handle<> caller) noexcept {
  handle_.promise().caller = caller;
  MainForm.Running.RunNext(handle_);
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

void ActionRunner::Start(Action action) {
  // Only the loop starts actions, and only when none runs: a second one would be lost.
  if (Running() || action.Done()) return;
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

void TimedWait::await_suspend(co::coroutine_handle<> self) const {
  const uint32_t deadline = paced ? due : ThePlatform().Milliseconds() + static_cast<uint32_t>(TimingOf(tag).ms);
  MainForm.Running.Await({PendingWait::Kind::Timed, tag, deadline, {}, self});
}

Timeline::Timeline(Wait tag) : tag_(tag), start_(ThePlatform().Milliseconds()) {}

TimedWait Timeline::Step() {
  ++steps_;
  return {tag_, true, start_ + steps_ * static_cast<uint32_t>(TimingOf(tag_).ms)};
}

bool Timeline::Late() const {
  return Reached(ThePlatform().Milliseconds(), start_ + (steps_ + 1) * static_cast<uint32_t>(TimingOf(tag_).ms));
}

void EventsWait::await_suspend(co::coroutine_handle<> self) const {
  MainForm.Running.Await({PendingWait::Kind::Events, tag, 0, {}, self});
}

bool PicturesWait::await_ready() const {
  return MainForm.PicturesUsable != nullptr ? MainForm.PicturesUsable(files) : ThePlatform().PicturesAtHand(files);
}

void PicturesWait::await_suspend(co::coroutine_handle<> self) {
  MainForm.Running.Await({PendingWait::Kind::Pictures, Wait::Count, 0, std::move(files), self, listens});
}

}  // namespace pelbo
