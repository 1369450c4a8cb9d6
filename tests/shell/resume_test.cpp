#include "shell/resume.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "presentation/animations.h"
#include "presentation/board_view.h"
#include "shell/lifecycle.h"

namespace pelbo {
namespace {

std::vector<Pixel> WindowPixels(Game& game) {
  std::vector<Pixel> pixels;
  for (int y = 0; y < kWindowHeight; ++y)
    pixels.insert(pixels.end(), game.Image.Row(y), game.Image.Row(y) + kWindowWidth);
  return pixels;
}

class ResumeTest : public test::InGameTest {
 protected:
  // A stage played a little: the second stage (shapes 1..5, hues 1..2) on its backdrop,
  // pieces on the board, one set aside, the effects off.
  void PlayALittle() {
    game.StageIndex = 1;
    game.BackdropIndex = 4;
    SetBoard({{2, 3, 0, 1}, {2, 4, 5, 2}, {3, 4, 2, 2}});
    game.BoardCovered(7, 7) = 1;  // a cell cleared earlier, its backdrop uncovered
    game.TrayShape[1] = 4;
    game.TrayHue[1] = 2;
    Hand(3, 2, 0, 1);
    game.SoundOn = kFalse;
  }
  void TearDown() override {
    SetWaitingForPlayer(game, false);
    InGameTest::TearDown();
  }
};

TEST_F(ResumeTest, ARecordBringsBackTheStageAsItWasDrawn) {
  PlayALittle();
  ShowPlayground(game);
  ShowStageLabel(game, game.StageIndex + 1);
  DrawBoard(game);
  ShowHand(game, {game.CurShape, game.CurHue}, {game.NextShape, game.NextHue});
  const std::vector<Pixel> left = WindowPixels(game);
  const struct { Grid BoardShape, BoardHue, BoardCovered; } before{game.BoardShape, game.BoardHue, game.BoardCovered};

  SetWaitingForPlayer(game, true);
  const std::string record = ResumeRecord(game);
  ASSERT_FALSE(record.empty());
  std::string why;
  const auto state = ParseResumeRecord(record, why);
  ASSERT_TRUE(state) << why;

  // A fresh program: the intro, then the stage at once, no reveal.
  ResetProgram(game, os);
  StartProgram();
  const uint32_t start = os.Milliseconds();
  ResumeStage(game, *state);
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_EQ(game.StageIndex, 1);
  EXPECT_EQ(game.BackdropIndex, 4);
  EXPECT_EQ(game.BoardShape.cells, before.BoardShape.cells);
  EXPECT_EQ(game.BoardHue.cells, before.BoardHue.cells);
  EXPECT_EQ(game.BoardCovered.cells, before.BoardCovered.cells);
  EXPECT_EQ(game.TrayHue[1], 2);
  EXPECT_EQ(game.TrayShape[1], 4);
  EXPECT_EQ(game.SoundOn, kFalse);
  EXPECT_EQ(game.MusicOn, kTrue);
  EXPECT_TRUE(WindowPixels(game) == left) << "the stage looks as it was left";
  EXPECT_EQ(os.Milliseconds(), start) << "drawn at once, with no pause";

  // The player goes on: a click beside the wild stone places the piece in hand.
  os.ClickAt(os.Milliseconds() + 1, CellCentre(1), CellCentre(3));
  RunFor(1000);
  EXPECT_EQ(game.BoardHue(1, 3), 2);
  ExpectBoardInvariants();
}

TEST_F(ResumeTest, MusicLeftOffStaysOff) {
  PlayALittle();
  game.MusicOn = kFalse;
  SetWaitingForPlayer(game, true);
  std::string why;
  const auto state = ParseResumeRecord(ResumeRecord(game), why);
  ASSERT_TRUE(state) << why;
  ResetProgram(game, os);
  os.folder = PELBO_ASSET_DIR "/music";
  StartProgram();
  ASSERT_GT(game.PlayHandle, 0) << "the intro's music plays";
  ResumeStage(game, *state);
  EXPECT_EQ(game.MusicOn, kFalse);
  EXPECT_EQ(game.PlayHandle, 0);
}

TEST_F(ResumeTest, WhateverRunsTheLastMoveOrTheStagesStartIsRecorded) {
  PlayALittle();
  SetWaitingForPlayer(game, true);
  const std::string last_move = ResumeRecord(game);
  ASSERT_NE(last_move, "");
  // An action changes the board half way (a line being cleared): the last move stands.
  SetWaitingForPlayer(game, false);
  game.BoardHue(5, 5) = 3;
  game.InputReady = kFalse;
  EXPECT_EQ(ResumeRecord(game), last_move) << "inside an action";
  // A won stage's next stage being set up: its start, which sets it up again.
  game.StageIndex = 2;
  game.BackdropIndex = 7;
  std::string why;
  const auto start = ParseResumeRecord(ResumeRecord(game), why);
  ASSERT_TRUE(start) << why;
  EXPECT_TRUE(IsStageStart(*start));
  EXPECT_EQ(start->StageIndex, 2);
  EXPECT_EQ(start->BackdropIndex, 7);
  EXPECT_EQ(start->SoundOn, kFalse);
  // A new game forgets the last one's moves; the intro keeps nothing.
  ForgetLastMove(game);
  game.StageIndex = 1;
  game.BackdropIndex = 4;
  EXPECT_NE(ResumeRecord(game), last_move);
  game.InGame = kFalse;
  EXPECT_EQ(ResumeRecord(game), "") << "on the intro";
}

TEST_F(ResumeTest, AStagesStartComesBackSetUpAfreshAndDealt) {
  game.StageIndex = 3;
  game.BackdropIndex = 6;
  SetWaitingForPlayer(game, false);
  ForgetLastMove(game);
  std::string why;
  const auto state = ParseResumeRecord(ResumeRecord(game), why);
  ASSERT_TRUE(state) << why;
  ASSERT_TRUE(IsStageStart(*state));
  ResetProgram(game, os);
  pelbo::StartProgram(game, os, {.resume = &*state});
  RunFor(8000);
  EXPECT_EQ(game.InGame, kTrue);
  EXPECT_EQ(game.InputReady, kTrue);
  EXPECT_EQ(game.StageIndex, 3);
  EXPECT_EQ(game.BackdropIndex, 6);
  EXPECT_NE(game.CurHue, kNoPiece) << "dealt";
  ExpectBoardInvariants();
}

// The last stage deals shapes up to 10 and hues up to 8, and a set-aside piece's shape stays
// behind in its tray slot when a new stage empties the tray: a game reaches both.
TEST_F(ResumeTest, TheLastStagesLargestPiecesAndALeftOverTrayShapeAreKept) {
  PlayALittle();
  game.StageIndex = 9;
  game.BoardShape(2, 4) = 10;
  game.BoardHue(2, 4) = 8;
  game.TrayShape[0] = 10;  // emptied by the stage's set-up, its shape left as it was
  game.TrayHue[0] = kNoPiece;
  Hand(10, 8, 10, 8);
  SetWaitingForPlayer(game, true);
  std::string why;
  const auto state = ParseResumeRecord(ResumeRecord(game), why);
  ASSERT_TRUE(state) << why;
  EXPECT_EQ(state->BoardShape(2, 4), 10);
  EXPECT_EQ(state->Current.hue, 8);
  EXPECT_EQ(state->Tray[0].shape, 10);
}

TEST_F(ResumeTest, DamagedOrForeignRecordsAreRefusedWithAReason) {
  PlayALittle();
  SetWaitingForPlayer(game, true);
  const std::string good = ResumeRecord(game);
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string r = good;
    r.replace(r.find(from), from.size(), to);
    return r;
  };
  const std::string version = good.substr(18, good.find(' ', 18) - 18);
  const struct {
    std::string record, reason;
  } cases[] = {
      {"", "not a record of this game"},
      {"PelboColors-save " + good.substr(18), "not a record of this game"},
      {with(version, "0.9.0.1"), "made by version 0.9.0.1"},
      {good.substr(0, good.size() - 10), "damaged"},
      {good + " 7", "damaged"},
      {with(" end", " 1 end"), "damaged"},
      {with(version + " 9 1 4", version + " 9 10 4"), "values no game can reach"},     // stage beyond the last
      {with(version + " 9 1 4", version + " 9 1 12"), "values no game can reach"},     // no such backdrop
      {with(version + " 9 1 4 0", version + " 9 1 4 5"), "values no game can reach"},  // a flag neither on nor off
      {with(" 3 2 0 1 ", " 3 0 0 1 "), "values no game can reach"},                    // no piece in hand
      {with(" 3 2 0 1 ", " 3 9 0 1 "), "values no game can reach"},                    // no such hue
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ParseResumeRecord(c.record, why)) << c.record;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.record << ": " << why;
  }
  std::string why;
  EXPECT_TRUE(ParseResumeRecord(good, why)) << why;

  // A full row or column is cleared as it fills: a board that holds one is no game's.
  for (const bool rows : {true, false}) {
    for (const bool every : {false, true}) {
      PlayALittle();
      for (int line = every ? 0 : 5; line < (every ? kBoardSize : 6); ++line) {
        for (int k = 0; k < kBoardSize; ++k) {
          const int c = rows ? k : line, r = rows ? line : k;
          game.BoardShape(c, r) = 1;
          game.BoardHue(c, r) = 2;
          game.BoardCovered(c, r) = 1;
        }
      }
      EXPECT_FALSE(ParseResumeRecord(ResumeRecord(game), why))
          << (rows ? "rows" : "columns") << (every ? ", every one" : "");
      EXPECT_NE(why.find("values no game can reach"), std::string::npos) << why;
    }
  }
}

}  // namespace
}  // namespace pelbo
