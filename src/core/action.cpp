#include "core/action.h"

#include <exception>

#include "core/main_bas.h"
#include "core/platform.h"

namespace pelbo {

void Action::promise_type::unhandled_exception() {
#if defined(__cpp_exceptions)
  // cppcheck-suppress rethrowNoCurrentException ; called only while the exception is handled
  throw;
#else
  std::terminate();
#endif
}

void ActionRunner::Start(Action action) {
  // Only the loop starts actions, and only when none runs: a second one would be lost.
  if (Running() || action.Done()) return;
  running_ = std::move(action);
  wait_ = {};
  running_.handle_.resume();
  EndIfDone();
}

void ActionRunner::Resume() {
  const co::coroutine_handle<> next = std::exchange(wait_, {}).resume;
  if (next) next.resume();
  EndIfDone();
}

void ActionRunner::Cancel() {
  wait_ = {};
  running_ = {};
}

void ActionRunner::EndIfDone() {
  if (running_.Done()) Cancel();
}

void TimedWait::await_suspend(co::coroutine_handle<> self) const {
  const uint32_t now = ThePlatform().Milliseconds();
  MainForm.Running.Await({PendingWait::Kind::Timed, tag, now + static_cast<uint32_t>(TimingOf(tag).ms), {}, self});
}

void EventsWait::await_suspend(co::coroutine_handle<> self) const {
  MainForm.Running.Await({PendingWait::Kind::Events, tag, 0, {}, self});
}

bool PicturesWait::await_ready() const { return ThePlatform().PicturesAtHand(files); }

void PicturesWait::await_suspend(co::coroutine_handle<> self) {
  MainForm.Running.Await({PendingWait::Kind::Pictures, Wait::Count, 0, std::move(files), self});
}

}  // namespace pelbo
