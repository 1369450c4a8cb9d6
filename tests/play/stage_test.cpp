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
      for (int r = 0; r < 8; ++r) MainBas.BoardCovered(c, r) = 1;
    for (int c = 0; c < 7; ++c) {
      MainBas.BoardShape(c, 7) = 2;
      MainBas.BoardHue(c, 7) = 1;
    }
    Hand(2, 1, 3, 1);
  }
};

TEST_F(StageTest, ClearingTheBoardAdvancesAfterThePauseTheWipeAndTwoDeals) {
  OneMoveFromCleared();
  MainBas.StageIndex = 0;
  const uint32_t click = os.Milliseconds() + 1;
  os.ClickAt(click, CellCentre(7), CellCentre(7));
  // The cleared board stays 2.5 s: a click on the current-piece slot then is ignored.
  os.ClickAt(click + 1500, 480, 140);
  RunUntil(click + 8000);
  EXPECT_EQ(MainBas.StageIndex, 1);
  EXPECT_EQ(MainBas.InputReady, kTrue);
  EXPECT_EQ(MainBas.InGame, kTrue);
  // A fresh stage: just the start stone, an empty tray.
  int stones = 0;
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 8; ++r) stones += MainBas.BoardHue(c, r) != 0;
  EXPECT_EQ(stones, 1);
  EXPECT_EQ(MainBas.TrayHue[0] | MainBas.TrayHue[1] | MainBas.TrayHue[2], 0);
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
  MainBas.StageIndex = 9;
  os.ClickAt(os.Milliseconds() + 1, CellCentre(7), CellCentre(7));
  RunFor(8000);
  EXPECT_EQ(MainBas.StageIndex, 9);
  EXPECT_EQ(MainBas.InGame, kTrue);
}

TEST_F(StageTest, RestartKeepsStageAndBackdropAndEmptiesTheTray) {
  MainBas.StageIndex = 4;
  MainBas.BackdropIndex = 6;
  MainBas.TrayHue[0] = 3;
  MainBas.TrayShape[0] = 5;
  MainBas.BoardHue(0, 0) = 2;
  MainBas.BoardShape(0, 0) = 2;
  MainBas.BoardCovered(0, 0) = 1;
  os.ClickAt(os.Milliseconds() + 1, 450, 370);
  RunFor(4000);
  EXPECT_EQ(MainBas.StageIndex, 4);
  EXPECT_EQ(MainBas.BackdropIndex, 6);
  EXPECT_EQ(MainBas.TrayHue[0], 0);
  EXPECT_EQ(MainBas.TrayShape[0], 5) << "old tray shapes stay but mean nothing";
  EXPECT_EQ(MainBas.InputReady, kTrue);
  ExpectBoardInvariants();
}

TEST_F(StageTest, MenuButtonReturnsToTheIntro) {
  os.ClickAt(os.Milliseconds() + 1, 560, 370);
  RunFor(100);
  EXPECT_EQ(MainBas.InGame, kFalse);
  EXPECT_TRUE(MainForm.ScrollTimerOn);
}

TEST_F(StageTest, TrayFillsLowestSlotFirstThenIgnoresTheClick) {
  for (int k = 0; k < 3; ++k) {
    const int16_t shape = MainBas.CurShape, hue = MainBas.CurHue, next_shape = MainBas.NextShape;
    os.ClickAt(os.Milliseconds() + 1, 480, 140);
    RunFor(1000);
    EXPECT_EQ(MainBas.TrayHue[k], hue) << k;
    EXPECT_EQ(MainBas.TrayShape[k], shape) << k;
    EXPECT_EQ(MainBas.CurShape, next_shape) << "the next piece came up";
  }
  os.sounds.clear();
  const int16_t shape = MainBas.CurShape, hue = MainBas.CurHue;
  os.ClickAt(os.Milliseconds() + 1, 480, 140);
  RunFor(1000);
  EXPECT_TRUE(os.sounds.empty());
  EXPECT_EQ(MainBas.CurShape, shape);
  EXPECT_EQ(MainBas.CurHue, hue);
}

}  // namespace
}  // namespace pelbo
