// The platform contract on the real platform, with SDL's dummy video driver for a window
// and its disk driver for a sound card: no display and no speaker needed.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/sdl_platform.h"
#include "tests/platform/platform_contract.h"

namespace pelbo::test {
namespace {

struct SdlBackend {
  static constexpr bool kVirtualClock = false;

  SdlBackend() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~SdlBackend() {
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
      unsetenv(name);
    }
    std::filesystem::remove(capture);
  }
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Open(std::string& error) {
    const bool open = platform.Open(1, false);
    error = platform.error();
    return open;
  }
  void Spend(uint32_t ms) { SDL_Delay(ms); }

  std::filesystem::path capture =
      std::filesystem::temp_directory_path() / ("pelbo_contract_audio_" + std::to_string(getpid()) + ".raw");
  SdlPlatform platform;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sdl, PlatformContract, SdlBackend);

}  // namespace pelbo::test
