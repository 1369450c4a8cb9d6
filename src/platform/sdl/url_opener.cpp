/*
 * Starts xdg-open for an address in a child process and keeps its pid, so that later calls can
 * reap it without blocking and refuse a new start while it runs or too soon after one. Open asks
 * StillRunning first, so every attempt also reaps a finished opener.
 */
#include "platform/sdl/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace pelbo {

bool UrlOpener::StillRunning() {
  if (running_ <= 0) return false;
  int status = 0;
  const pid_t done = waitpid(running_, &status, WNOHANG);
  if (done == 0) return true;
  running_ = 0;  // ended and reaped (or no longer ours to wait for)
  return false;
}

bool UrlOpener::Open(const std::string& url, uint32_t now_ms) {
  // The subtraction is unsigned, so a wrapped clock still gives the time passed: a start at
  // 4294967000 and now 1000 give 1296 ms, under kQuietMs.
  if (StillRunning() || (started_any_ && now_ms - started_ms_ < kQuietMs)) return false;

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t ours;
  sigemptyset(&ours);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ours, signal);
  // The child gets an empty mask and default actions for the three signals, whatever the game's
  // own are.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &ours);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char program[] = "xdg-open";
  // argv takes char*, so the address is copied into a string of its own.
  std::string address = url;
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program, nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    std::fprintf(stderr, "Pelbo Colors: cannot open %s: xdg-open: %s\n", url.c_str(), std::strerror(error));
    return false;
  }
  running_ = pid;
  started_ms_ = now_ms;
  started_any_ = true;
  return true;
}

}  // namespace pelbo
