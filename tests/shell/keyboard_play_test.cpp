// Playing by keys: the board cursor, Enter as a click on its cell, X, R and Q as clicks on
// the current piece and the buttons, and how they behave inside a running action.
#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "game_fixture.h"
#include "presentation/screen.h"

namespace pelbo {
namespace {

class KeyboardPlayTest : public test::InGameTest {
 protected:
  void Press(int key) {
    os.KeyAt(os.Milliseconds() + 1, key);
    RunFor(1000);
  }
  // The cursor's gold frame on the cell: its left side and its bottom right corner.
  bool FrameAt(int col, int row) {
    const Surface& frame = BufferFrm(game).sprBoardCursor;
    return game.Image.At(CellX(col), CellY(row) + 20) == frame.At(0, 20) &&
           game.Image.At(CellX(col) + 47, CellY(row) + 47) == frame.At(47, 47);
  }
  bool SameCell(const Surface& a, int col, int row) {
    for (int y = CellY(row); y < CellY(row) + kPieceSize; ++y)
      for (int x = CellX(col); x < CellX(col) + kPieceSize; ++x)
        if (a.At(x, y) != game.Image.At(x, y)) return false;
    return true;
  }
};

TEST_F(KeyboardPlayTest, TheFirstArrowShowsTheCursorLaterOnesMoveItUpToTheEdge) {
  const Surface before = game.Image;
  Press(kKeyRight);
  EXPECT_TRUE(game.Cursor.shown);
  EXPECT_EQ(game.Cursor.col, 3) << "shown where it was, not moved";
  EXPECT_TRUE(FrameAt(3, 3));
  for (int i = 0; i < 6; ++i) Press(kKeyRight);
  Press(kKeyUp);
  EXPECT_EQ(game.Cursor.col, 7) << "stops at the right edge";
  EXPECT_EQ(game.Cursor.row, 2);
  EXPECT_TRUE(FrameAt(7, 2));
  EXPECT_FALSE(FrameAt(3, 3));
  EXPECT_TRUE(SameCell(before, 3, 3)) << "the cell left behind is drawn as it was";
  for (int i = 0; i < 9; ++i) Press(kKeyLeft);
  Press(kKeyDown);
  EXPECT_EQ(game.Cursor.col, 0);
  EXPECT_EQ(game.Cursor.row, 3);

  os.MoveAt(os.Milliseconds() + 1, 100, 100);
  RunFor(10);
  EXPECT_FALSE(game.Cursor.shown) << "the mouse took over";
  EXPECT_TRUE(SameCell(before, 0, 3));
}

TEST_F(KeyboardPlayTest, EnterActsAsAClickOnTheCursorsCellRefusalsAndSoundsIncluded) {
  SetBoard({{3, 3, 0, 1}, {5, 5, 4, 6}});
  Hand(2, 4, 7, 3);
  Press(kKeyReturn);
  EXPECT_TRUE(game.Cursor.shown) << "Enter with the cursor hidden shows it first";
  EXPECT_EQ(os.sounds.size(), 0u) << "and places nothing";
  EXPECT_EQ(game.CurShape, 2);

  Press(kKeyReturn);  // on the wild key: an occupied cell, ignored without a sound
  EXPECT_EQ(os.sounds.size(), 0u);
  Press(kKeyRight);
  Press(kKeyRight);
  Press(kKeyDown);  // (5, 4): beside a piece of another shape and hue
  Press(kKeyReturn);
  EXPECT_EQ(LastSoundId(), 102) << "refused";
  EXPECT_EQ(game.BoardHue(5, 4), 0);
  Press(kKeyLeft);
  Press(kKeyLeft);  // (3, 4): below the wild key
  Press(kKeyReturn);
  EXPECT_EQ(LastSoundId(), 101);
  EXPECT_EQ(game.BoardShape(3, 4), 2);
  EXPECT_EQ(game.BoardHue(3, 4), 4);
  EXPECT_EQ(game.CurShape, 7) << "the next piece came into hand";
  EXPECT_TRUE(FrameAt(3, 4)) << "the board redraw keeps the cursor";
}

TEST_F(KeyboardPlayTest, XRAndQAreTheCurrentPieceRestartAndQuit) {
  Hand(2, 4, 7, 3);
  Press(KeyOfLetter('X'));
  EXPECT_EQ(game.TrayShape[0], 2);
  EXPECT_EQ(game.TrayHue[0], 4);
  Press(KeyOfLetter('R'));
  EXPECT_EQ(game.TrayHue[0], 0) << "the stage started again";
  EXPECT_EQ(game.InGame, kTrue);
  Press(KeyOfLetter('Q'));
  EXPECT_EQ(game.InGame, kFalse) << "back to the title";
  EXPECT_FALSE(ended) << "Q is the QUIT button, not Escape on the title";

  // On the title they click on nothing.
  const Surface intro = game.Image;
  for (int key : {KeyOfLetter('X'), KeyOfLetter('R'), KeyOfLetter('Q'), kKeyReturn, kKeyLeft}) Press(key);
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(os.urls.empty());
  const Rect board{0, 0, 400, 370};  // the scroll band below moves on its own
  for (int y = board.y; y < board.h; ++y)
    for (int x = board.x; x < board.w; ++x) ASSERT_EQ(intro.At(x, y), game.Image.At(x, y)) << x << "," << y;
}

TEST_F(KeyboardPlayTest, InsideASlideArrowsActAtOnceAndEnterIsKeptLikeAClick) {
  SetBoard({{3, 3, 0, 1}});
  Hand(0, 1, 0, 1);  // wild pieces go anywhere
  Press(kKeyLeft);   // shown at (3, 3)
  const uint32_t t = os.Milliseconds();
  os.ClickAt(t + 1, CellCentre(0), CellCentre(0));
  os.KeyAt(t + 30, kKeyDown);    // inside the slide: moves at once
  os.KeyAt(t + 40, kKeyReturn);  // kept: placed after the first placement, at (3, 4)
  os.KeyAt(t + 50, kKeyDown);    // moves on to (3, 5); the kept click stays on (3, 4)
  RunFor(2000);
  EXPECT_EQ(game.Cursor.row, 5) << "arrows do not wait for the action";
  EXPECT_EQ(game.BoardShape(0, 0), 0);
  EXPECT_EQ(game.BoardHue(0, 0), 1);
  EXPECT_EQ(game.BoardHue(3, 4), 1) << "the kept Enter acted on the cell it was aimed at";
  EXPECT_EQ(game.BoardHue(3, 5), 0);
  ASSERT_EQ(SoundsWithId(101), 2u);
  // The slide and the deal's three picks come first.
  EXPECT_GE(os.sounds[1].time, t + 1 + test::WholeMs(Wait::SlideFrame) + 3 * test::WholeMs(Wait::DealDraw))
      << "no second placement inside the first";
}

TEST_F(KeyboardPlayTest, KeysDuringTheRevealMoveTheCursorButPlaceNothing) {
  Press(kKeyLeft);
  const uint32_t t = os.Milliseconds();
  os.KeyAt(t + 1, KeyOfLetter('R'));
  os.KeyAt(t + 300, kKeyUp);      // the reveal runs: clicks are shut out
  os.KeyAt(t + 310, kKeyReturn);  // dropped, as a click would be
  os.KeyAt(t + 320, KeyOfLetter('X'));
  RunFor(5000);
  EXPECT_EQ(game.Cursor.row, 2);
  EXPECT_EQ(SoundsWithId(101), 0u);
  EXPECT_EQ(game.TrayHue[0], 0);
  EXPECT_TRUE(FrameAt(3, 2)) << "drawn with the board at the end of the set-up";
}

}  // namespace
}  // namespace pelbo
