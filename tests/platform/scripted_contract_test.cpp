// The platform contract on the test platform, its virtual clock started just before the
// 32-bit count wraps so that every case also crosses the wrap.
#include "platform/scripted/scripted_platform.h"
#include "tests/platform/platform_contract.h"

namespace pelbo::test {
namespace {

class ScriptedBackend : public ContractBackend {
 public:
  bool Open(std::string&) override { return true; }
  Platform& platform() override { return platform_; }
  void Spend(uint32_t ms) override { platform_.Spend(ms); }
  bool VirtualClock() const override { return true; }

 private:
  ScriptedPlatform platform_{0xFFFFFFF0u};
};

std::unique_ptr<ContractBackend> MakeScripted() { return std::make_unique<ScriptedBackend>(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backend, PlatformContract, testing::Values(ContractBackendFactory{"Scripted", MakeScripted}),
                         BackendName);

}  // namespace pelbo::test
