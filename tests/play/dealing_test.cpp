#include "play/dealing.h"

#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"
#include "rules/stage.h"

namespace pelbo {
namespace {

class DealingTest : public test::InGameTest {};

TEST_F(DealingTest, PiecesStayInTheRangesOfTheirStage) {
  for (const int16_t stage : {0, 1, 4, 9}) {
    MainBas.StageIndex = stage;
    const Difficulty d = DifficultyOf(stage);
    std::set<int> shapes, hues;
    for (int i = 0; i < 300; ++i) {
      EXPECT_TRUE(RunToEnd(DealPieces(i % 10 == 0 ? kTrue : kFalse)));
      for (auto [shape, hue] : {std::pair{MainBas.CurShape, MainBas.CurHue}, {MainBas.NextShape, MainBas.NextHue}}) {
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
    const uint64_t before = MainBas.Random.Drawn();
    EXPECT_TRUE(RunToEnd(DealPieces(kTrue)));
    EXPECT_EQ(MainBas.Random.Drawn() - before, 25u) << "five picks of five draws";
    EXPECT_NE(MainBas.CurShape, kWildShape);
  }
}

TEST_F(DealingTest, LaterDealPromotesTheNextPieceAndRollsThree) {
  // Five draws per pick; only the fifth counts.
  auto pick = [](float v) { MainBas.Random.Force({0.9f, 0.9f, 0.9f, 0.9f, v}); };
  pick(0.5f);  // next shape: round(0.5 * 4) + 1 = 3
  pick(1.0f);  // next hue: 2
  pick(0.0f);  // wild roll 0: the next piece turns wild
  MainBas.NextShape = 4;
  MainBas.NextHue = 2;
  const uint64_t before = MainBas.Random.Drawn();
  EXPECT_TRUE(RunToEnd(DealPieces(kFalse)));
  EXPECT_EQ(MainBas.Random.Drawn() - before, 15u);
  EXPECT_EQ(MainBas.CurShape, 4);
  EXPECT_EQ(MainBas.CurHue, 2);
  EXPECT_EQ(MainBas.NextShape, kWildShape);
  EXPECT_EQ(MainBas.NextHue, kWildHue);
  EXPECT_EQ(MainForm.WildRoll, 0);
  // The wild next piece becomes current unchanged.
  EXPECT_TRUE(RunToEnd(DealPieces(kFalse)));
  EXPECT_EQ(MainBas.CurShape, kWildShape);
  EXPECT_EQ(MainBas.CurHue, kWildHue);
}

}  // namespace
}  // namespace pelbo
