// The platform contract on the test platform, its virtual clock started just before the
// 32-bit count wraps so that every case also crosses the wrap.
#include "platform/scripted/scripted_platform.h"
#include "tests/platform/platform_contract.h"

namespace pelbo::test {
namespace {

struct ScriptedBackend {
  static constexpr bool kVirtualClock = true;
  ScriptedPlatform platform{0xFFFFFFF0u};
  bool Open(std::string&) { return true; }
  void Spend(uint32_t ms) { platform.Spend(ms); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Scripted, PlatformContract, ScriptedBackend);

}  // namespace pelbo::test
