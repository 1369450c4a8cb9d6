#pragma once
// What every platform promises the game, written once (platform_contract.cpp) and run
// against each backend: a backend's test program instantiates PlatformContract with a
// factory of its backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/platform.h"

namespace pelbo::test {

class ContractBackend {
 public:
  virtual ~ContractBackend() = default;
  // Readies the platform; false with error set when it cannot be had.
  virtual bool Open(std::string& error) = 0;
  virtual Platform& platform() = 0;
  // The game works for ms without waiting: the clock moves on, nothing is taken.
  virtual void Spend(uint32_t ms) = 0;
  // True when the clock moves only as the platform moves it, so times are exact; a real
  // clock is only ever late.
  virtual bool VirtualClock() const = 0;
};

struct ContractBackendFactory {
  const char* name;
  std::unique_ptr<ContractBackend> (*make)();
};

class PlatformContract : public testing::TestWithParam<ContractBackendFactory> {
 protected:
  void SetUp() override;
  void TearDown() override;

  Platform& os() { return backend_->platform(); }
  uint32_t Now() { return os().Milliseconds(); }
  bool VirtualClock() const { return backend_->VirtualClock(); }
  // The ticks waits until deadline hand over, as clock readings at their arrival, at most
  // `most` of them; fails the test on any other event.
  std::vector<uint32_t> TicksUntil(uint32_t deadline, size_t most = 100);
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes);

  std::unique_ptr<ContractBackend> backend_;
  std::filesystem::path dir_;
  std::string good_module_, empty_module_;
};

// gtest shows a backend by its name.
inline void PrintTo(const ContractBackendFactory& factory, std::ostream* out) { *out << factory.name; }

// Names each instantiation's cases after the backend.
inline std::string BackendName(const testing::TestParamInfo<ContractBackendFactory>& info) { return info.param.name; }

}  // namespace pelbo::test
