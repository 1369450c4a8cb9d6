#include "platform/sdl/shutdown_signals.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace pelbo {

namespace {

volatile std::sig_atomic_t caught = 0;

void OnShutdownSignal(int signal) {
  if (caught == 0) caught = signal;
}

}  // namespace

void CatchShutdownSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking wait returns early
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal ignored from the start stays ignored (nohup, a background job of a shell).
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int ShutdownSignal() { return caught; }

}  // namespace pelbo
