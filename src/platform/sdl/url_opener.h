#pragma once
// Opens a web address with the desktop's opener (xdg-open), the way a program the user
// started would run: with the ordinary signal mask and handlers, so that the browser it
// starts can be interrupted, terminated or hung up on like any other.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace pelbo {

class UrlOpener {
 public:
  // Quick clicks on a link open one browser, not one each: an address is not opened while
  // the previous opener still runs, nor within kQuietMs of its start.
  static constexpr uint32_t kQuietMs = 2000;

  // Starts the opener for url at now_ms (a wrapping millisecond clock); false, with a
  // message on stderr when it cannot be started, or quietly when the previous one is too
  // recent.
  bool Open(const std::string& url, uint32_t now_ms);
  // True while the last opener has not ended; reaps it once it has, so that no finished
  // opener lingers as a zombie (cheap: a system call only while one runs).
  bool StillRunning();

 private:
  pid_t running_ = 0;
  uint32_t started_ms_ = 0;
  bool started_any_ = false;
};

}  // namespace pelbo
