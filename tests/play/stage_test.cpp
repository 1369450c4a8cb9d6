#include <gtest/gtest.h>

#include "game_fixture.h"
#include "play/stage_progress.h"
#include "shell/input.h"

namespace pelbo {
namespace {

class StageTest : public test::InGameTest {
 protected:
  // Every cell covered; row 7 full but for (7, 7); the rest empty. Placing at (7, 7) clears
  // the board.
  void OneMoveFromCleared() {
    SetBoard({});
    for (int c = 0; c < 8; ++c)
      for (int r = 0; r < 8; ++r) game.BoardCovered(c, r) = 1;
    for (int c = 0; c < 7; ++c) {
      game.BoardShape(c, 7) = 2;
      game.BoardHue(c, 7) = 1;
    }
    Hand(2, 1, 3, 1);
  }
};

TEST_F(StageTest, ClearingTheBoardAdvancesAfterThePauseTheWipeAndTwoDeals) {
  OneMoveFromCleared();
  game.StageIndex = 0;
  const uint32_t click = os.Milliseconds() + 1;
  os.ClickAt(click, CellCentre(7), CellCentre(7));
  // The cleared board stays 2.5 s: a click on the current-piece slot then is ignored.
  os.ClickAt(click + 1500, 480, 140);
  RunUntil(click + 8000);
  EXPECT_EQ(game.StageIndex, 1);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_EQ(game.InGame, kTrue);
  // A fresh stage: just the start stone, an empty tray.
  int stones = 0;
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) stones += game.BoardHue(c, r) != 0;
  EXPECT_EQ(stones, 1);
  EXPECT_EQ(game.TrayHue[0] | game.TrayHue[1] | game.TrayHue[2], 0);
  ExpectBoardInvariants();

  // The seven wipe strips came after the 2.5 s pause, each a 391 x 48 strip from the top
  // (the burst over row 7 refreshes a strip of that size too, lower down).
  std::vector<ScriptedPresent> strips;
  for (const ScriptedPresent& p : os.presents) {
    if (p.time > click && p.dirty.x == 4 && p.dirty.w == 391 && p.dirty.h == 48 && p.dirty.y < 347) strips.push_back(p);
  }
  ASSERT_EQ(strips.size(), 7u);
  EXPECT_GE(strips[0].time - click, test::WholeMs(Wait::WonStagePause));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(strips[i].dirty.y, 4 + 49 * i);
}

TEST_F(StageTest, LastStageLeadsToItselfWithANewBackdropDraw) {
  OneMoveFromCleared();
  game.StageIndex = 9;
  os.ClickAt(os.Milliseconds() + 1, CellCentre(7), CellCentre(7));
  RunFor(8000);
  EXPECT_EQ(game.StageIndex, 9);
  EXPECT_EQ(game.InGame, kTrue);
}

TEST_F(StageTest, RestartKeepsStageAndBackdropAndEmptiesTheTray) {
  game.StageIndex = 4;
  game.BackdropIndex = 6;
  game.TrayHue[0] = 3;
  game.TrayShape[0] = 5;
  game.BoardHue(0, 0) = 2;
  game.BoardShape(0, 0) = 2;
  game.BoardCovered(0, 0) = 1;
  os.ClickAt(os.Milliseconds() + 1, 450, 370);
  RunFor(4000);
  EXPECT_EQ(game.StageIndex, 4);
  EXPECT_EQ(game.BackdropIndex, 6);
  EXPECT_EQ(game.TrayHue[0], 0);
  EXPECT_EQ(game.TrayShape[0], 5) << "old tray shapes stay but mean nothing";
  EXPECT_EQ(game.InputReady, kTrue);
  ExpectBoardInvariants();
}

TEST_F(StageTest, MenuButtonReturnsToTheIntro) {
  os.ClickAt(os.Milliseconds() + 1, 560, 370);
  RunFor(100);
  EXPECT_EQ(game.InGame, kFalse);
  EXPECT_TRUE(game.ScrollTimerOn);
}

TEST_F(StageTest, TrayFillsLowestSlotFirstThenIgnoresTheClick) {
  for (int k = 0; k < 3; ++k) {
    const int16_t shape = game.CurShape, hue = game.CurHue, next_shape = game.NextShape;
    os.ClickAt(os.Milliseconds() + 1, 480, 140);
    RunFor(1000);
    EXPECT_EQ(game.TrayHue[k], hue) << k;
    EXPECT_EQ(game.TrayShape[k], shape) << k;
    EXPECT_EQ(game.CurShape, next_shape) << "the next piece came up";
  }
  os.sounds.clear();
  const int16_t shape = game.CurShape, hue = game.CurHue;
  os.ClickAt(os.Milliseconds() + 1, 480, 140);
  RunFor(1000);
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_EQ(game.CurShape, shape);
  EXPECT_EQ(game.CurHue, hue);
}

}  // namespace
}  // namespace pelbo
