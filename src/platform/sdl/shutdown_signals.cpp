#include "platform/sdl/shutdown_signals.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <thread>

namespace pelbo {

namespace {

std::atomic<int> caught{0};
sigset_t blocked;
bool blocking = false;  // BlockShutdownSignals ran
bool watching = false;

// The signals are taken by a thread of their own with sigwait, not by a handler: from there
// a quit event may be pushed like from any thread, and it wakes the event wait at once, so
// the main thread never has to poll for a signal.
void WatchSignals(sigset_t signals) {
  int signal = 0;
  if (sigwait(&signals, &signal) != 0) return;
  caught = signal;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

void BlockShutdownSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sigset_t& signals = blocked;
  sigemptyset(&signals);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored from the start stays ignored (nohup, a background job of a shell).
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaddset(&signals, signal);
  }
  // Blocked before SDL starts any thread, so that every thread inherits the mask and only
  // the watcher receives them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  blocking = true;
}

void WatchShutdownSignals() {
  if (!blocking || watching) return;
  watching = true;
  std::thread(WatchSignals, blocked).detach();
}

int ShutdownSignal() { return caught; }

}  // namespace pelbo
