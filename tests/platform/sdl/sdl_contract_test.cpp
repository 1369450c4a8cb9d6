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

class SdlBackend : public ContractBackend {
 public:
  SdlBackend() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~SdlBackend() override {
    for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
      unsetenv(name);
    }
    std::filesystem::remove(capture_);
  }
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Open(std::string& error) override {
    const bool open = platform_.Open(1, false);
    error = platform_.error();
    return open;
  }
  Platform& platform() override { return platform_; }
  void Spend(uint32_t ms) override { SDL_Delay(ms); }
  bool VirtualClock() const override { return false; }

 private:
  std::filesystem::path capture_ =
      std::filesystem::temp_directory_path() / ("pelbo_contract_audio_" + std::to_string(getpid()) + ".raw");
  SdlPlatform platform_;
};

std::unique_ptr<ContractBackend> MakeSdl() { return std::make_unique<SdlBackend>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backend, PlatformContract, testing::Values(ContractBackendFactory{"Sdl", MakeSdl}),
                         BackendName);

}  // namespace pelbo::test
