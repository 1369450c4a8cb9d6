/*
 * Tests the rules above single moves: when a stage is cleared, when a line is full, the difficulty
 * each stage index sets, which pieces a deal may give, and which tray slot a set-aside piece
 * takes. AllCovered builds an empty board with every covered mark set, the state StageCleared is
 * checked against.
 */
#include <gtest/gtest.h>

#include "board_builder.h"
#include "rules/lines.h"
#include "rules/stage.h"

namespace pelbo {
namespace {

using test::BoardBuilder;

BoardBuilder AllCovered() {
  BoardBuilder b;
  for (int c = 0; c < kBoardSize; ++c)
    for (int r = 0; r < kBoardSize; ++r) b.covered(c, r) = 1;
  return b;
}

// Both conditions are needed: one leftover piece, or one never-covered cell, blocks the clear.
TEST(StageRules, ClearedNeedsEveryCellCoveredAndEmpty) {
  BoardBuilder b = AllCovered();
  EXPECT_TRUE(StageCleared(b.board()));
  b.Lay({4, 4, 3, 2});
  EXPECT_FALSE(StageCleared(b.board())) << "covered everywhere but one piece left";
  b = AllCovered();
  b.covered(0, 7) = 0;
  EXPECT_FALSE(StageCleared(b.board())) << "empty but one cell never covered";
}

// Seven pieces leave row 5 short; the eighth is the wild piece, which still counts toward a full
// line. Column 7 holds only that one piece.
TEST(StageRules, ALineIsFullWhenAllEightCellsHoldAPiece) {
  BoardBuilder b;
  for (int k = 0; k < 7; ++k) b.Lay({k, 5, 2, 3});
  EXPECT_FALSE(LineFull(b.board(), {5, true}));
  b.Lay({7, 5, 0, 1});
  EXPECT_TRUE(LineFull(b.board(), {5, true}));
  EXPECT_FALSE(LineFull(b.board(), {7, false})) << "one piece in column 7";
  for (int k = 0; k < 8; ++k) b.Lay({2, k, 6, 6});
  EXPECT_TRUE(LineFull(b.board(), {2, false}));
}

// Indexes 9 and 10 share the largest ranges, 9 shapes and 7 hues.
TEST(StageRules, DifficultyByStage) {
  const int16_t shapes[] = {4, 4, 4, 5, 5, 6, 6, 7, 8, 9, 9};
  const int16_t hues[] = {1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 7};
  for (int16_t stage = 0; stage <= 10; ++stage) {
    EXPECT_EQ(DifficultyOf(stage).shape_range, shapes[stage]) << stage;
    EXPECT_EQ(DifficultyOf(stage).hue_range, hues[stage]) << stage;
  }
  EXPECT_EQ(kMaxShape, 10) << "the largest shape any stage deals";
  EXPECT_EQ(kMaxHue, 8) << "the largest hue any stage deals";
}

// The wild piece (0, 1) is dealable at every stage shown. Shape or hue 0 or below is refused
// otherwise. Stage index 12, past the table, deals like index 9.
TEST(StageRules, ADealGivesThePiecesOfItsStagesRangesOrTheWildPiece) {
  const struct {
    int16_t stage;
    Piece piece;
    bool dealable;
  } cases[] = {// The first stage: shapes 1..5, hues 1..2.
               {0, {1, 1}, true},
               {0, {5, 2}, true},
               {0, {6, 1}, false},
               {0, {1, 3}, false},
               {0, {0, 1}, true},
               {0, {0, 2}, false},
               {0, {1, 0}, false},
               {0, {-1, 1}, false},
               // The ninth: 1..9, 1..7; the tenth and every one after it: 1..10, 1..8.
               {8, {9, 7}, true},
               {8, {10, 7}, false},
               {8, {9, 8}, false},
               {9, {10, 8}, true},
               {9, {11, 8}, false},
               {9, {10, 9}, false},
               {12, {10, 8}, true},
               {12, {11, 1}, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Dealable(c.stage, c.piece), c.dealable)
        << "stage index " << c.stage << ": " << c.piece.shape << "," << c.piece.hue;
  }
}

// First slot whose hue is 0, or -1 when all hold a piece. Example: {3, 0, 5} gives 1, not 2.
TEST(StageRules, TheTrayFillsFromTheLowestFreeSlot) {
  const struct {
    int16_t hues[kTraySlots];
    int slot;
  } cases[] = {{{0, 0, 0}, 0}, {{3, 0, 0}, 1}, {{3, 0, 5}, 1}, {{3, 4, 0}, 2}, {{3, 4, 5}, -1}};
  for (const auto& c : cases) EXPECT_EQ(FreeTraySlot(c.hues), c.slot);
}

}  // namespace
}  // namespace pelbo
