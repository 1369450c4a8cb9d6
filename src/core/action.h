#pragma once
// What the game does over time - a slide, a deal, a whole stage set up - written as one
// coroutine that reads as the sequence it is: `co_await Pause(Wait::SlideFrame)` hands
// control back to the program's one loop, which resumes the action when the time is up and
// delivers events meanwhile. An action that must give way (Escape, space, the end of the
// program) is destroyed by the loop at the wait it stands in; nothing is passed up.
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/coroutine.h"
#include "core/timings.h"

namespace pelbo {

struct Game;

class [[nodiscard]] Action {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct promise_type {
    co::coroutine_handle<> caller;  // the action that awaits this one; none for the outermost
    Game* game = nullptr;           // the game it acts on, from the action that awaits it
    Action get_return_object() { return Action(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    // At its end an action hands over to the one that awaits it, through the runner.
    struct Final {
      bool await_ready() noexcept { return false; }
      void await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() {}
    // An error the game reports (a damaged picture, no memory) ends the whole action and
    // goes on up to the loop that moved it, as from a plain call.
    void unhandled_exception();
  };

  Action() = default;
  Action(Action&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Action& operator=(Action&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  ~Action() { Destroy(); }

  bool Done() const { return !handle_ || handle_.done(); }

  // One action awaiting another runs it to its end, then goes on.
  bool await_ready() const noexcept { return Done(); }
  void await_suspend(Handle caller) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class ActionRunner;
  explicit Action(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = nullptr;
  }
  Handle handle_;
};

// What the running action waits for.
struct PendingWait {
  enum class Kind { None, Timed, Events, Pictures };
  Kind kind = Kind::None;
  Wait tag = Wait::Count;
  uint32_t deadline = 0;              // Timed: when the wait is over
  std::vector<std::string> pictures;  // Pictures: the files that must be at hand
  co::coroutine_handle<> resume;      // the innermost action, to go on with
  bool listens = true;                // Pictures: events are taken meanwhile
};

// The one action running at a time, started by the shell and moved on by its loop. Every
// coroutine of it runs from here, one after the other (an action starting the one it
// awaits, an action at its end handing back to its caller): none resumes another from
// inside itself, so no stack grows and no frame is destroyed under a running one, without
// the tail calls a WebAssembly build cannot count on.
class ActionRunner {
 public:
  // Runs the action on game up to its first wait; it may end there and then.
  void Start(Game& game, Action action);
  bool Running() const { return running_.handle_ != nullptr; }
  const PendingWait& Waiting() const { return wait_; }
  // The wait is over: the action runs on to its next wait or its end.
  void Resume();
  // The action gives way: it is destroyed where it waits, with every action it awaits.
  void Cancel();

  void Await(PendingWait wait) { wait_ = std::move(wait); }
  // The coroutine to run next, once the one running now has suspended.
  void RunNext(co::coroutine_handle<> next) { next_ = failure_ ? nullptr : next; }
  // An error left a coroutine: nothing of the action runs on.
  void Fail(std::exception_ptr failure) { failure_ = std::move(failure); }

 private:
  // Runs coroutines, starting with first, until one waits or the outermost has ended.
  void Drive(co::coroutine_handle<> first);
  void EndIfDone();
  Action running_;
  PendingWait wait_;
  co::coroutine_handle<> next_;
  std::exception_ptr failure_;
};

// The waits an action awaits.
struct TimedWait {
  Wait tag;
  bool paced = false;  // over at due, not a step's length from now (a Timeline's step)
  uint32_t due = 0;
  bool await_ready() const noexcept { return TimingOf(tag).ms <= 0; }
  void await_suspend(Action::Handle self) const;
  void await_resume() const noexcept {}
};
struct EventsWait {
  Wait tag;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Action::Handle self) const;
  void await_resume() const noexcept {}
};
struct PicturesWait {
  std::vector<std::string> files;
  bool listens = true;
  bool await_ready() const noexcept { return false; }
  // Waits only when the pictures are not at hand yet.
  bool await_suspend(Action::Handle self);
  void await_resume() const noexcept {}
};

// One step of the named wait: its length from the table of timings.
inline TimedWait Pause(Wait tag) { return {tag}; }
// The steps of one animation, each due one step's length after the one before, counted
// from the animation's start: a step that comes late (a slow machine, a busy page) shortens
// the waits after it instead of stretching the whole, and its frame, whose moment has passed,
// need not be shown (Late). The number of steps and their length stay those of the table.
class Timeline {
 public:
  Timeline(const Game& game, Wait tag);
  // The wait until the next step is due; over at once when that moment has passed.
  TimedWait Step();
  // The frame drawn for the coming step would be shown after its moment is over.
  bool Late() const;

 private:
  const Game& game_;
  Wait tag_;
  uint32_t start_;
  uint32_t steps_ = 0;
};

// The events already pending are delivered, without waiting.
inline EventsWait DeliverPendingEvents(Wait tag) { return {tag}; }
// Until the platform has the picture files at hand (a web page fetches its large pictures),
// taking events meanwhile as every wait does. Does not wait at all where the program carries
// them.
inline PicturesWait PicturesAtHand(std::vector<std::string> files) { return {std::move(files), true}; }
// The same before the window is shown: nothing takes events yet, they wait for the start-up.
inline PicturesWait PicturesAtHandBeforeWindow(std::vector<std::string> files) { return {std::move(files), false}; }

}  // namespace pelbo
