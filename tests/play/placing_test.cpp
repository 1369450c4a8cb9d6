#include <gtest/gtest.h>

#include "game_fixture.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class PlacingTest : public test::InGameTest {
 protected:
  void ClickCell(int col, int row) {
    os.ClickAt(os.Milliseconds() + 1, CellCentre(col), CellCentre(row));
    RunFor(2000);
  }
};

TEST_F(PlacingTest, AcceptedPieceIsCommittedCoveredAndTheNextPieceComesUp) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 1, 5, 2);
  MainBas.Random.Force({0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f});
  ClickCell(4, 3);
  EXPECT_EQ(MainBas.BoardShape(4, 3), 2);
  EXPECT_EQ(MainBas.BoardHue(4, 3), 1);
  EXPECT_EQ(MainBas.BoardCovered(4, 3), 1);
  EXPECT_EQ(MainBas.CurShape, 5);
  EXPECT_EQ(MainBas.CurHue, 2);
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
  EXPECT_EQ(MainBas.CurShape, 2);
  EXPECT_EQ(MainBas.NextShape, 5);
  EXPECT_EQ(MainBas.BoardHue(0, 0), 0);
  ExpectBoardInvariants();
}

TEST_F(PlacingTest, SlideEndsOnTheCurrentPieceSlotBeforeTheCommit) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 1, 6, 1);
  const size_t before = os.presents.size();
  ClickCell(3, 2);
  std::vector<Rect> slide;
  for (size_t i = before; i < os.presents.size() && slide.size() < 6; ++i) slide.push_back(os.presents[i].dirty);
  ASSERT_EQ(slide.size(), 6u);
  for (const Rect& r : slide) EXPECT_EQ(r, (Rect{457, 121, 128, 82})) << "each frame restores the preview area";
}

TEST_F(PlacingTest, AClickDuringTheSlideIsKeptAndPlacesTheNextPieceRightAfter) {
  SetBoard({{3, 3, 0, 1}});
  Hand(2, 1, 5, 2);
  const uint32_t start = os.Milliseconds();
  os.ClickAt(start + 1, CellCentre(4), CellCentre(3));
  os.ClickAt(start + 40, CellCentre(2), CellCentre(3));  // the slide takes 150 ms
  RunFor(3000);
  EXPECT_EQ(MainBas.BoardShape(4, 3), 2);
  EXPECT_EQ(MainBas.BoardShape(2, 3), 5) << "the kept click placed the piece that came up";
  EXPECT_EQ(MainBas.BoardHue(2, 3), 2);
  EXPECT_EQ(SoundsWithId(101), 2u);
  ExpectBoardInvariants();
}

TEST_F(PlacingTest, EscapeOrSpaceDuringTheSlideDiscardsTheKeptClick) {
  for (const int key : {kKeyEscape, kKeySpace}) {
    SCOPED_TRACE(key);
    SetBoard({{3, 3, 0, 1}});
    Hand(2, 1, 5, 2);
    const uint32_t start = os.Milliseconds();
    os.ClickAt(start + 1, CellCentre(4), CellCentre(3));
    os.ClickAt(start + 30, 481, 145);  // would set the current piece aside
    os.KeyAt(start + 60, key);
    RunFor(6000);
    EXPECT_FALSE(MainForm.Kept.held);
    for (int k = 0; k < kTraySlots; ++k) EXPECT_EQ(MainBas.TrayHue[k], 0) << "slot " << k;
  }
}

TEST_F(PlacingTest, AClickDuringTheRevealDoesNothingThenOrLater) {
  os.KeyAt(os.Milliseconds() + 1, kKeySpace);
  os.ClickAt(os.Milliseconds() + 300, 481, 145);  // the current-piece slot, mid-reveal
  RunFor(6000);
  ASSERT_EQ(MainBas.InputReady, kTrue);
  for (int k = 0; k < kTraySlots; ++k) EXPECT_EQ(MainBas.TrayHue[k], 0) << "slot " << k;
  EXPECT_FALSE(MainForm.Kept.held);
}

}  // namespace
}  // namespace pelbo
