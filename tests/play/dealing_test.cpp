#include "play/dealing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "game_fixture.h"
#include "rules/stage.h"

namespace pelbo {
namespace {

class DealingTest : public test::InGameTest {};

TEST_F(DealingTest, PiecesStayInTheRangesOfTheirStage) {
  for (const int16_t stage : {0, 1, 4, 9}) {
    game.StageIndex = stage;
    const Difficulty d = DifficultyOf(stage);
    std::set<int> shapes, hues;
    for (int i = 0; i < 300; ++i) {
      EXPECT_TRUE(RunToEnd(DealPieces(game, i % 10 == 0 ? kTrue : kFalse)));
      for (auto [shape, hue] : {std::pair{game.CurShape, game.CurHue}, {game.NextShape, game.NextHue}}) {
        if (shape == kWildShape) {
          EXPECT_EQ(hue, kWildHue);
          continue;
        }
        ASSERT_GE(shape, 1);
        ASSERT_LE(shape, d.shape_range + 1);
        ASSERT_GE(hue, 1);
        ASSERT_LE(hue, d.hue_range + 1);
        shapes.insert(shape);
        hues.insert(hue);
      }
    }
    EXPECT_EQ(shapes.size(), static_cast<size_t>(d.shape_range + 1)) << "stage " << stage;
    EXPECT_EQ(hues.size(), static_cast<size_t>(d.hue_range + 1)) << "stage " << stage;
  }
}

TEST_F(DealingTest, FirstDealDrawsBothAndNeverStartsWithTheWildPiece) {
  for (int i = 0; i < 200; ++i) {
    const uint64_t before = game.Random.Drawn();
    EXPECT_TRUE(RunToEnd(DealPieces(game, kTrue)));
    EXPECT_EQ(game.Random.Drawn() - before, 25u) << "five picks of five draws";
    EXPECT_NE(game.CurShape, kWildShape);
  }
}

TEST_F(DealingTest, LaterDealPromotesTheNextPieceAndRollsThree) {
  // Five draws per pick; only the fifth counts.
  auto pick = [this](float v) { game.Random.Force({0.9f, 0.9f, 0.9f, 0.9f, v}); };
  pick(0.5f);  // next shape: round(0.5 * 4) + 1 = 3
  pick(1.0f);  // next hue: 2
  pick(0.0f);  // wild roll 0: the next piece turns wild
  game.NextShape = 4;
  game.NextHue = 2;
  const uint64_t before = game.Random.Drawn();
  EXPECT_TRUE(RunToEnd(DealPieces(game, kFalse)));
  EXPECT_EQ(game.Random.Drawn() - before, 15u);
  EXPECT_EQ(game.CurShape, 4);
  EXPECT_EQ(game.CurHue, 2);
  EXPECT_EQ(game.NextShape, kWildShape);
  EXPECT_EQ(game.NextHue, kWildHue);
  EXPECT_EQ(game.WildRoll, 0);
  // The wild next piece becomes current unchanged.
  EXPECT_TRUE(RunToEnd(DealPieces(game, kFalse)));
  EXPECT_EQ(game.CurShape, kWildShape);
  EXPECT_EQ(game.CurHue, kWildHue);
}

// The next piece of each of n deals from one seed at the last stage, with the wild roll.
struct DealtRun {
  std::vector<std::array<int16_t, 3>> next;  // shape, hue, wild roll
  int wild = 0;
  uint64_t drawn = 0;
};

class GentleDealTest : public test::InGameTest {
 protected:
  DealtRun DealFromSeed(bool gentle, int n) {
    DealtRun run;
    game.Random.Seed(2026);
    game.StageIndex = 9;
    game.GentleDeal = gentle ? kTrue : kFalse;
    const uint64_t before = game.Random.Drawn();
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(RunToEnd(DealPieces(game, kFalse)));
      run.next.push_back({game.NextShape, game.NextHue, game.WildRoll});
      run.wild += game.NextShape == kWildShape && game.NextHue == kWildHue;
    }
    run.drawn = game.Random.Drawn() - before;
    return run;
  }
};

TEST_F(GentleDealTest, TheGentlerDealGivesTheWildPieceOneDealInFiveFromTheSameDraws) {
  constexpr int kDeals = 4000;
  const DealtRun plain = DealFromSeed(false, kDeals), gentle = DealFromSeed(true, kDeals);
  EXPECT_NEAR(static_cast<double>(gentle.wild) / kDeals, 0.20, 0.02);
  EXPECT_NEAR(static_cast<double>(plain.wild) / kDeals, 0.05, 0.01);
  EXPECT_EQ(plain.drawn, gentle.drawn) << "the same draws, in the same order";
  int differ = 0;
  for (int i = 0; i < kDeals; ++i) {
    const auto &p = plain.next[i], &g = gentle.next[i];
    ASSERT_EQ(p[2], g[2]) << "deal " << i << ": the same roll";
    const bool plain_wild = p[0] == kWildShape, gentle_wild = g[0] == kWildShape;
    // Off, the wild piece comes on a roll of 0 alone, as it always has.
    ASSERT_EQ(plain_wild, p[2] == 0) << "deal " << i;
    // On, a roll of 1 or 10 gives it as well; every other piece is the plain deal's.
    ASSERT_EQ(gentle_wild, p[2] == 0 || p[2] == 1 || p[2] == 10) << "deal " << i;
    if (!gentle_wild) {
      ASSERT_EQ(p, g) << "deal " << i;
    }
    differ += p != g;
  }
  EXPECT_EQ(differ, gentle.wild - plain.wild);
}

}  // namespace
}  // namespace pelbo
