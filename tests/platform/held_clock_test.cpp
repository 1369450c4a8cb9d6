#include "platform/held_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace pelbo {
namespace {

// Held, the clock stands; released, it goes on from where it stood, the held time never
// seen, also across the wrap of the 32-bit count and over two holds.
TEST(HeldClock, StandsWhileHeldAndGoesOnWhereItStood) {
  const uint32_t start = 0xFFFFFF00u;
  HeldClock clock;
  EXPECT_EQ(clock.Read(start, false), start);
  EXPECT_EQ(clock.Read(start + 100, true), start + 100);
  EXPECT_TRUE(clock.Held());
  EXPECT_EQ(clock.Read(start + 5000, true), start + 100);
  EXPECT_EQ(clock.Read(start + 5010, false), start + 100);
  EXPECT_FALSE(clock.Held());
  EXPECT_EQ(clock.Read(start + 5020, false), start + 110);
  EXPECT_EQ(clock.Read(start + 6000, true), start + 1090);
  EXPECT_EQ(clock.Read(start + 9000, false), start + 1090);
  EXPECT_EQ(clock.Read(start + 9001, false), start + 1091);
}

}  // namespace
}  // namespace pelbo
