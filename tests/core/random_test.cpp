/*
 * Tests RoundProduct, which rounds a product r × m to the nearest integer with halves going to the
 * even one. Also tests the random source's range and the effect of its seed, and the two ways the
 * game draws a value. RandomPick takes five draws and 50 ms. SingleDraw takes one draw and no
 * time.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/pacing.h"
#include "core/rounding.h"
#include "game_fixture.h"

namespace pelbo {
namespace {

TEST(Rounding, ProductsRoundToNearestWithHalvesToEven) {
  struct Case {
    float r;
    int16_t m;
    int16_t expect;
  } cases[] = {
      {0.25f, 10, 2},                                     // 2.5 -> 2
      {0.35f, 10, 4},                                     // 3.5 in single precision -> 4
      {0.5f, 7, 4},                                       // 3.5 -> 4
      {0.5f, 5, 2},                                       // 2.5 -> 2
      {0.5f, 1, 0},                                       // 0.5 -> 0
      {0.0f, 9, 0},   {0.9999999f, 9, 9}, {0.93f, 7, 7},  // 6.51 -> 7
      {0.92f, 7, 6},                                      // 6.44 -> 6
  };
  for (const Case& c : cases) EXPECT_EQ(RoundProduct(c.r, c.m), c.expect) << c.r << " x " << c.m;
}

TEST(Random, ValuesAreInTheUnitIntervalAndDifferBySeed) {
  RandomSource a, b;
  a.Seed(1);
  b.Seed(2);
  int same = 0;
  for (int i = 0; i < 1000; ++i) {
    const float x = a.Next(), y = b.Next();
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
    same += x == y;
  }
  // Different seeds may agree on a value now and then, but fewer than five times in 1000 draws.
  EXPECT_LT(same, 5);
}

class RandomPickTest : public test::GameTest {};

// The rounding gives the two ends half the weight of the values between them.
TEST_F(RandomPickTest, DistributionsFollowTheRoundingRule) {
  game.Random.Seed(20261212);
  for (const int16_t n : {1, 4, 10}) {
    constexpr int kDraws = 40000;
    // The array has eleven slots, one for each value 0 to 10, the largest n used.
    std::array<int, 11> counts{};
    for (int i = 0; i < kDraws; ++i) {
      const int16_t v = RoundProduct(game.Random.Next(), n);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, n);
      ++counts[v];
    }
    for (int v = 0; v <= n; ++v) {
      // Only r below 0.5/n rounds to 0, and only r from (n − 0.5)/n upward rounds to n. For n = 4
      // and 40000 draws, that gives 5000 expected at each end and 10000 for each value between
      // them.
      const double p = (v == 0 || v == n) ? 1.0 / (2 * n) : 1.0 / n;
      const double sigma = std::sqrt(kDraws * p * (1 - p));
      // The tolerance is five binomial standard deviations. For a middle value at n = 4, sigma is
      // √7500 ≈ 86.6, so the allowed range is about ±433.
      EXPECT_NEAR(counts[v], kDraws * p, 5 * sigma) << "n = " << n << ", value " << v;
    }
  }
}

TEST_F(RandomPickTest, EachPickDrawsFiveValuesWaitsFiftyMillisecondsAndKeepsTheFifth) {
  // Only the fifth forced value counts: 0.25 × 10 = 2.5, which rounds to the even 2.
  game.Random.Force({0.9f, 0.9f, 0.9f, 0.9f, 0.25f});
  // The draw count is taken before the call, so any draws made during fixture setup do not count.
  const uint64_t before = game.Random.Drawn();
  const uint32_t start = os.Milliseconds();
  int16_t result = -1;
  EXPECT_TRUE(RunToEnd(RandomPick(game, 10, result)));
  EXPECT_EQ(result, 2);
  EXPECT_EQ(game.Random.Drawn() - before, 5u);
  EXPECT_GE(os.Milliseconds() - start, 50u);
}

TEST_F(RandomPickTest, SingleDrawTakesOneValueAndNoTime) {
  game.Random.Force({0.5f});
  const uint32_t start = os.Milliseconds();
  // 0.5 × 7 = 3.5, which rounds to the even 4.
  EXPECT_EQ(SingleDraw(game, 7), 4);
  EXPECT_EQ(game.Random.Drawn(), 1u);
  EXPECT_EQ(os.Milliseconds(), start);
}

}  // namespace
}  // namespace pelbo
