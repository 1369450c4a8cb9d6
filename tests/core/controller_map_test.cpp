#include "core/controller_map.h"

#include <gtest/gtest.h>

#include <set>

#include "core/key_bindings.h"

namespace pelbo {
namespace {

// A button stands for a key the game takes (else it would do nothing), each button once.
TEST(ControllerMap, EveryButtonStandsForAKeyTheGameTakes) {
  std::set<PadButton> seen;
  for (const PadBinding& binding : kPadBindings) {
    EXPECT_NE(BindingOf(binding.key), nullptr) << binding.name;
    EXPECT_TRUE(seen.insert(binding.button).second) << binding.name << " twice";
  }
  EXPECT_LT(kStickLeanOut, kStickLeanIn) << "a stick must rest before it leans again";
}

}  // namespace
}  // namespace pelbo
