/*
 * Checks when a full row or column is cleared from the board. Two tests call ClearRowIfFull on a
 * row that is set up directly. The other two place the current piece by a click and let the game
 * run. Place writes pieces straight into the board fields, so no placing rules apply to the
 * set-up.
 */
#include "play/line_clearing.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pelbo {
namespace {

using test::PlacedPiece;

class LineClearingTest : public test::InGameTest {
 protected:
  // Row r full of mixed pieces except the cells listed in gaps.
  std::vector<PlacedPiece> Row(int r, std::initializer_list<int> gaps = {}) {
    std::vector<PlacedPiece> row;
    for (int c = 0; c < 8; ++c) {
      if (std::find(gaps.begin(), gaps.end(), c) != gaps.end()) continue;
      // Column 2 gets shape 0 with hue 1, the wild piece. Each other column c gets shape c + 1 and
      // hue 8 - c, so column 0 holds shape 1, hue 8 and column 7 holds shape 8, hue 1.
      row.push_back({c, r, static_cast<int16_t>(c == 2 ? 0 : c + 1), static_cast<int16_t>(c == 2 ? 1 : 8 - c)});
    }
    return row;
  }
  // Sets each cell directly and marks it covered, as an accepted piece ends up.
  void Place(const std::vector<PlacedPiece>& pieces) {
    for (const PlacedPiece& p : pieces) {
      game.BoardShape(p.col, p.row) = p.shape;
      game.BoardHue(p.col, p.row) = p.hue;
      game.BoardCovered(p.col, p.row) = 1;
    }
  }
};

TEST_F(LineClearingTest, SevenPiecesStay) {
  SetBoard({});
  Place(Row(5, {6}));
  // The gap at column 6 leaves seven pieces, so column 0 keeps its hue 8 and no sound plays.
  EXPECT_TRUE(RunToEnd(ClearRowIfFull(game, 5)));
  EXPECT_EQ(game.BoardHue(0, 5), 8);
  EXPECT_TRUE(os.sounds.empty());
}

TEST_F(LineClearingTest, FullMixedLineWithTheWildPieceGoesAndKeepsItsCoveredMarks) {
  SetBoard({});
  Place(Row(5));
  const uint32_t start = os.Milliseconds();
  EXPECT_TRUE(RunToEnd(ClearRowIfFull(game, 5)));
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(game.BoardHue(c, 5), 0);
    EXPECT_EQ(game.BoardShape(c, 5), 0);
    // Clearing empties shape and hue but leaves each cell's covered mark at 1.
    EXPECT_EQ(game.BoardCovered(c, 5), 1);
  }
  EXPECT_EQ(LastSoundId(), 103);
  EXPECT_GE(os.Milliseconds() - start, test::WholeMs(Wait::BurstFrame)) << "nine burst frames";
  ExpectBoardInvariants();
}

TEST_F(LineClearingTest, PieceCompletingRowAndColumnClearsOnlyTheRow) {
  SetBoard({});
  for (int c = 0; c < 8; ++c) {
    if (c != 5) Place({{c, 3, 3, static_cast<int16_t>(1 + c)}});  // one shape, many hues
  }
  for (int r = 0; r < 8; ++r) {
    if (r != 3) Place({{5, r, 3, 4}});
  }
  // The current piece is shape 3, hue 4, so the click at (5, 3) completes row 3 and column 5 at
  // once.
  Hand(3, 4, 1, 1);
  os.ClickAt(os.Milliseconds() + 1, CellCentre(5), CellCentre(3));
  RunFor(3000);
  // Only row 3 is emptied: column 5 keeps its hue-4 pieces, and the clearing sound plays once.
  for (int c = 0; c < 8; ++c) EXPECT_EQ(game.BoardHue(c, 3), 0) << c;
  for (int r = 0; r < 8; ++r) {
    if (r != 3) {
      EXPECT_EQ(game.BoardHue(5, r), 4) << r;
    }
  }
  EXPECT_EQ(SoundsWithId(103), 1u);
  ExpectBoardInvariants();
}

TEST_F(LineClearingTest, PieceCompletingOnlyItsColumnClearsTheColumn) {
  SetBoard({});
  for (int r = 0; r < 8; ++r) {
    if (r != 6) Place({{2, r, 7, 2}});
  }
  // Shape 7 matches the column although hue 5 matches none of it, and row 6 stays incomplete, so
  // only column 2 goes.
  Hand(7, 5, 1, 1);
  os.ClickAt(os.Milliseconds() + 1, CellCentre(2), CellCentre(6));
  RunFor(3000);
  for (int r = 0; r < 8; ++r) EXPECT_EQ(game.BoardHue(2, r), 0) << r;
  EXPECT_EQ(game.BoardCovered(2, 6), 1);
}

}  // namespace
}  // namespace pelbo
