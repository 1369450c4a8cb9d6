/*
 * Drives placement through clicks on cell centres. An accepted piece is committed and the next
 * piece comes up. Refused or ignored clicks leave the game unchanged. The slide to the
 * current-piece slot is checked frame by frame.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class PlacingTest : public test::InGameTest {
 protected:
  void ClickCell(int col, int row) {
    // Clicks one millisecond ahead, then runs 2000 ms so that the slide and the deal after it can
    // finish.
    os.ClickAt(os.Milliseconds() + 1, CellCentre(col), CellCentre(row));
    RunFor(2000);
  }
};

TEST_F(PlacingTest, AcceptedPieceIsCommittedCoveredAndTheNextPieceComesUp) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 1, 5, 2);
  // Three picks of five draws, with 0.5 in each fifth, feed the deal that follows the placement.
  game.Random.Force({0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f});
  ClickCell(4, 3);
  EXPECT_EQ(game.BoardShape(4, 3), 2);
  EXPECT_EQ(game.BoardHue(4, 3), 1);
  EXPECT_EQ(game.BoardCovered(4, 3), 1);
  EXPECT_EQ(game.CurShape, 5);
  EXPECT_EQ(game.CurHue, 2);
  EXPECT_EQ(SoundsWithId(101), 1u);
  ExpectBoardInvariants();
}

TEST_F(PlacingTest, RefusedOccupiedAndOutOfBoardClicksChangeNothing) {
  SetBoard({{3, 3, 0, 1}, {5, 5, 9, 8}});
  Hand(2, 1, 5, 2);
  ClickCell(0, 0);  // no neighbour: refused with the refusal sound
  EXPECT_EQ(os.sounds.size(), 1u);
  EXPECT_EQ(LastSoundId(), 102);
  ClickCell(3, 3);                                        // the start stone's cell: silently ignored
  ClickCell(5, 5);                                        // occupied: silently ignored
  os.ClickAt(os.Milliseconds() + 1, 395, CellCentre(3));  // index 8: silently ignored
  RunFor(100);
  EXPECT_EQ(os.sounds.size(), 1u);
  EXPECT_EQ(game.CurShape, 2);
  EXPECT_EQ(game.NextShape, 5);
  EXPECT_EQ(game.BoardHue(0, 0), 0);
  ExpectBoardInvariants();
}

TEST_F(PlacingTest, SlideEndsOnTheCurrentPieceSlotBeforeTheCommit) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 1, 6, 1);
  const size_t before = os.presents.size();
  ClickCell(3, 2);
  std::vector<Rect> slide;
  // Takes the dirty rectangles of the first six presents after the click.
  for (size_t i = before; i < os.presents.size() && slide.size() < 6; ++i) slide.push_back(os.presents[i].dirty);
  ASSERT_EQ(slide.size(), 6u);
  for (const Rect& r : slide) EXPECT_EQ(r, (Rect{457, 121, 128, 82})) << "each frame restores the preview area";
}

}  // namespace
}  // namespace pelbo
