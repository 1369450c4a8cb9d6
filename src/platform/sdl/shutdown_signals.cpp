#include "platform/sdl/shutdown_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <string>
#include <system_error>
#include <thread>

namespace pelbo {

namespace {

// Everything the handler reads is a lock-free atomic: it may run in any thread, at any moment.
std::atomic<bool> taking{false};  // the game runs: a signal asks for the normal shutdown
std::atomic<int> caught{0};
std::atomic<int> wake_fd{-1};  // the writing end of the watcher's pipe
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void OnShutdownSignal(int signal) {
  if (!taking.load()) _exit(128 + signal);
  int none = 0;
  caught.compare_exchange_strong(none, signal);
  const int fd = wake_fd.load();
  if (fd >= 0) {
    const int saved = errno;
    const char byte = 1;
    // The pipe is non-blocking: when it is full, the watcher is awake already.
    const ssize_t written = write(fd, &byte, 1);
    static_cast<void>(written);
    errno = saved;
  }
}

// Pushing an event is not allowed in a handler, so a thread of its own waits for the
// handler's byte and pushes the quit event, which wakes the event wait at once.
void WatchSignals(int fd) {
  char byte = 0;
  ssize_t got = 0;
  do {
    got = read(fd, &byte, 1);
  } while (got < 0 && errno == EINTR);
  if (got != 1) return;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

// The watcher thread with its pipe; false when either cannot be had.
bool StartWatcher(std::string& why) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    why = std::system_category().message(errno);
    return false;
  }
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  try {
    std::thread(WatchSignals, ends[0]).detach();
  } catch (const std::exception& error) {  // no thread (std::system_error) or no memory for one
    why = error.what();
    close(ends[0]);
    close(ends[1]);
    return false;
  }
  wake_fd = ends[1];
  return true;
}

}  // namespace

void CatchShutdownSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    // A signal ignored from the start stays ignored (nohup, a background job of a shell).
    if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    action = {};
    action.sa_handler = OnShutdownSignal;
    action.sa_flags = SA_RESTART;  // the other threads' system calls carry on undisturbed
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
  }
}

bool TakeShutdownSignals() {
  if (taking) return wake_fd >= 0;
  std::string why;
  const bool watching = StartWatcher(why);
  if (!watching) {
    std::fprintf(stderr,
                 "Pelbo Colors: cannot start the thread that takes shutdown signals (%s); they are checked "
                 "while waiting instead\n",
                 why.c_str());
  }
  taking = true;
  return watching;
}

int ShutdownSignal() { return caught; }

}  // namespace pelbo
