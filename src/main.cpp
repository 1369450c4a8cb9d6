// Pelbo Colors: reads the command line, opens the window and runs the game on the real platform.
#include <cstdio>
#include <string>
#include <vector>

#include "assets/version.h"
#include "platform/sdl/launch_options.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shutdown_signals.h"
#include "shell/lifecycle.h"

int main(int argc, char* argv[]) {
  const pelbo::LaunchOptions launch = pelbo::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!launch.error.empty()) {
    // Exit status 2 is the usual one for a command line that cannot be used.
    std::fprintf(stderr, "pelbo-colors: %s\nTry 'pelbo-colors --help' for more information.\n", launch.error.c_str());
    return 2;
  }
  if (launch.help) {
    std::fputs(pelbo::UsageText().c_str(), stdout);
    return 0;
  }
  if (launch.version) {
    std::printf("Pelbo Colors %s\n", pelbo::kVersionText);
    return 0;
  }

  pelbo::BlockShutdownSignals();
  pelbo::SdlPlatform platform;
  if (!platform.Open(launch.scale, launch.mode == pelbo::LaunchOptions::WindowMode::Fullscreen)) {
    std::fprintf(stderr, "Pelbo Colors: cannot open the game window: %s\n", platform.error().c_str());
    return 1;
  }
  const int status = pelbo::RunProgram(platform, {.colour_marks = launch.colour_marks});
  // Ended by a signal: the shutdown ran; the status says which signal it was.
  if (const int signal = pelbo::ShutdownSignal()) return 128 + signal;
  return status;
}
