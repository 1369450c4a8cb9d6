// A refused piece is seen and felt: its cell and the neighbours that disagree with it are
// marked for a moment, sound on or off, and the device vibrates; nothing waits for the mark.
#include <gtest/gtest.h>

#include <vector>

#include "core/timings.h"
#include "game_fixture.h"
#include "presentation/board_view.h"

namespace pelbo {
namespace {

bool CellDiffers(const Surface& a, const Surface& b, int col, int row) {
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      if (a.At(4 + 49 * col + x, 4 + 49 * row + y) != b.At(4 + 49 * col + x, 4 + 49 * row + y)) return true;
    }
  }
  return false;
}

bool SameImage(const Surface& a, const Surface& b) {
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.At(x, y) != b.At(x, y)) return false;
    }
  }
  return true;
}

class RefusalMarkTest : public test::InGameTest {
 protected:
  // (4, 4) refuses a silver piece of shape 2: above it a silver piece agrees, to its right
  // a violet piece of shape 9 does not; left and below are empty.
  void SetUp() override {
    InGameTest::SetUp();
    SetBoard({{4, 3, 7, 1}, {5, 4, 9, 8}});
    Hand(2, 1, 5, 2);
    DrawBoard(game);
    before = os.presented;
    os.feels.clear();
  }
  void Click(uint32_t at, int col, int row) { os.ClickAt(at, CellCentre(col), CellCentre(row)); }

  Surface before;
};

TEST_F(RefusalMarkTest, MarksTheCellAndTheDisagreeingNeighbourForAMomentWithSoundOff) {
  game.SoundOn = kFalse;
  const uint32_t t = os.Milliseconds() + 1;
  Click(t, 4, 4);
  RunUntil(t + 1);
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_TRUE(CellDiffers(os.presented, before, 4, 4)) << "the refused cell";
  EXPECT_TRUE(CellDiffers(os.presented, before, 5, 4)) << "the neighbour that disagrees";
  EXPECT_FALSE(CellDiffers(os.presented, before, 4, 3)) << "the neighbour of the same colour";
  EXPECT_FALSE(CellDiffers(os.presented, before, 3, 4)) << "an empty neighbour";
  EXPECT_EQ(game.CurShape, 2);
  EXPECT_EQ(game.BoardHue(4, 4), 0);

  RunUntil(t + kRefusalMarkMs - 1);
  EXPECT_TRUE(CellDiffers(os.presented, before, 4, 4)) << "still there just before its moment ends";
  RunUntil(t + kRefusalMarkMs + 1);
  EXPECT_TRUE(SameImage(os.presented, before)) << "the screen is as it was once the moment is over";
  EXPECT_FALSE(game.Refusal.shown);
}

TEST_F(RefusalMarkTest, DelaysNothingAndGoesWithTheNextPlacement) {
  const uint32_t t = os.Milliseconds() + 1;
  Click(t, 4, 4);      // refused
  Click(t + 5, 4, 2);  // above the silver piece: accepted
  RunUntil(t + 6);     // the placement runs to its end
  std::vector<Rect> at_click;
  for (const ScriptedPresent& p : os.presents) {
    if (p.time == t + 5) at_click.push_back(p.dirty);
  }
  ASSERT_EQ(at_click.size(), 2u) << "the mark taken off, then the slide's first frame, both at the click";
  const Rect& cells = at_click[0];
  EXPECT_TRUE(cells.x <= 200 && cells.y <= 200 && cells.x + cells.w >= 4 + 49 * 5 + 48 && cells.y + cells.h >= 248);
  EXPECT_EQ(at_click[1], (Rect{457, 121, 128, 82}));
  EXPECT_NE(game.BoardHue(4, 2), 0);
  EXPECT_FALSE(game.Refusal.shown);
  EXPECT_FALSE(CellDiffers(os.presented, before, 4, 4));
  EXPECT_FALSE(CellDiffers(os.presented, before, 5, 4));
}

TEST_F(RefusalMarkTest, KeptThroughABoardRedrawAndForgottenWithTheScreen) {
  const uint32_t t = os.Milliseconds() + 1;
  Click(t, 4, 4);
  RunUntil(t + 1);
  const Surface marked = os.presented;
  DrawBoard(game);  // as the colour marks switch or a set-aside draws the board again
  EXPECT_TRUE(SameImage(os.presented, marked));

  os.KeyAt(t + 2, kKeyEscape);  // back to the intro while the mark shows
  RunUntil(t + 3);
  const Surface intro = os.presented;
  RunUntil(t + kRefusalMarkMs + 10);
  EXPECT_FALSE(CellDiffers(os.presented, intro, 4, 4)) << "the mark's end draws nothing on the intro";
  EXPECT_FALSE(CellDiffers(os.presented, intro, 5, 4));
}

TEST_F(RefusalMarkTest, VibratesOnARefusalLighterOnAPlacementAndNotAtAllWhenSwitchedOff) {
  const uint32_t t = os.Milliseconds() + 1;
  Click(t, 4, 4);  // refused
  RunUntil(t + 1);
  ASSERT_EQ(os.feels.size(), 2u);
  EXPECT_EQ(os.feels[0].kind, ScriptedPlatform::Feel::Vibrate);
  EXPECT_EQ(os.feels[1].kind, ScriptedPlatform::Feel::Rumble);
  const int refused_ms = os.feels[0].ms;
  os.feels.clear();

  Click(t + 2, 4, 2);  // above the silver piece of shape 7: same colour
  RunFor(2000);
  ASSERT_EQ(os.feels.size(), 1u) << "a placement does not rumble";
  EXPECT_EQ(os.feels[0].kind, ScriptedPlatform::Feel::Vibrate);
  EXPECT_GT(os.feels[0].ms, 0);
  EXPECT_LT(os.feels[0].ms, refused_ms) << "a placement is lighter than a refusal";
  os.feels.clear();

  os.KeyAt(os.Milliseconds() + 1, kKeyV);  // vibration off
  Click(os.Milliseconds() + 2, 0, 7);      // refused: touches nothing
  RunFor(1000);
  EXPECT_EQ(game.VibrationOn, kFalse);
  EXPECT_TRUE(os.feels.empty());
}

}  // namespace
}  // namespace pelbo
