// Pelbo Colors: opens the window and runs the game on the real platform.
#include <cstdio>

#include "platform/sdl/sdl_platform.h"
#include "shell/lifecycle.h"

int main(int /*argc*/, char* /*argv*/[]) {
  pelbo::SdlPlatform platform;
  if (!platform.Open()) {
    std::fprintf(stderr, "Pelbo Colors: cannot open the game window: %s\n", platform.error().c_str());
    return 1;
  }
  return pelbo::RunProgram(platform);
}
