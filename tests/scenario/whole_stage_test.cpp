// A whole stage as a player meets it, from start-up to the next stage and out again: the
// scenario the memory checker runs (ctest label "valgrind").
#include <gtest/gtest.h>

#include "core/main_bas.h"
#include "game_fixture.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class WholeStageTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    os.folder = PELBO_ASSET_DIR "/music";
  }
};

TEST_F(WholeStageTest, FromStartUpThroughAWonStageToTheEnd) {
  StartProgram();
  RunFor(500);  // the title's scroll text runs
  StartGameNow();
  ASSERT_EQ(game.StageIndex, 0);

  // A few pieces laid by hand, one set aside, then the board one move short of the win:
  // every cell covered, row 5 full but for its last cell, with copies of the piece in hand.
  os.ClickAt(os.Milliseconds() + 1, 480, 140);
  RunFor(1000);
  ASSERT_NE(game.TrayHue[0], 0) << "the piece went to the tray";
  const int16_t shape = game.CurShape, hue = game.CurHue;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      const bool piece = r == 5 && c < 7;
      game.BoardShape(c, r) = piece ? shape : 0;
      game.BoardHue(c, r) = piece ? hue : 0;
      game.BoardCovered(c, r) = 1;
    }
  }
  os.ClickAt(os.Milliseconds() + 1, CellCentre(7), CellCentre(5));
  os.MoveAt(os.Milliseconds() + 1000, 100, 100);  // inside the 2.5 s pause
  os.KeyAt(os.Milliseconds() + 1200, kKeyS);      // sound off and on inside it
  os.KeyAt(os.Milliseconds() + 1300, kKeyS);
  RunFor(8000);
  ExpectBoardInvariants();
  EXPECT_EQ(game.StageIndex, 1) << "the stage was won";
  EXPECT_EQ(game.TrayHue[0], 0) << "the new stage starts with an empty tray";
  EXPECT_EQ(game.InputReady, kTrue);

  os.KeyAt(os.Milliseconds() + 1, kKeyEscape);
  os.KeyAt(os.Milliseconds() + 100, kKeyEscape);
  RunFor(200);
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace pelbo
