// Pelbo Colors: reads the command line, opens the window and runs the game on the real platform.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "assets/version.h"
#include "core/main_bas.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shutdown_signals.h"
#include "shell/lifecycle.h"

namespace {

// Writes the text to stdout as a whole; false, with the reason on stderr, when it cannot
// (a full disk, a closed pipe): a tool's answer that was lost must not look like success.
bool Answer(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return true;
  std::fprintf(stderr, "pelbo-colors: cannot write to standard output: %s\n", std::strerror(errno));
  return false;
}

int Run(int argc, char* argv[]) {
  const pelbo::LaunchOptions launch = pelbo::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!launch.error.empty()) {
    // Exit status 2 is the usual one for a command line that cannot be used.
    std::fprintf(stderr, "pelbo-colors: %s\nTry 'pelbo-colors --help' for more information.\n", launch.error.c_str());
    return 2;
  }
  if (launch.help) return Answer(pelbo::UsageText()) ? 0 : 1;
  if (launch.version) return Answer(std::string("Pelbo Colors ") + pelbo::kVersionText + "\n") ? 0 : 1;

  pelbo::SdlPlatform platform;
  if (!platform.Open(launch.scale, launch.mode == pelbo::LaunchOptions::WindowMode::Fullscreen)) {
    std::fprintf(stderr, "Pelbo Colors: cannot open the game window: %s\n", platform.error().c_str());
    return 1;
  }
  // The command line wins over the kept settings for this run. PELBO_GUIDE_SEEN=1 starts as
  // one who has seen the guide (the end-to-end tests do): the first game then comes without it.
  const char* guide_seen = std::getenv("PELBO_GUIDE_SEEN");
  // The one game of this run, handed down to everything that plays it.
  const auto game = std::make_unique<pelbo::Game>();
  const int status = pelbo::RunProgram(*game, platform,
                                       {.colour_marks = launch.colour_marks,
                                        .guide_seen = guide_seen != nullptr && std::strcmp(guide_seen, "1") == 0,
                                        .window_mode = launch.mode != pelbo::LaunchOptions::WindowMode::Default});
  // Ended by a signal: the shutdown ran; the status says which signal it was.
  if (const int signal = pelbo::ShutdownSignal()) return 128 + signal;
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  // First of all: from here on SIGINT, SIGTERM and SIGHUP end the program, whatever it is doing.
  pelbo::CatchShutdownSignals();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("Pelbo Colors: out of memory\n", stderr);
    return 1;
  }
}
