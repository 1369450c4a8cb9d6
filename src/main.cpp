// Pelbo Colors: opens the window and runs the game on the real platform.
#include <cstdio>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shutdown_signals.h"
#include "shell/lifecycle.h"

int main(int /*argc*/, char* /*argv*/[]) {
  pelbo::SdlPlatform platform;
  if (!platform.Open()) {
    std::fprintf(stderr, "Pelbo Colors: cannot open the game window: %s\n", platform.error().c_str());
    return 1;
  }
  const int status = pelbo::RunProgram(platform);
  // Ended by a signal: the shutdown ran; the status says which signal it was.
  if (const int signal = pelbo::ShutdownSignal()) return 128 + signal;
  return status;
}
